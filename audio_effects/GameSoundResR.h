#pragma once
// The menu scene's sound bank: its clips are set on the scene object tagged "Games"; when it starts it
// makes two sources of its own and plays one clip per menu event while the sound switch is on.

#include "engine/audio/AudioClip.h"
#include "engine/scene/Scene.h"

namespace eng {
class AudioSource;
}

class GameSoundResR : public eng::Component {
    ENG_COMPONENT(GameSoundResR);

    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    // ---- Play operations (nothing while GameR.bSound is off) -----------------------------------
    // Each sets its clip on its source and restarts it, unless noted "skipped while busy".
    void ButtonClick();      // `button` on commonAudio
    void PlayButtonClick();  // `kehuanBtn` on commonAudio
    void PlayBack();         // `back` on commonAudio2
    void PlayEquip();        // `equip` on commonAudio2
    void PlayUnlock();       // `unlock` on commonAudio2
    void PlayUpgrading();    // `upgrading` on commonAudio, skipped while busy
    void PlayUpgrade();      // `upgrade` on commonAudio2, then logs "PlayUpgrade"
    void PlayBuyBullet();    // `buyBullet` on commonAudio2

    /// The bank of the menu scene, set when it starts; reads null once the bank is gone.
    inline static eng::Ref<GameSoundResR> gameSoundRes;

    // ---- Clips (content) -----------------------------------------------------------------------
    eng::AudioClipPtr button;
    eng::AudioClipPtr kehuanBtn;
    eng::AudioClipPtr menuSound;  // the menu music, played by GameSoundManager
    eng::AudioClipPtr upgrade;
    eng::AudioClipPtr buyBullet;
    eng::AudioClipPtr back;
    eng::AudioClipPtr equip;
    eng::AudioClipPtr unlock;
    eng::AudioClipPtr upgrading;

    // ---- Sources, made when it starts ----------------------------------------------------------
    eng::Ref<eng::AudioSource> commonAudio;
    eng::Ref<eng::AudioSource> commonAudio2;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Play(const eng::Ref<eng::AudioSource>& source, const eng::AudioClipPtr& clip) const;
};
