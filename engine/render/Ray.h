#pragma once
// Ray: an origin and a unit direction in world space, as the cameras make them for screen picking
// and the physics casts take them.

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace eng {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length

    /// The point `distance` metres along the ray.
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace eng
