/*
 * Registers the collider with PhysicsScene while it is enabled, and answers queries from the
 * `owner` and `colliderId` that PhysicsScene keeps on it.
 */
#include "engine/physics/components/Collider.h"

#include "engine/physics/components/PhysicsScene.h"
#include "engine/scene/GameObject.h"

namespace eng {

ENG_DESCRIBE(Collider) {
    d.Field("isTrigger", &Collider::isTrigger);
    d.Field("friction", &Collider::friction);
    d.Field("bounciness", &Collider::bounciness);
    d.Field("frictionCombine", &Collider::frictionCombine);
}

Collider::~Collider() {
    if (registered) PhysicsScene::Get().Remove(*this);
}

void Collider::OnEnable() { PhysicsScene::Get().Add(*this); }

void Collider::OnDisable() { PhysicsScene::Get().Remove(*this); }

Rigidbody* Collider::attachedRigidbody() const { return owner; }

bool Collider::isInWorld() const {
    const physics::IPhysicsWorld* world = PhysicsScene::Get().world();
    return world && world->IsValid(colliderId);
}

Bounds Collider::bounds() const {
    // Must come before the membership test, because it brings colliders added since the last step
    // up to date. Past that test the world pointer is known to be non-null, so it is used below
    // without a check.
    PhysicsScene::Get().BeforeQuery();
    if (!isInWorld()) {
        const glm::vec3 at = transform()->position();
        return {at, at};
    }
    const physics::Aabb box = PhysicsScene::Get().world()->GetColliderBounds(colliderId);
    return {box.min, box.max};
}

}  // namespace eng
