#pragma once
// Casts and overlap tests against a Bullet world, with the engine's filter rules: layer mask, triggers
// on request, the caster's own body and collider ignored, and nothing reported that the cast starts inside.

#include <optional>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

class btCollisionWorld;

namespace eng::physics {

class BulletQueries {
public:
    /// The world is not owned and must outlive this object.
    explicit BulletQueries(btCollisionWorld& world) : world(&world) {}

    /// Arguments are checked by the caller: `direction` is unit length, `maxDistance` positive and finite.
    std::vector<RayHit> Ray(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                            const QueryFilter& filter, bool all) const;
    /// A capsule between sphere centres `point1` and `point2` (a sphere when they coincide) swept along
    /// `direction`. Colliders overlapping the start pose by more than 1 mm are left out.
    std::vector<RayHit> Sweep(const glm::vec3& point1, const glm::vec3& point2, float radius,
                              const glm::vec3& direction, float maxDistance, const QueryFilter& filter,
                              bool all) const;
    std::vector<ColliderId> OverlapSphere(const glm::vec3& center, float radius,
                                          const QueryFilter& filter) const;

private:
    btCollisionWorld* world;  // contactTest is not const in Bullet, though it changes nothing we keep
};

}  // namespace eng::physics
