#pragma once
// VoiceMix: where and how loud one voice sounds to the listener, worked out by the game rather than
// the device, so every backend fades a voice by the same roll-off curves (AudioSource::DistanceGain).

#include <glm/vec3.hpp>

#include "engine/audio/IAudio.h"

namespace eng {

struct VoiceMix {
    /// Voice volume x distance fade, 0..1 (the master volume is applied by the device).
    float gain = 1.0f;
    /// Direction of the voice in the listener's own frame and the device's axes (x right, y up,
    /// -z ahead), scaled by the voice's spatial blend: (0, 0, 0) sounds from no side at all.
    glm::vec3 direction{0.0f};

    /// The mix of a voice with `params` heard from `listener`. A 2D voice (spatialBlend 0) keeps
    /// its volume and sounds centred; a fully positioned one (1) fades by its roll-off curve with
    /// the distance to the listener and pans by its direction; blends in between fade in proportion.
    /// A voice on the listener's own position sounds centred.
    static VoiceMix Of(const VoiceParams& params, const ListenerPose& listener);
};

}  // namespace eng
