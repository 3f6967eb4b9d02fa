#pragma once
// The mission scene's sound bank: its clips are set on the scene object tagged "Games"; it makes six
// sources of its own on wake and plays one clip per game event while the sound switch is on. The enemy
// rifle clips live here so that every enemy of the scene shares them; the bank never plays those.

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
    // Each sets its clip on its source and restarts it, unless noted "skipped while busy". A pick from
    // an empty list plays nothing.
    void ButtonClick();       // `button` on commonAudio
    void SwitchShotSound();   // `switchSlight` on commonAudio
    void DrinkMedkitSound();  // `drinkMedical` on commonAudio
    void DryFire();           // `dryFire` on commonAudio, skipped while busy
    void PlayBack();          // `back` on commonAudio
    /// The next footstep clip on footStepAudio (0, 1, 2, 3, 2, 1, 0, ...), skipped while busy; only
    /// the first four clips take part, and fewer than four play nothing.
    void footStep();
    void PlayNiceSound();                          // random `nices` on niceAudio
    void PlayWin();                                // `win` on niceAudio
    void PlayLost();                               // `lost` on niceAudio
    void PlayWin1();                               // `win1` on niceAudio
    void PlayLost1();                              // `lost1` on niceAudio
    void PlayHit();                                // random `hit` on hitAudio, skipped while busy
    void PlayWarning();                            // `warning` on hitAudio, skipped while busy
    void PlayContinue();                           // `cBtn` on hitAudio
    void PlayGDie();                               // random `die` on dieAudio, skipped while busy
    void PlayZDie(const eng::AudioClipPtr& clip);  // the clip given on dieAudio, skipped while busy
    void PlayOutStar();                            // `outStar` on dieAudio, skipped while hitAudio is busy
    void PlayZExplosion();                         // `zExplosion` on commonAudio2
    void PlayGoodOne();                            // `goodone` on commonAudio2
    void PlayGo();                                 // `go` on commonAudio2, skipped while busy
    void PlayDefuse();                             // `defuse` on commonAudio2, skipped while busy

    // ---- Hostage voices: the hostage plays them itself, whatever the sound switch --------------
    /// A random clip of `thanks`; null when the list is empty.
    eng::AudioClipPtr GetThanks() const;
    /// A random clip of `helpmes`; null when the list is empty.
    eng::AudioClipPtr GetHelpMe() const;

    /// The bank of the mission scene, set on wake; reads null once the bank is gone.
    inline static eng::Ref<GameSoundResPlayR> gameSoundResPlayR;

    // ---- Clips (content) -----------------------------------------------------------------------
    eng::AudioClipPtr button;
    eng::AudioClipPtr dryFire;
    eng::AudioClipPtr drinkMedical;
    eng::AudioClipPtr switchSlight;
    std::vector<eng::AudioClipPtr> die;  // gangster death cries
    std::vector<eng::AudioClipPtr> m4shoot;
    eng::AudioClipPtr m4clipin;
    eng::AudioClipPtr m4clipout;
    eng::AudioClipPtr ak47Shoot;
    eng::AudioClipPtr ak47Clipin;
    eng::AudioClipPtr ak37Clipout;
    std::vector<eng::AudioClipPtr> hit;            // hit cries
    std::vector<eng::AudioClipPtr> footStepClips;  // at least four
    std::vector<eng::AudioClipPtr> nices;          // kill praise
    eng::AudioClipPtr win;
    eng::AudioClipPtr lost;
    std::vector<eng::AudioClipPtr> surroundings2;  // ambience of the mission music during play
    eng::AudioClipPtr warning;
    eng::AudioClipPtr outStar;
    eng::AudioClipPtr win1;
    eng::AudioClipPtr lost1;
    eng::AudioClipPtr cBtn;
    eng::AudioClipPtr zExplosion;
    eng::AudioClipPtr back;
    std::vector<eng::AudioClipPtr> helpmes;
    std::vector<eng::AudioClipPtr> thanks;
    eng::AudioClipPtr go;
    eng::AudioClipPtr defuse;
    eng::AudioClipPtr goodone;
    std::vector<eng::AudioClipPtr> ambiences;  // not played
    eng::AudioClipPtr menuSound;               // the mission music outside play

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
    void OnDestroy() override;

private:
    /// Plays while the sound switch is on; `skipIfBusy` is the source whose sound holds it back.
    static void Play(const eng::Ref<eng::AudioSource>& source, const eng::AudioClipPtr& clip,
                     const eng::Ref<eng::AudioSource>* skipIfBusy = nullptr);
};
