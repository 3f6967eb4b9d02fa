#pragma once
// The mission scene's effect spawner: a wall hit or a blood spray at a world point, from the
// resource holder's templates, each kind at most once per 0.2 s so bursts do not flood the scene;
// and a zombie's death explosion, unlimited. The copies carry what removes them.

#include <glm/vec3.hpp>

#include "engine/scene/Scene.h"

class EffectsManagerR : public eng::Component {
    ENG_COMPONENT(EffectsManagerR);

    /// The wall-hit effect at `point`, turned to the main camera; nothing within 0.2 s of the last.
    void PlayHitWallEffect(const glm::vec3& point);
    /// Green blood in the zombie mode, red otherwise; its own 0.2 s clock.
    void PlayBloodOutEffect(const glm::vec3& point);
    /// The zombie's death explosion at `point`, turned to the main camera; no limit.
    void PlayZombieDieExplosion(const glm::vec3& point);
    /// Moves the scene's one fire particle system to `at`'s position and rotation and plays it.
    void PlayFireEffect(eng::Transform* at);

    static constexpr float kMinGapSeconds = 0.2f;

    float preHitWallEffect = 0.0f;   // game time of the last wall-hit effect
    float prebloodOutEffect = 0.0f;  // game time of the last blood effect

private:
    static void SpawnAt(const eng::TemplateRef& effect, const glm::vec3& point);
};
