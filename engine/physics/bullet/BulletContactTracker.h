#pragma once
// Turns the contact manifolds left by a Bullet step into enter / stay / exit events per collider pair,
// by comparing the pairs touching now with those of the step before.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

class btDispatcher;

namespace eng::physics {

class LayerMatrix;
struct BulletCollider;

class BulletContactTracker {
public:
    /// Rebuilds Events() from the manifolds of the step that just ran.
    void Update(btDispatcher& dispatcher, const LayerMatrix& layers);
    const std::vector<ContactEvent>& Events() const { return events; }
    /// Drops every pair of a collider that is going away (or being rebuilt), without events.
    void Forget(ColliderId collider);

private:
    struct Pair {
        const BulletCollider* a = nullptr;  // the collider with the lower handle index
        const BulletCollider* b = nullptr;
        bool trigger = false;
        std::vector<ContactPoint> points;  // seen from a: normals point from b towards a
    };

    void Emit(ContactEventType typeForA, const Pair& pair, bool withPoints);

    std::map<uint64_t, Pair> touching;  // pairs of the last step, by (a index, b index)
    std::vector<ContactEvent> events;
};

}  // namespace eng::physics
