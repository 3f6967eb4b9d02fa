// Ray, sweep and overlap queries of the Bullet backend.

#include "engine/physics/bullet/BulletQueries.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <unordered_set>

#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/bullet/BulletRecords.h"

namespace eng::physics {
namespace {

// A sweep ignores what it starts in deeper than this (m); a mere touch stays a hit at distance 0.
constexpr btScalar kStartOverlapDepth = 1.0e-3f;

// One hit as a collector records it, before sorting and conversion. The fraction runs from 0 to 1
// over the query's full maxDistance, and the collider pointer is only borrowed for the length of
// the query.
struct RawHit {
    btScalar fraction;
    const BulletCollider* collider;
    btVector3 point;
    btVector3 normal;
};

// Filtering happens in two stages: AcceptsObject is a cheap test per Bullet object, Accepts
// decides per collider. The filter is held by reference, so it has to outlive the rules; the
// collectors that own them live only inside one query call.
class FilterRules {
public:
    explicit FilterRules(const QueryFilter& filter) : filter(filter) {}

    bool AcceptsObject(const btCollisionObject* object) const {
        switch (KindOf(object)) {
            case ObjectKind::Body: {
                const auto* body = static_cast<const BulletBody*>(object->getUserPointer());
                // solidLayers is the union over the compound's children, so this can only rule a
                // body out. A body with children on layers 2 and 5 passes a mask holding just
                // layer 5, and Accepts later drops the child on layer 2.
                return body->id != filter.ignoreBody && (body->solidLayers & filter.layerMask) != 0;
            }
            case ObjectKind::Collider:
                return Accepts(static_cast<const BulletCollider*>(object->getUserPointer()));
            case ObjectKind::None:
                break;
        }
        return false;
    }

    bool Accepts(const BulletCollider* collider) const {
        // The null case is real: ColliderOf returns null when a child index is missing or out of
        // range.
        if (!collider || collider->id == filter.ignoreCollider || collider->body->id == filter.ignoreBody)
            return false;
        if ((LayerBit(collider->Layer()) & filter.layerMask) == 0) return false;
        return filter.hitTriggers || !collider->IsTrigger();
    }

private:
    const QueryFilter& filter;
};

// For a compound, Bullet puts the child's index in m_triangleIndex. For a mesh the same field is a
// triangle number, which does no harm because ColliderOf ignores it for objects that belong to a
// single collider. Without shape info, -1 makes ColliderOf return null for a body.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

// Triangle meshes: Bullet's own ray test against their triangles, culling back faces.
class MeshRayCollector final : public btCollisionWorld::RayResultCallback {
public:
    MeshRayCollector(const BulletCollider& collider, const btVector3& from, const btVector3& to)
        : collider(collider), from(from), to(to) {
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    // The returned fraction becomes the new limit for the remaining triangles, so the ray shortens
    // with each accepted one. Fractions here are relative to the from-to span given to the
    // constructor, which may be shorter than the query's maxDistance.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        if (!nearest || result.m_hitFraction < nearest->fraction) {
            nearest = RawHit{result.m_hitFraction, &collider, from.lerp(to, result.m_hitFraction), normal};
        }
        m_closestHitFraction = result.m_hitFraction;
        return m_closestHitFraction;
    }

    std::optional<RawHit> nearest;

private:
    const BulletCollider& collider;
    btVector3 from;
    btVector3 to;
};

// Walks the broadphase along the ray and tests each admitted collider exactly: boxes, spheres and capsules
// by their closed forms, meshes by their triangles. A collider containing the origin is never hit.
class RayWalker final : public btBroadphaseRayCallback {
public:
    RayWalker(const QueryFilter& filter, const glm::vec3& origin, const glm::vec3& direction,
              float maxDistance, bool all)
        : rules(filter), origin(origin), direction(direction), maxDistance(maxDistance), all(all) {
        // Bullet's slab test needs the inverse direction and its signs. A zero component gets a
        // huge value in place of a division by zero. As the direction is unit length, m_lambda_max
        // is a distance in metres.
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = direction[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        m_lambda_max = maxDistance;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!rules.AcceptsObject(object)) return true;
        if (KindOf(object) == ObjectKind::Body) {
            for (const BulletCollider* child :
                 static_cast<const BulletBody*>(object->getUserPointer())->colliders) {
                // Only compound children are tested here. A collider with its own object, such as
                // a trigger on a moving body, has its own broadphase entry and would otherwise be
                // reported twice.
                if (!child->object && child->shape) Test(*child);
            }
        } else {
            Test(*static_cast<const BulletCollider*>(object->getUserPointer()));
        }
        return true;
    }

    std::vector<RawHit> hits;

private:
    void Test(const BulletCollider& collider) {
        if (!rules.Accepts(&collider)) return;
        // When only the nearest hit is wanted, each hit shortens the reach of later tests: with
        // maxDistance 50 and a hit at 12, the next collider is tested only up to 12. With `all`
        // the reach stays 50.
        const float reach = all ? maxDistance : static_cast<float>(m_lambda_max);
        if (std::holds_alternative<MeshShape>(collider.desc.shape)) {
            TestMesh(collider, reach);
            return;
        }
        const btTransform pose = ColliderWorldTransform(collider);
        const PlacedShape placed{&collider.desc.shape, ToGlm(pose.getOrigin()), ToGlm(pose.getRotation())};
        if (const auto hit = RayShape(placed, origin, direction, reach)) {
            // Stored as a share of maxDistance, so that shape and mesh hits sort together; a hit
            // at 12 of 50 is 0.24, and Finish turns it back into 12. This division is why
            // maxDistance must be positive.
            Keep({hit->distance / maxDistance, &collider, ToBt(origin + direction * hit->distance),
                  ToBt(hit->normal)});
        }
    }

    // Reads collider.object directly, so a mesh that gets here must own a collision object and not
    // be a compound child.
    void TestMesh(const BulletCollider& collider, float reach) {
        const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
        const btTransform to(btQuaternion::getIdentity(), ToBt(origin + direction * reach));
        MeshRayCollector collector(collider, from.getOrigin(), to.getOrigin());
        btCollisionWorld::rayTestSingle(from, to, collider.object.get(), collider.shape.get(),
                                        collider.object->getWorldTransform(), collector);
        if (!collector.nearest) return;
        RawHit hit = *collector.nearest;
        // Rescales from the shortened ray to the whole query. With maxDistance 100 and reach 40, a
        // mesh fraction of 0.5 means 20 m, which becomes 0.2.
        hit.fraction = hit.fraction * reach / maxDistance;
        Keep(hit);
    }

    // A nearest-only walk can still gather several hits, since the broadphase need not visit the
    // closest collider first. Finish picks the nearest one.
    void Keep(const RawHit& hit) {
        hits.push_back(hit);
        if (!all)
            m_lambda_max =
                std::min<btScalar>(m_lambda_max, hit.fraction * maxDistance);  // prune farther boxes
    }

    FilterRules rules;
    glm::vec3 origin;
    glm::vec3 direction;
    float maxDistance;
    bool all;
};

// Gathers sweep hits, leaving out the colliders that were found overlapping the start pose. That
// set is held by reference and must be complete before the sweep begins.
class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCollector(const QueryFilter& filter, const std::unordered_set<const BulletCollider*>& startOverlaps,
                   bool all)
        : rules(filter), startOverlaps(startOverlaps), all(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return rules.AcceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const BulletCollider* collider =
            ColliderOf(result.m_hitCollisionObject, ChildIndex(result.m_localShapeInfo));
        // Returning the limit unchanged keeps a rejected collider from shortening the sweep and
        // hiding what lies behind it.
        if (!rules.Accepts(collider) || startOverlaps.contains(collider)) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Despite its name, Bullet delivers m_hitPointLocal in world space for convex sweeps, so
        // only the normal may need turning.
        hits.push_back({result.m_hitFraction, collider, result.m_hitPointLocal, normal});
        // With `all` the limit stays at its initial 1, so colliders behind the first one are
        // reported too.
        if (!all) m_closestHitFraction = result.m_hitFraction;
        return m_closestHitFraction;
    }

    std::vector<RawHit> hits;

private:
    FilterRules rules;
    const std::unordered_set<const BulletCollider*>& startOverlaps;
    bool all;
};

// Colliders that a shape at a pose overlaps with a separation at or below `maxSeparation`.
class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const QueryFilter& filter, const btCollisionObject& probe, btScalar maxSeparation)
        : rules(filter), probe(probe), maxSeparation(maxSeparation) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return rules.AcceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                             const btCollisionObjectWrapper* wrap1, int, int) override {
        // Bullet's distance is negative when shapes penetrate. With a limit of -0.001, a contact 2
        // mm deep (-0.002) counts, while one 0.5 mm deep (-0.0005) does not.
        if (point.getDistance() > maxSeparation) return 0;
        // The probe can be on either side of the pair, so the other side is found by comparing
        // objects.
        const btCollisionObjectWrapper* other = wrap0->getCollisionObject() == &probe ? wrap1 : wrap0;
        const BulletCollider* collider = ColliderOfWrapper(other);
        // A pair can yield several contact points; the set keeps each collider once.
        if (rules.Accepts(collider)) found.insert(collider);
        return 0;
    }

    std::unordered_set<const BulletCollider*> found;

private:
    FilterRules rules;
    const btCollisionObject& probe;
    btScalar maxSeparation;
};

// The probe is a temporary object that is never added to the world, and it borrows the caller's
// shape.
std::unordered_set<const BulletCollider*> Overlaps(btCollisionWorld& world, btCollisionShape& shape,
                                                   const btTransform& pose, const QueryFilter& filter,
                                                   btScalar maxSeparation) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCollector collector(filter, probe, maxSeparation);
    world.contactTest(&probe, collector);
    // A member of a local is not moved implicitly on return; without std::move the set would be
    // copied.
    return std::move(collector.found);
}

// Nearest first; a collider hit several times (mesh triangles) keeps its nearest hit.
std::vector<RayHit> Finish(std::vector<RawHit> raw, float maxDistance, bool all) {
    // Sorting has to come before the duplicate check below, which keeps the first hit it sees per
    // collider. Equal fractions are ordered by id index, so the result does not depend on the
    // order of the broadphase walk.
    std::sort(raw.begin(), raw.end(), [](const RawHit& a, const RawHit& b) {
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return a.collider->id.index < b.collider->id.index;
    });
    std::vector<RayHit> hits;
    std::unordered_set<const BulletCollider*> seen;
    for (const RawHit& hit : raw) {
        if (!seen.insert(hit.collider).second) continue;
        // A zero normal is passed on as it is, because normalising it would divide by zero.
        const btVector3 normal = hit.normal.length2() > 0 ? hit.normal.normalized() : hit.normal;
        hits.push_back({ToGlm(hit.point), ToGlm(normal), hit.fraction * maxDistance, hit.collider->id,
                        hit.collider->body->id, hit.collider->desc.userId});
        if (!all) break;
    }
    return hits;
}

}  // namespace

std::vector<RayHit> BulletQueries::Ray(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       const QueryFilter& filter, bool all) const {
    RayWalker walker(filter, origin, direction, maxDistance, all);
    world->getBroadphase()->rayTest(ToBt(origin), ToBt(origin + direction * maxDistance), walker);
    return Finish(std::move(walker.hits), maxDistance, all);
}

std::vector<RayHit> BulletQueries::Sweep(const glm::vec3& point1, const glm::vec3& point2, float radius,
                                         const glm::vec3& direction, float maxDistance,
                                         const QueryFilter& filter, bool all) const {
    const btVector3 axis = ToBt(point2 - point1);
    const btScalar segment = axis.length();
    btSphereShape sphere(radius);
    btCapsuleShape capsule(radius, segment);
    // Below this length the points count as one and a sphere is used, which also avoids dividing
    // the axis by a length near zero. Bullet's capsule lies along Y, so it is turned onto the
    // axis; twist about that axis does not matter. Points (0, 0.5, 0) and (0, 1.5, 0) give a
    // segment of 1 centred at (0, 1, 0) with no turn.
    btConvexShape& shape = segment > 1.0e-5f ? static_cast<btConvexShape&>(capsule) : sphere;
    const btQuaternion turn =
        segment > 1.0e-5f ? shortestArcQuat(btVector3(0, 1, 0), axis / segment) : btQuaternion::getIdentity();
    const btTransform start(turn, ToBt(0.5f * (point1 + point2)));
    // Start and end share one rotation, so the shape slides without turning.
    const btTransform end(turn, start.getOrigin() + ToBt(direction * maxDistance));

    // Negated because the collector compares signed separations, where depth is negative.
    const auto startOverlaps = Overlaps(*world, shape, start, filter, -kStartOverlapDepth);
    SweepCollector collector(filter, startOverlaps, all);
    world->convexSweepTest(&shape, start, end, collector);
    return Finish(std::move(collector.hits), maxDistance, all);
}

std::vector<ColliderId> BulletQueries::OverlapSphere(const glm::vec3& center, float radius,
                                                     const QueryFilter& filter) const {
    btSphereShape sphere(radius);
    // The limit of 0 counts a bare touch as an overlap, unlike the start test of a sweep.
    const auto found =
        Overlaps(*world, sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), filter, 0);
    std::vector<ColliderId> ids;
    for (const BulletCollider* collider : found) ids.push_back(collider->id);
    // The set has no defined order; sorting by index makes the result repeatable.
    std::sort(ids.begin(), ids.end(), [](ColliderId a, ColliderId b) { return a.index < b.index; });
    return ids;
}

}  // namespace eng::physics
