#pragma once
// The blast that mines and barrels share: every collider in range with a clear line to the explosive
// is hit, but each receiver takes the damage once and each body the push once, however many of its
// colliders lie in range (a character's head and body boxes must not double the damage).

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace blast {

struct Blast {
    glm::vec3 center{0.0f};         // where the explosive sits
    float range = 0.0f;             // colliders within this distance are candidates
    int mask = ~0;                  // what the blast sees, for the overlap and the line test
    eng::Transform* own = nullptr;  // the explosive's transform: its colliders are skipped, and the line
                                    // from a target must reach one of them first
    float force = 0.0f;             // push per unit of the target's mass
    float forceRadius = 0.0f;       // radius of the explosion force
    /// The damage message for a target at `distance`; a monostate argument sends nothing.
    std::function<eng::MessageArg(float distance)> damage;
};

/// Hits every receiver once; returns how many "ApplyDamage" messages went out.
int Explode(const Blast& b);

}  // namespace blast

namespace blast {

/// A copy of the explosion template at `position` turned by `rotation`; every child is placed `raise`
/// above the point (the ground ring "Shockwave" `shockRaise`), and its particles play. The copy removes
/// itself: a template without a DestroyEffect gets one. Null, logged, without a template.
eng::GameObject* SpawnEffect(const eng::TemplateRef& effect, const glm::vec3& position,
                             const glm::quat& rotation, float raise, float shockRaise, const char* owner);

}  // namespace blast
