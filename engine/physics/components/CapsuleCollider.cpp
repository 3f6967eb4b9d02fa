/*
 * Turns the fields into a capsule along Y plus a rotation onto the chosen axis. MakeShape and
 * LocalRotation both read the axis through Axis, so size and rotation agree even when `direction`
 * is out of range.
 */
#include "engine/physics/components/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {

/// Turns the shape's own Y axis (the world's capsule axis) onto the chosen local axis.
const glm::quat kAxisTurns[3] = {
    glm::angleAxis(-glm::half_pi<float>(), glm::vec3{0.0f, 0.0f, 1.0f}),  // X
    glm::quat{1.0f, 0.0f, 0.0f, 0.0f},                                    // Y
    glm::angleAxis(glm::half_pi<float>(), glm::vec3{1.0f, 0.0f, 0.0f}),   // Z
};

}  // namespace

ENG_DESCRIBE(CapsuleCollider) {
    d.Base<Collider>();
    d.Field("center", &CapsuleCollider::center);
    d.Field("radius", &CapsuleCollider::radius);
    d.Field("height", &CapsuleCollider::height);
    d.Field("direction", &CapsuleCollider::direction);
}

int CapsuleCollider::Axis() const {
    if (direction >= 0 && direction <= 2) return direction;
    // Remembers the last bad value so that repeated calls log it once: 5, 5, 7 gives two log
    // lines.
    if (direction != warnedDirection) {
        warnedDirection = direction;
        LogError("CapsuleCollider on '" + gameObject()->name + "': direction " + std::to_string(direction) +
                 " is not 0 (X), 1 (Y) or 2 (Z); using Y");
    }
    return 1;
}

physics::ColliderShape CapsuleCollider::MakeShape(const glm::vec3& scale) const {
    const int axis = Axis();
    const glm::vec3 s = glm::abs(scale);
    const float along = s[axis];
    // The two cross axes, wrapping past Z: for axis 2 they are 0 and 1, so scale (2, 3, 1)
    // multiplies the radius by 3 and the height by 1.
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    return physics::CapsuleShape{radius * across, height * along};
}

glm::quat CapsuleCollider::LocalRotation() const { return kAxisTurns[Axis()]; }

}  // namespace eng
