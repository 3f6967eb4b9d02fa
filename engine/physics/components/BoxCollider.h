#pragma once
// BoxCollider: a box collision shape, centred at `center` in the object's local space, sized by `size`
// times the transform's scale.

#include "engine/physics/components/Collider.h"

namespace eng {

class BoxCollider : public Collider {
    ENG_COMPONENT(BoxCollider);

    glm::vec3 center{0.0f};  ///< local space, m
    glm::vec3 size{1.0f};    ///< full edge lengths, m, each > 0

protected:
    physics::ColliderShape MakeShape(const glm::vec3& scale) const override;
    glm::vec3 LocalCenter() const override { return center; }
    bool GetShapeFields(ShapeFields& out) const override {
        out = {center.x, center.y, center.z, size.x, size.y, size.z, 0.0f, 0.0f};
        return true;
    }
};

}  // namespace eng
