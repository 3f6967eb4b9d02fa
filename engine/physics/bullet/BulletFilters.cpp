// Broadphase pair filter and narrowphase hooks of the Bullet backend.

#include "engine/physics/bullet/BulletFilters.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/bullet/BulletRecords.h"

namespace eng::physics {
namespace {

// A null body marks an object without a record, which the pair filter turns away.
struct ObjectInfo {
    const BulletBody* body = nullptr;
    LayerMask layers = 0;
    bool trigger = false;
};

// Reads the record behind a Bullet object; the user index says which type the user pointer has, so
// the two must be set together. A body object is never a trigger, since triggers have collision
// objects of their own.
ObjectInfo Describe(const btCollisionObject* object) {
    switch (KindOf(object)) {
        case ObjectKind::Body: {
            const auto* body = static_cast<const BulletBody*>(object->getUserPointer());
            return {body, body->solidLayers, false};
        }
        case ObjectKind::Collider: {
            const auto* collider = static_cast<const BulletCollider*>(object->getUserPointer());
            return {collider->body, LayerBit(collider->Layer()), collider->IsTrigger()};
        }
        case ObjectKind::None:
            break;
    }
    return {};
}

// Compound children: their own layers decide, as the broadphase only saw the body's union of layers.
bool ChildShapesMeet(const btCollisionShape* shape0, const btCollisionShape* shape1) {
    const auto* a = static_cast<const BulletCollider*>(shape0->getUserPointer());
    const auto* b = static_cast<const BulletCollider*>(shape1->getUserPointer());
    // A shape without a collider record has no layer to test, so it may meet anything.
    if (!a || !b) return true;
    return !a->layers->Ignores(a->Layer(), b->Layer());
}

// Touching colliders combine their materials (Bullet's own rule would multiply the frictions).
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                      const btCollisionObjectWrapper* wrap1, int, int) {
    const BulletCollider* a = ColliderOfWrapper(wrap0);
    const BulletCollider* b = ColliderOfWrapper(wrap1);
    if (!a || !b) return true;
    point.m_combinedFriction = CombinedFriction(a->desc.material, b->desc.material);
    // The average of both sides: 0.2 against 0.6 gives 0.4.
    point.m_combinedRestitution = 0.5f * (a->desc.material.bounciness + b->desc.material.bounciness);
    return true;
}

}  // namespace

// Bullet asks this when it forms a pair, not in each step. A change to type, layers or the layer
// table therefore needs the proxy refreshed before it shows.
bool LayerPairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const ObjectInfo a = Describe(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    const ObjectInfo b = Describe(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    if (!a.body || !b.body || a.body == b.body) return false;
    if (a.body->type == BodyType::Static && b.body->type == BodyType::Static) return false;
    // Two solids need a dynamic side, so a kinematic body against a static one stops here; with a
    // trigger on either side the pair goes on to the layer test.
    if (!a.trigger && !b.trigger && !a.body->IsDynamic() && !b.body->IsDynamic()) return false;
    // One matching pair of layers is enough here; ChildShapesMeet then sorts out the single
    // children.
    return layers.AnyMeet(a.layers, b.layers);
}

// These are plain process globals, so a later assignment elsewhere would replace them for every
// world.
void InstallBulletCallbacks() {
    gCompoundChildShapePairCallback = &ChildShapesMeet;
    gCompoundCompoundChildShapePairCallback = &ChildShapesMeet;
    gContactAddedCallback = &CombineMaterials;
}

}  // namespace eng::physics
