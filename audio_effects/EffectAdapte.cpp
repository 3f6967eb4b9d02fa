/*
 * Multiplies the particle system's authored start size and speed in place, so running it twice
 * would scale them twice.
 */
#include "audio_effects/EffectAdapte.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"
#include "screens/AdjustGui.h"

ENG_DESCRIBE(EffectAdapte) {}

namespace {
constexpr float kDesignWidth = 800.0f;  // the particle sizes are authored for this screen width
}  // namespace

void EffectAdapte::Start() {
    auto* ps = gameObject()->GetComponent<eng::ParticleSystem>();
    if (!ps) {
        eng::LogWarning("EffectAdapte on \"" + gameObject()->name + "\": no particle system to scale");
        return;
    }
    // The smaller axis scale wins: 0.002 and 0.001 give 800 * 0.001 = 0.8.
    const float f = kDesignWidth * std::min(AdjustGui::xScale, AdjustGui::yScale);
    ps->startSize *= f;
    ps->startSpeed *= f;
}
