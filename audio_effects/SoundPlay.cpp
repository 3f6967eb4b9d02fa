/*
 * Sets up audio sources and plays clips on them: AddSource makes a source, RandomOf can choose a
 * clip, and PlayOn puts it on the source and starts it. A null from RandomOf can go straight into
 * PlayOn, which then does nothing.
 */
#include "audio_effects/SoundPlay.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"

namespace soundplay {

eng::AudioSource* AddSource(eng::GameObject* host, eng::AudioRolloffMode rolloff, float minDistance,
                            float maxDistance) {
    eng::AudioSource* source = host->AddComponent<eng::AudioSource>();
    source->loop = false;
    source->playOnAwake = false;
    source->volume = 1.0f;
    source->spatialBlend = 0.0f;
    source->minDistance = minDistance;
    source->maxDistance = maxDistance;
    source->rolloffMode = rolloff;
    return source;
}

void PlayOn(eng::AudioSource* source, const eng::AudioClipPtr& clip) {
    if (!source || !clip) return;
    source->clip = clip;
    source->Play();
}

bool Busy(const eng::AudioSource* source) { return source && source->isPlaying(); }

eng::AudioClipPtr RandomOf(const std::vector<eng::AudioClipPtr>& clips) {
    if (clips.empty()) return nullptr;
    // This needs Range to leave out its upper bound: three clips give 0, 1 or 2.
    return clips[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(clips.size())))];
}

}  // namespace soundplay
