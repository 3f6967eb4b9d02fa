#pragma once
// Small geometric helpers shared by the player setups.
// Stateless.

#include <glm/vec3.hpp>

class ToolsR {
public:
    /// Distance between two points on the ground plane (their heights ignored).
    static float Distance2Pos(const glm::vec3& pos1, const glm::vec3& pos2);
};
