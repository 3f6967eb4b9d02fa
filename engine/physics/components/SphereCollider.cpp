/*
 * Registers the sphere's fields and turns its radius and the transform's scale into a physics
 * shape.
 */
#include "engine/physics/components/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace eng {

ENG_DESCRIBE(SphereCollider) {
    d.Base<Collider>();
    d.Field("center", &SphereCollider::center);
    d.Field("radius", &SphereCollider::radius);
}

physics::ColliderShape SphereCollider::MakeShape(const glm::vec3& scale) const {
    // Absolute values let a mirrored axis count by its size: radius 0.5 at scale (-2, 1, 1) gives
    // 1.0.
    const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return physics::SphereShape{radius * largest};
}

}  // namespace eng
