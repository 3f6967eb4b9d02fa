#include "engine/audio/openal/VoiceMix.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"

namespace eng {
namespace {
// Closer than this the direction is noise: the voice is on the listener.
constexpr float kMinDirectionDistance = 1e-4f;

float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
}  // namespace

VoiceMix VoiceMix::Of(const VoiceParams& params, const ListenerPose& listener) {
    VoiceMix mix;
    const float volume = Clamp01(params.volume);
    const float blend = Clamp01(params.spatialBlend);
    if (blend <= 0.0f) {
        mix.gain = volume;
        return mix;
    }
    const glm::vec3 offset = params.position - listener.position;
    const float distance = glm::length(offset);
    const float fade =
        AudioSource::DistanceGain(params.rolloff, params.minDistance, params.maxDistance, distance);
    mix.gain = volume * ((1.0f - blend) + blend * fade);
    if (!std::isfinite(distance) || distance < kMinDirectionDistance) return mix;
    // The game's frame has +z ahead; the device's listener looks down -z with x to the right.
    const float turn = glm::length(listener.rotation);
    const glm::quat rotation =
        turn > 1e-6f && std::isfinite(turn) ? listener.rotation / turn : glm::quat(1, 0, 0, 0);
    const glm::vec3 local = glm::inverse(rotation) * (offset / distance);
    mix.direction = blend * glm::vec3(local.x, local.y, -local.z);
    return mix;
}

}  // namespace eng
