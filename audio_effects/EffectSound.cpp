#include "audio_effects/EffectSound.h"

#include "audio_effects/SoundPlay.h"
#include "core/GameR.h"

ENG_DESCRIBE(EffectSound) { d.Field("shuijing", &EffectSound::shuijing); }

void EffectSound::Start() {
    // The effect stands somewhere in the world, so its loop is heard from there.
    eng::AudioSource* source = soundplay::AddSource(gameObject(), eng::AudioRolloffMode::Logarithmic);
    source->loop = true;
    source->spatialBlend = 1.0f;
    source->clip = shuijing;
    audio = source;
}

void EffectSound::Update() {
    eng::AudioSource* source = audio.Get();
    if (!source) return;
    const bool playing = source->isPlaying();
    if (GameR::bSound && !playing)
        source->Play();
    else if (!GameR::bSound && playing)
        source->Stop();
}
