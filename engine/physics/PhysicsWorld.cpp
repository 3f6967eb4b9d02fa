// Backend selection by name and the casts that reduce to other casts.

#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>

#include "engine/log/Log.h"
#include "engine/physics/bullet/BulletPhysicsWorld.h"
#include "engine/physics/null/NullPhysicsWorld.h"

namespace eng::physics {
namespace {

// Creates worlds from a table of named factories and builds the simpler queries on the virtual
// ones that backends implement. CreatePhysicsWorld reads the same table to find a backend and to
// list the known names in its error, so a new entry serves both. Linecast and the sphere casts
// hold no collision logic: they reshape their arguments and pass the filter on unchanged.
struct Backend {
    std::string_view name;
    std::unique_ptr<IPhysicsWorld> (*create)();
};

constexpr Backend kBackends[] = {
    {"bullet", [] { return std::unique_ptr<IPhysicsWorld>(std::make_unique<BulletPhysicsWorld>()); }},
    {"null", [] { return std::unique_ptr<IPhysicsWorld>(std::make_unique<NullPhysicsWorld>()); }},
};

}  // namespace

float CombinedFriction(const PhysicsMaterial& a, const PhysicsMaterial& b) {
    // Compares the enumerators' numbers, so their order is the priority: Minimum (1) against
    // Multiply (2) gives Multiply, and frictions 0.5 and 0.4 then combine to 0.2.
    const FrictionCombine rule = std::max(a.frictionCombine, b.frictionCombine);
    switch (rule) {
        case FrictionCombine::Minimum:
            return std::min(a.friction, b.friction);
        case FrictionCombine::Multiply:
            return a.friction * b.friction;
        case FrictionCombine::Maximum:
            return std::max(a.friction, b.friction);
        case FrictionCombine::Average:
            break;
    }
    // Reached only when both materials ask for Average, the lowest value.
    return 0.5f * (a.friction + b.friction);
}

std::unique_ptr<IPhysicsWorld> CreatePhysicsWorld(std::string_view backend) {
    for (const Backend& known : kBackends) {
        if (known.name == backend) return known.create();
    }
    std::string names;
    for (const Backend& known : kBackends)
        names += (names.empty() ? "\"" : ", \"") + std::string(known.name) + "\"";
    LogError("physics: unknown physics backend \"" + std::string(backend) + "\" (expected one of " + names +
             ")");
    return nullptr;
}

LayerMask IPhysicsWorld::CollisionMaskOf(int layer) const {
    LayerMask mask = 0;
    for (int other = 0; other < kLayerCount; ++other) {
        if (!GetIgnoreLayerCollision(layer, other)) mask |= LayerBit(other);
    }
    return mask;
}

std::optional<RayHit> IPhysicsWorld::Linecast(const glm::vec3& from, const glm::vec3& to,
                                              const QueryFilter& filter) const {
    const glm::vec3 segment = to - from;
    const float length = glm::length(segment);
    // The negated test also catches a NaN length, and it must come before the division below.
    if (!(length > 0.0f)) return std::nullopt;  // an empty segment crosses nothing
    // From (0, 0, 0) to (0, 0, 4) this casts along (0, 0, 1) for at most 4 m.
    return Raycast(from, segment / length, length, filter);
}

std::optional<RayHit> IPhysicsWorld::SphereCast(const glm::vec3& origin, float radius,
                                                const glm::vec3& direction, float maxDistance,
                                                const QueryFilter& filter) const {
    // With both sphere centres at the same point the capsule has no middle section and is a
    // sphere.
    return CapsuleCast(origin, origin, radius, direction, maxDistance, filter);
}

std::vector<RayHit> IPhysicsWorld::SphereCastAll(const glm::vec3& origin, float radius,
                                                 const glm::vec3& direction, float maxDistance,
                                                 const QueryFilter& filter) const {
    return CapsuleCastAll(origin, origin, radius, direction, maxDistance, filter);
}

}  // namespace eng::physics
