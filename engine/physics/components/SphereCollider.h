#pragma once
// SphereCollider: a sphere collision shape centred at `center` in the object's local space; the radius
// scales with the largest axis of the transform's scale.

#include "engine/physics/components/Collider.h"

namespace eng {

class SphereCollider : public Collider {
    ENG_COMPONENT(SphereCollider);

    glm::vec3 center{0.0f};  ///< local space, m
    float radius = 0.5f;     ///< m, > 0

protected:
    physics::ColliderShape MakeShape(const glm::vec3& scale) const override;
    glm::vec3 LocalCenter() const override { return center; }
    bool GetShapeFields(ShapeFields& out) const override {
        out = {center.x, center.y, center.z, radius, 0.0f, 0.0f, 0.0f, 0.0f};
        return true;
    }
};

}  // namespace eng
