#include "audio_effects/GameSoundResPlayR.h"

#include "core/GameR.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ClassFields.h"

ENG_DESCRIBE(GameSoundResPlayR) {
    d.Field("button", &GameSoundResPlayR::button);
    d.Field("dryFire", &GameSoundResPlayR::dryFire);
    d.Field("drinkMedical", &GameSoundResPlayR::drinkMedical);
    d.Field("switchSlight", &GameSoundResPlayR::switchSlight);
    d.Field("footStepClips", &GameSoundResPlayR::footStepClips);
    d.Method("SwitchShotSound", &GameSoundResPlayR::SwitchShotSound);
    d.Method("DryFire", &GameSoundResPlayR::DryFire);
    d.Method("footStep", &GameSoundResPlayR::footStep);
}

void GameSoundResPlayR::Awake() {
    gameSoundResPlayR = this;
    commonAudio = AddSource();
    commonAudio2 = AddSource();
    footStepAudio = AddSource();
    niceAudio = AddSource();
    hitAudio = AddSource();
    dieAudio = AddSource();
}

eng::AudioSource* GameSoundResPlayR::AddSource() {
    eng::AudioSource* source = gameObject()->AddComponent<eng::AudioSource>();
    source->loop = false;
    source->playOnAwake = false;
    source->volume = 1.0f;
    source->minDistance = 0.0f;
    source->maxDistance = 0.0f;
    source->rolloffMode = eng::AudioRolloffMode::Linear;
    return source;
}

void GameSoundResPlayR::PlayOn(eng::AudioSource* source, const eng::AudioClipPtr& clip) {
    if (!source || !clip) return;
    source->clip = clip;
    source->Play();
}

void GameSoundResPlayR::SwitchShotSound() {
    if (!GameR::bSound) return;
    PlayOn(commonAudio.Get(), switchSlight);
}

void GameSoundResPlayR::DryFire() {
    if (!GameR::bSound) return;
    eng::AudioSource* source = commonAudio.Get();
    if (!source || source->isPlaying()) return;
    PlayOn(source, dryFire);
}

void GameSoundResPlayR::footStep() {
    if (!GameR::bSound) return;
    eng::AudioSource* source = footStepAudio.Get();
    // Only the first four clips take part in the step rhythm.
    if (!source || source->isPlaying() || footStepClips.size() < 4) return;
    PlayOn(source, footStepClips[static_cast<size_t>(index_)]);
    if (index_ >= 3)
        st = -1;
    else if (index_ <= 0)
        st = 1;
    index_ += st;
}

void GameSoundResPlayR::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("gameSoundResPlayR", &gameSoundResPlayR);
}
