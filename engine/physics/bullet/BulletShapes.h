#pragma once
// Bullet shapes built from collider descriptions, resized in place, and the inertia of a body made of
// several solid colliders.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace eng::physics {

struct BulletCollider;

/// Bullet culls a compound's children against exact bounds, so a child resting exactly on a surface can fall
/// outside them by rounding and lose its contact for a step. Every shape built here reports bounds this much
/// larger (m).
constexpr float kShapeBoundsPad = 1.0e-3f;

/// Builds the shape of a checked description. A mesh also fills `meshData`, which the shape refers to and
/// which must outlive it. Capsules are built resizable.
std::unique_ptr<btCollisionShape> BuildBulletShape(const ColliderShape& shape,
                                                   std::unique_ptr<btTriangleMesh>& meshData);

/// Resizes a capsule made by BuildBulletShape.
void ResizeBulletCapsule(btCollisionShape& shape, const CapsuleShape& capsule);

/// Inertia about the body origin (principal axes along the body axes; products of inertia dropped) of
/// `mass` spread over the solid colliders by volume. Zero without solid colliders.
btVector3 BodyInertia(const std::vector<BulletCollider*>& colliders, float mass);

}  // namespace eng::physics
