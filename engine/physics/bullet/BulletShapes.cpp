// Shape building and inertia for the Bullet backend.

// Deriving from btBoxShape makes GCC emit its inline btBoxShape::getPlane here, where it wrongly suspects an
// uninitialised local of Bullet's; the warning is Bullet's and this unit's own code does not trigger it.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include "engine/physics/bullet/BulletShapes.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/bullet/BulletRecords.h"

namespace eng::physics {
namespace {

// Widens only the reported bounds, by kShapeBoundsPad on each side along the world axes. The shape
// used for exact contact tests keeps its size.
template <class Shape>
class Padded : public Shape {
public:
    using Shape::Shape;

    void getAabb(const btTransform& pose, btVector3& min, btVector3& max) const override {
        Shape::getAabb(pose, min, max);
        const btVector3 pad(kShapeBoundsPad, kShapeBoundsPad, kShapeBoundsPad);
        min -= pad;
        max += pad;
    }
};

// Visitor with one overload per collider shape. Only the mesh overload writes meshData; it can do
// so from a const method because the member is a reference.
struct ShapeBuilder {
    std::unique_ptr<btTriangleMesh>& meshData;

    std::unique_ptr<btCollisionShape> operator()(const BoxShape& box) const {
        return std::make_unique<Padded<btBoxShape>>(ToBt(box.halfExtents));
    }
    std::unique_ptr<btCollisionShape> operator()(const SphereShape& sphere) const {
        return std::make_unique<Padded<btSphereShape>>(sphere.radius);
    }
    std::unique_ptr<btCollisionShape> operator()(const CapsuleShape& capsule) const {
        // The constructor wants the distance between the sphere centres, so a half segment of 0.5
        // is passed as 1.
        return std::make_unique<Padded<ResizableCapsuleShape>>(capsule.radius,
                                                               2.0f * CapsuleHalfSegment(capsule));
    }
    std::unique_ptr<btCollisionShape> operator()(const MeshShape& meshShape) const {
        const TriangleMesh& mesh = *meshShape.mesh;
        meshData = std::make_unique<btTriangleMesh>(true, false);
        // Steps through whole triangles only: with 7 indices it takes 0-2 and 3-5 and ignores the
        // last. Adding 2 on the left avoids an unsigned underflow when the list is empty.
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            meshData->addTriangle(ToBt(mesh.vertices[mesh.indices[i]]),
                                  ToBt(mesh.vertices[mesh.indices[i + 1]]),
                                  ToBt(mesh.vertices[mesh.indices[i + 2]]), false);
        }
        // The Bullet shape keeps a plain pointer to the triangle data, so meshData must live at
        // least as long as the shape.
        return std::make_unique<Padded<btBvhTriangleMeshShape>>(meshData.get(), true);
    }
};

// Symmetric inertia tensor of a child about the body origin: its own, turned into body axes, plus
// the parallel-axis term of its offset.
btMatrix3x3 ChildInertia(const BulletCollider& collider, float mass) {
    btVector3 own;
    collider.shape->calculateLocalInertia(mass, own);
    const btMatrix3x3 basis(ToBt(collider.desc.localRotation));
    // Turns the diagonal inertia from the child's axes into the body's: R * diag(own) * R
    // transposed.
    btMatrix3x3 tensor = basis.scaled(own) * basis.transpose();
    const btVector3 d = ToBt(collider.desc.localPosition);
    const btScalar dd = d.dot(d);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // For mass 2 at offset (0, 3, 0), dd is 9: the x and z diagonal entries grow by 18,
            // while y gains 2 * (9 - 9) = 0.
            tensor[row][column] += mass * ((row == column ? dd : 0.0f) - d[row] * d[column]);
        }
    }
    return tensor;
}

}  // namespace

// The shape's user pointer is not set here, yet the lookups from contacts back to colliders rely
// on it, so the caller has to set it.
std::unique_ptr<btCollisionShape> BuildBulletShape(const ColliderShape& shape,
                                                   std::unique_ptr<btTriangleMesh>& meshData) {
    return std::visit(ShapeBuilder{meshData}, shape);
}

// The cast is unchecked: the shape must have been built from a CapsuleShape. Bounds already stored
// elsewhere are not refreshed.
void ResizeBulletCapsule(btCollisionShape& shape, const CapsuleShape& capsule) {
    static_cast<ResizableCapsuleShape&>(shape).Resize(capsule.radius, 2.0f * CapsuleHalfSegment(capsule));
}

btVector3 BodyInertia(const std::vector<BulletCollider*>& colliders, float mass) {
    float volume = 0.0f;
    int solids = 0;
    for (const BulletCollider* collider : colliders) {
        if (collider->IsTrigger() || !collider->shape) continue;
        volume += ShapeVolume(collider->desc.shape);
        ++solids;
    }
    // Bullet takes a zero inertia component as infinite, so a body without solid colliders does
    // not turn under torque.
    if (solids == 0) return btVector3(0, 0, 0);
    btMatrix3x3 total(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (const BulletCollider* collider : colliders) {
        if (collider->IsTrigger() || !collider->shape) continue;
        // Mass is split by volume, which is why the total is summed first: volumes 1 and 3 with
        // mass 8 give 2 and 6. If the total volume is zero, the solids share equally. Both loops
        // must skip the same colliders, or the shares no longer add up to the mass.
        const float share = volume > 0.0f ? ShapeVolume(collider->desc.shape) / volume : 1.0f / solids;
        const btMatrix3x3 child = ChildInertia(*collider, mass * share);
        for (int row = 0; row < 3; ++row) total[row] += child[row];
    }
    // Bullet takes inertia as a diagonal in body axes, so the off-diagonal terms are dropped; the
    // result is exact only when those terms cancel out.
    return btVector3(total[0][0], total[1][1], total[2][2]);
}

}  // namespace eng::physics
