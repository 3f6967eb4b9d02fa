#pragma once
// CapsuleCollider: a capsule along one local axis; `height` and `radius` may change every step (the walker
// shrinks it when crouching) and take effect before the next step and in every cast after the change.

#include "engine/physics/components/Collider.h"

namespace eng {

class CapsuleCollider : public Collider {
    ENG_COMPONENT(CapsuleCollider);

    glm::vec3 center{0.0f};  ///< local space, m
    float radius = 0.5f;     ///< m, > 0
    /// Whole length, caps included, m; at or below 2 x radius the capsule is a sphere.
    float height = 2.0f;
    /// Local axis of the capsule: 0 = X, 1 = Y, 2 = Z (other values are logged and read as Y).
    int direction = 1;

protected:
    physics::ColliderShape MakeShape(const glm::vec3& scale) const override;
    glm::vec3 LocalCenter() const override { return center; }
    glm::quat LocalRotation() const override;
    bool GetShapeFields(ShapeFields& out) const override {
        out = {center.x, center.y, center.z, radius, height, static_cast<float>(direction), 0.0f, 0.0f};
        return true;
    }

private:
    int Axis() const;
    mutable int warnedDirection = 1;  // the bad direction last logged (valid values never are)
};

}  // namespace eng
