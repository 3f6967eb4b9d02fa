/*
 * Halves the scaled edge lengths into half extents, taking absolute values so that a mirroring
 * (negative) scale still gives positive ones.
 */
#include "engine/physics/components/BoxCollider.h"

#include <glm/common.hpp>

namespace eng {

ENG_DESCRIBE(BoxCollider) {
    d.Base<Collider>();
    d.Field("center", &BoxCollider::center);
    d.Field("size", &BoxCollider::size);
}

physics::ColliderShape BoxCollider::MakeShape(const glm::vec3& scale) const {
    return physics::BoxShape{glm::abs(size * scale) * 0.5f};
}

}  // namespace eng
