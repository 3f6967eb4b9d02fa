/*
 * Plays the menu's one-shot sounds through two audio sources that Start adds to the object, so the
 * play methods have nothing to play on before Start has run. Requests are held to the sound switch
 * GameR::bSound and then handed to soundplay::PlayOn. Sounds that share a source replace each
 * other, while one on commonAudio can overlap one on commonAudio2.
 */
#include "audio_effects/GameSoundResR.h"

#include "audio_effects/SoundPlay.h"
#include "core/GameR.h"
#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"

void GameSoundResR::DescribeStatics(eng::ClassFieldsBuilder& f) { f.Field("gameSoundRes", &gameSoundRes); }

ENG_DESCRIBE(GameSoundResR) {
    d.Field("button", &GameSoundResR::button);
    d.Field("kehuanBtn", &GameSoundResR::kehuanBtn);
    d.Field("menuSound", &GameSoundResR::menuSound);
    d.Field("upgrade", &GameSoundResR::upgrade);
    d.Field("buyBullet", &GameSoundResR::buyBullet);
    d.Field("back", &GameSoundResR::back);
    d.Field("equip", &GameSoundResR::equip);
    d.Field("unlock", &GameSoundResR::unlock);
    d.Field("upgrading", &GameSoundResR::upgrading);
    d.Method("ButtonClick", &GameSoundResR::ButtonClick);
    d.Method("PlayButtonClick", &GameSoundResR::PlayButtonClick);
    d.Method("PlayBack", &GameSoundResR::PlayBack);
    d.Method("PlayEquip", &GameSoundResR::PlayEquip);
    d.Method("PlayUnlock", &GameSoundResR::PlayUnlock);
    d.Method("PlayUpgrading", &GameSoundResR::PlayUpgrading);
    d.Method("PlayUpgrade", &GameSoundResR::PlayUpgrade);
    d.Method("PlayBuyBullet", &GameSoundResR::PlayBuyBullet);
}

void GameSoundResR::Start() {
    gameSoundRes = this;
    commonAudio = soundplay::AddSource(gameObject(), eng::AudioRolloffMode::Linear);
    commonAudio2 = soundplay::AddSource(gameObject(), eng::AudioRolloffMode::Linear);
}

void GameSoundResR::OnDestroy() {
    eng::Log("GameSoundResR Destroy");
    // A newer menu scene's bank may have registered already; only our own registration goes.
    if (gameSoundRes.Get() == this) gameSoundRes.Reset();
    // GameR keeps a reference of its own, which may name another bank than gameSoundRes does, so
    // it is tested and cleared separately.
    if (GameR::gameSoundRes.Get() == this) GameR::gameSoundRes.Reset();
}

// The switch is read at the moment of the request: turning it off holds back later sounds but does
// not stop one already playing.
void GameSoundResR::Play(const eng::Ref<eng::AudioSource>& source, const eng::AudioClipPtr& clip) const {
    if (!GameR::bSound) return;
    soundplay::PlayOn(source.Get(), clip);
}

void GameSoundResR::ButtonClick() { Play(commonAudio, button); }
void GameSoundResR::PlayButtonClick() { Play(commonAudio, kehuanBtn); }
void GameSoundResR::PlayBack() { Play(commonAudio2, back); }
void GameSoundResR::PlayEquip() { Play(commonAudio2, equip); }
void GameSoundResR::PlayUnlock() { Play(commonAudio2, unlock); }

// The test looks at the source, not the clip, so a button click still sounding on commonAudio also
// holds this sound back.
void GameSoundResR::PlayUpgrading() {
    if (soundplay::Busy(commonAudio.Get())) return;
    Play(commonAudio, upgrading);
}

// Tests the switch itself instead of going through Play, so that the log line is left out too
// while sound is off.
void GameSoundResR::PlayUpgrade() {
    if (!GameR::bSound) return;
    soundplay::PlayOn(commonAudio2.Get(), upgrade);
    eng::Log("PlayUpgrade");
}

void GameSoundResR::PlayBuyBullet() { Play(commonAudio2, buyBullet); }
