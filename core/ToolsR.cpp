/*
 * Measures on x and z: (0,5,0) to (3,9,4) gives 5.
 */
#include "core/ToolsR.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

float ToolsR::Distance2Pos(const glm::vec3& pos1, const glm::vec3& pos2) {
    return glm::distance(glm::vec2(pos1.x, pos1.z), glm::vec2(pos2.x, pos2.z));
}
