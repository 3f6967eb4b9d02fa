#pragma once
// MeshCollider: a triangle-mesh collision shape for static scenery, built from one of the generated
// primitive meshes that content composes objects from, scaled by the transform.

#include <memory>
#include <string>

#include "engine/physics/components/Collider.h"

namespace eng {

/// `mesh` names a generated primitive (unit sizes, centred on the object's origin):
///   "box"       1 x 1 x 1 cube
///   "plane"     1 x 1 square in the XZ plane, facing +Y
///   "quad"      1 x 1 square in the XY plane, facing -Z
///   "cylinder"  radius 0.5, height 2 along Y, 16 sides, capped
/// Triangle meshes are static only: under a Rigidbody the collider uses the box of the mesh's bounds
/// instead (logged once). Rays do not hit a mesh triangle from behind. An unknown name is logged (naming
/// the object and the known names) and the collider stays out of the world.
class MeshCollider : public Collider {
    ENG_COMPONENT(MeshCollider);

    std::string mesh = "box";

protected:
    physics::ColliderShape MakeShape(const glm::vec3& scale) const override;

private:
    friend class PhysicsScene;
    // The generated mesh for cachedName at cachedScale, shared with the world's copy of the shape, so an
    // unchanged collider gives the same shape each step.
    mutable std::shared_ptr<const physics::TriangleMesh> cachedMesh;
    mutable std::string cachedName;
    mutable glm::vec3 cachedScale{0.0f};
    mutable bool warnedMoving = false;  // the bounds-box substitution under a Rigidbody was logged
};

}  // namespace eng
