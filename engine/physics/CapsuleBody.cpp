// The resizable capsule body.

#include "engine/physics/CapsuleBody.h"

#include <algorithm>

namespace eng::physics {

// Pairs one dynamic body with one capsule collider in the given world and keeps its own copy of
// the capsule's size. The collider is added only when the body was created, and the destructor
// destroys that body. SetSize replaces the stored size last, because the shift of the centre is
// worked out from the old and new sizes together.
CapsuleBody::CapsuleBody(IPhysicsWorld& world, const CapsuleBodyDesc& desc)
    : world(world), shape{desc.radius, desc.height} {
    BodyDesc bodyDesc;
    bodyDesc.type = BodyType::Dynamic;
    bodyDesc.position = desc.position;
    bodyDesc.mass = desc.mass;
    bodyDesc.freezeRotation = glm::bvec3(desc.freezeRotation);
    body = world.CreateBody(bodyDesc);
    ColliderDesc colliderDesc;
    colliderDesc.shape = shape;
    colliderDesc.layer = desc.layer;
    colliderDesc.userId = desc.userId;
    colliderDesc.material = desc.material;
    collider = body ? world.AddCollider(body, colliderDesc) : ColliderId{};
}

CapsuleBody::~CapsuleBody() { world.DestroyBody(body); }

namespace {

// Distance from the centre to the lowest point.
float BelowCentre(const CapsuleShape& capsule) { return std::max(0.5f * capsule.height, capsule.radius); }

}  // namespace

bool CapsuleBody::SetSize(float height, float radius, CapsuleAnchor anchor) {
    const CapsuleShape resized{radius, height};
    if (!world.SetColliderShape(collider, resized)) return false;
    if (anchor == CapsuleAnchor::Bottom) {
        const glm::quat rotation = world.GetRotation(body);
        const glm::vec3 up = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
        // Shrinking height 2 to 1 at radius 0.5 gives 0.5 - 1.0, so the centre moves 0.5 m down
        // the body's own axis.
        world.SetPose(body, world.GetPosition(body) + up * (BelowCentre(resized) - BelowCentre(shape)),
                      rotation);
    }
    shape = resized;
    return true;
}

}  // namespace eng::physics
