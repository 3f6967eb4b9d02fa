// Contact pairs and their events.

#include "engine/physics/bullet/BulletContactTracker.h"

#include <iterator>

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/bullet/BulletRecords.h"

namespace eng::physics {
namespace {

// Manifold points stay until their surfaces part by Bullet's breaking threshold (2 cm); only points this
// close count as touching, so resting contacts do not flicker and a body that lifts off exits promptly.
constexpr btScalar kTouchDistance = 0.01f;

// The first index fills the upper 32 bits, so colliders 3 and 7 give 0x0000000300000007. Callers
// pass the lower index first; otherwise one pair could sit under two keys. The generation is not
// part of the key, which is why a removed collider's pairs are dropped by Forget before its slot
// can be reused.
uint64_t PairKey(const BulletCollider& a, const BulletCollider& b) {
    return (static_cast<uint64_t>(a.id.index) << 32) | b.id.index;
}

// Trigger events need a moving side; collision events a dynamic one (kinematic pairs only overlap).
bool Reports(const BulletCollider& a, const BulletCollider& b, bool trigger) {
    if (trigger) return a.body->type != BodyType::Static || b.body->type != BodyType::Static;
    return a.body->IsDynamic() || b.body->IsDynamic();
}

ContactEventType Enter(bool trigger) {
    return trigger ? ContactEventType::TriggerEnter : ContactEventType::CollisionEnter;
}
ContactEventType Stay(bool trigger) {
    return trigger ? ContactEventType::TriggerStay : ContactEventType::CollisionStay;
}
ContactEventType Exit(bool trigger) {
    return trigger ? ContactEventType::TriggerExit : ContactEventType::CollisionExit;
}

// Builds the event as self sees it; calling it again with the arguments exchanged gives the other
// side, with the relative velocity negated. For dynamic bodies contactVelocity was saved before
// the solver ran, so an impact reports the approach speed and not what is left after the bounce.
ContactEvent MakeEvent(ContactEventType type, const BulletCollider& self, const BulletCollider& other) {
    ContactEvent event;
    event.type = type;
    event.collider = self.id;
    event.body = self.body->id;
    event.userId = self.desc.userId;
    event.otherCollider = other.id;
    event.otherBody = other.body->id;
    event.otherUserId = other.desc.userId;
    event.relativeVelocity = self.body->contactVelocity - other.body->contactVelocity;
    return event;
}

}  // namespace

void BulletContactTracker::Update(btDispatcher& dispatcher, const LayerMatrix& layers) {
    std::map<uint64_t, Pair> now;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // The distance is negative for penetrating points, so those pass: -0.002 and 0.005
            // count as touching, 0.015 does not.
            if (point.getDistance() > kTouchDistance) continue;
            const BulletCollider* c0 = ColliderOf(manifold->getBody0(), point.m_index0);
            const BulletCollider* c1 = ColliderOf(manifold->getBody1(), point.m_index1);
            // The layer test here is per collider, finer than the broadphase filter, which saw a
            // moving body's union of layers.
            if (!c0 || !c1 || c0->body == c1->body || layers.Ignores(c0->Layer(), c1->Layer())) continue;
            const bool trigger = c0->IsTrigger() || c1->IsTrigger();
            if (!Reports(*c0, *c1, trigger)) continue;
            // Bullet's body order is arbitrary, so sides are sorted by handle index. If c0 has
            // index 7 and c1 index 3, a becomes collider 3 and the normal is negated to keep
            // pointing from b to a.
            const bool swap = c1->id.index < c0->id.index;
            // Creates the entry at the first touching point; later points of the pair, even from
            // another manifold, join the same one.
            Pair& pair = now[swap ? PairKey(*c1, *c0) : PairKey(*c0, *c1)];
            pair.a = swap ? c1 : c0;
            pair.b = swap ? c0 : c1;
            pair.trigger = trigger;
            // Bullet's normal points from body 1 towards body 0.
            const btVector3 normal = swap ? -point.m_normalWorldOnB : point.m_normalWorldOnB;
            const btVector3 middle = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
            pair.points.push_back({ToGlm(middle), ToGlm(normal), point.getDistance()});
        }
    }

    events.clear();
    for (const auto& [key, pair] : now) {
        const auto before = touching.find(key);
        // A pair that changed between solid and trigger does not continue: it gets an exit of the
        // old kind, then an enter of the new one.
        const bool continues = before != touching.end() && before->second.trigger == pair.trigger;
        if (before != touching.end() && !continues) Emit(Exit(before->second.trigger), before->second, false);
        Emit(continues ? Stay(pair.trigger) : Enter(pair.trigger), pair, true);
    }
    // These exits read the colliders through the stored pointers, so both records must still be
    // alive here.
    for (const auto& [key, pair] : touching) {
        if (!now.contains(key)) Emit(Exit(pair.trigger), pair, false);
    }
    touching = std::move(now);
}

// Must run while the collider's record still exists, because the ids are read through the pair's
// raw pointers. A pair left behind would be followed by the next Update into freed memory.
void BulletContactTracker::Forget(ColliderId collider) {
    for (auto it = touching.begin(); it != touching.end();) {
        it = (it->second.a->id == collider || it->second.b->id == collider) ? touching.erase(it)
                                                                            : std::next(it);
    }
}

// Queues two events per pair, one from each side. B's copy has its normals flipped so that they
// point towards B; exits carry no points.
void BulletContactTracker::Emit(ContactEventType type, const Pair& pair, bool withPoints) {
    ContactEvent forA = MakeEvent(type, *pair.a, *pair.b);
    ContactEvent forB = MakeEvent(type, *pair.b, *pair.a);
    if (withPoints) {
        forA.contacts = pair.points;
        forB.contacts.reserve(pair.points.size());
        for (const ContactPoint& point : pair.points)
            forB.contacts.push_back({point.point, -point.normal, point.separation});
    }
    events.push_back(std::move(forA));
    events.push_back(std::move(forB));
}

}  // namespace eng::physics
