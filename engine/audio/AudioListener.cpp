/*
 * Feeds the listener's world pose to the current audio device and forwards master volume and pause
 * to it. Those two settings live in the device, not in the component, so they work with no
 * listener in the scene. The component itself only keeps a shared count of enabled listeners,
 * raised on enable and lowered on disable.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace eng {

ENG_DESCRIBE(AudioListener) {}

namespace {
int& ActiveListeners() {
    static int count = 0;
    return count;
}
}  // namespace

float AudioListener::volume() { return AudioSystem::Device().MasterVolume(); }

void AudioListener::SetVolume(float v) {
    // NaN and infinity become full volume, because std::clamp would let NaN through.
    AudioSystem::Device().SetMasterVolume(std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f);
}

bool AudioListener::pause() { return AudioSystem::Device().GlobalPause(); }

void AudioListener::SetPause(bool paused) { AudioSystem::Device().SetGlobalPause(paused); }

int AudioListener::ActiveCount() { return ActiveListeners(); }

void AudioListener::OnEnable() {
    if (++ActiveListeners() > 1)
        LogWarning("AudioListener on \"" + gameObject()->name + "\": " + std::to_string(ActiveListeners()) +
                   " listeners are enabled; keep one (on the main camera)");
    // Sends the pose at once, so the device need not wait for the first late update.
    PushPose();
}

// The floor at 0 keeps the count from going negative.
void AudioListener::OnDisable() { ActiveListeners() = std::max(0, ActiveListeners() - 1); }

void AudioListener::LateUpdate() { PushPose(); }

void AudioListener::PushPose() const {
    const Transform* t = gameObject()->transform();
    AudioSystem::Device().SetListener({t->position(), t->rotation()});
}

}  // namespace eng
