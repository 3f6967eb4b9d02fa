#pragma once
// The mission scene's sound bank: its clips are set on the scene object tagged "Games"; it makes its
// own sources on wake and plays a clip per event while the sound switch is on. Stand-in: only the
// scope switch, dry fire and footsteps play until the sound banks are built.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Scene.h"

namespace eng {
class AudioSource;
}

class GameSoundResPlayR : public eng::Component {
    ENG_COMPONENT(GameSoundResPlayR);

    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    // ---- Play operations (nothing while GameR.bSound is off) -----------------------------------
    /// The scope switch; always restarts `commonAudio`.
    void SwitchShotSound();
    /// The dry-fire click; skipped while `commonAudio` is busy.
    void DryFire();
    /// The next footstep clip (0, 1, 2, 3, 2, 1, 0, ...); skipped while `footStepAudio` is busy or
    /// fewer than four clips are set.
    void footStep();

    inline static eng::Ref<GameSoundResPlayR> gameSoundResPlayR;

    // ---- Clips (content) -----------------------------------------------------------------------
    eng::AudioClipPtr button;
    eng::AudioClipPtr dryFire;
    eng::AudioClipPtr drinkMedical;
    eng::AudioClipPtr switchSlight;
    std::vector<eng::AudioClipPtr> footStepClips;

    // ---- Sources, made on wake -----------------------------------------------------------------
    eng::Ref<eng::AudioSource> commonAudio;
    eng::Ref<eng::AudioSource> commonAudio2;
    eng::Ref<eng::AudioSource> footStepAudio;
    eng::Ref<eng::AudioSource> niceAudio;
    eng::Ref<eng::AudioSource> hitAudio;
    eng::Ref<eng::AudioSource> dieAudio;
    int index_ = 0;  // next footstep clip
    int st = 1;      // footstep step, +1 or -1

protected:
    void Awake() override;

private:
    eng::AudioSource* AddSource();
    static void PlayOn(eng::AudioSource* source, const eng::AudioClipPtr& clip);
};
