/*
 * Holds a mission's sound clips and plays them through six audio sources that Awake creates. Most
 * methods go through Play, which checks the sound switch and, if asked, whether a source is busy;
 * the ones that pick from a list make the same checks themselves where needed. Sounds that share a
 * source compete for it, so the choice of source decides what can get in the way of what. Awake
 * also registers the bank in a static reference, and OnDestroy withdraws it.
 */
#include "audio_effects/GameSoundResPlayR.h"

#include "audio_effects/SoundPlay.h"
#include "core/GamePlayR.h"
#include "core/GameR.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"

// Each string is separate from the member pointer beside it, so renaming a member leaves the
// exposed name unchanged. PlayZDie, GetThanks and GetHelpMe are not exposed: the first needs an
// argument and the others return a clip.
ENG_DESCRIBE(GameSoundResPlayR) {
    d.Field("button", &GameSoundResPlayR::button);
    d.Field("dryFire", &GameSoundResPlayR::dryFire);
    d.Field("drinkMedical", &GameSoundResPlayR::drinkMedical);
    d.Field("switchSlight", &GameSoundResPlayR::switchSlight);
    d.Field("die", &GameSoundResPlayR::die);
    d.Field("m4shoot", &GameSoundResPlayR::m4shoot);
    d.Field("m4clipin", &GameSoundResPlayR::m4clipin);
    d.Field("m4clipout", &GameSoundResPlayR::m4clipout);
    d.Field("ak47Shoot", &GameSoundResPlayR::ak47Shoot);
    d.Field("ak47Clipin", &GameSoundResPlayR::ak47Clipin);
    d.Field("ak37Clipout", &GameSoundResPlayR::ak37Clipout);
    d.Field("hit", &GameSoundResPlayR::hit);
    d.Field("footStepClips", &GameSoundResPlayR::footStepClips);
    d.Field("nices", &GameSoundResPlayR::nices);
    d.Field("win", &GameSoundResPlayR::win);
    d.Field("lost", &GameSoundResPlayR::lost);
    d.Field("surroundings2", &GameSoundResPlayR::surroundings2);
    d.Field("warning", &GameSoundResPlayR::warning);
    d.Field("outStar", &GameSoundResPlayR::outStar);
    d.Field("win1", &GameSoundResPlayR::win1);
    d.Field("lost1", &GameSoundResPlayR::lost1);
    d.Field("cBtn", &GameSoundResPlayR::cBtn);
    d.Field("zExplosion", &GameSoundResPlayR::zExplosion);
    d.Field("back", &GameSoundResPlayR::back);
    d.Field("helpmes", &GameSoundResPlayR::helpmes);
    d.Field("thanks", &GameSoundResPlayR::thanks);
    d.Field("go", &GameSoundResPlayR::go);
    d.Field("defuse", &GameSoundResPlayR::defuse);
    d.Field("goodone", &GameSoundResPlayR::goodone);
    d.Field("ambiences", &GameSoundResPlayR::ambiences);
    d.Field("menuSound", &GameSoundResPlayR::menuSound);
    d.Method("ButtonClick", &GameSoundResPlayR::ButtonClick);
    d.Method("SwitchShotSound", &GameSoundResPlayR::SwitchShotSound);
    d.Method("DrinkMedkitSound", &GameSoundResPlayR::DrinkMedkitSound);
    d.Method("DryFire", &GameSoundResPlayR::DryFire);
    d.Method("PlayBack", &GameSoundResPlayR::PlayBack);
    d.Method("footStep", &GameSoundResPlayR::footStep);
    d.Method("PlayNiceSound", &GameSoundResPlayR::PlayNiceSound);
    d.Method("PlayWin", &GameSoundResPlayR::PlayWin);
    d.Method("PlayLost", &GameSoundResPlayR::PlayLost);
    d.Method("PlayWin1", &GameSoundResPlayR::PlayWin1);
    d.Method("PlayLost1", &GameSoundResPlayR::PlayLost1);
    d.Method("PlayHit", &GameSoundResPlayR::PlayHit);
    d.Method("PlayWarning", &GameSoundResPlayR::PlayWarning);
    d.Method("PlayContinue", &GameSoundResPlayR::PlayContinue);
    d.Method("PlayGDie", &GameSoundResPlayR::PlayGDie);
    d.Method("PlayOutStar", &GameSoundResPlayR::PlayOutStar);
    d.Method("PlayZExplosion", &GameSoundResPlayR::PlayZExplosion);
    d.Method("PlayGoodOne", &GameSoundResPlayR::PlayGoodOne);
    d.Method("PlayGo", &GameSoundResPlayR::PlayGo);
    d.Method("PlayDefuse", &GameSoundResPlayR::PlayDefuse);
}

void GameSoundResPlayR::Awake() {
    gameSoundResPlayR = this;
    // Mission-wide sounds are heard everywhere: 2D sources, no distance range of their own.
    for (eng::Ref<eng::AudioSource>* source :
         {&commonAudio, &commonAudio2, &footStepAudio, &niceAudio, &hitAudio, &dieAudio})
        *source = soundplay::AddSource(gameObject(), eng::AudioRolloffMode::Linear, 0.0f, 0.0f);
}

void GameSoundResPlayR::OnDestroy() {
    eng::Log("Sound Clip Destroy");
    // A newer mission scene's bank may have registered already; only our own registration goes.
    if (gameSoundResPlayR.Get() == this) gameSoundResPlayR.Reset();
    // Tested separately from the static above, since a newer bank may have taken over one
    // reference and not the other.
    if (GamePlayR::gameSoundResPlay.Get() == this) GamePlayR::gameSoundResPlay.Reset();
}

// `skipIfBusy` names the source to test and drops the request, rather than queueing it, while that
// source is busy. Null means play without testing.
void GameSoundResPlayR::Play(const eng::Ref<eng::AudioSource>& source, const eng::AudioClipPtr& clip,
                             const eng::Ref<eng::AudioSource>* skipIfBusy) {
    if (!GameR::bSound) return;
    if (skipIfBusy && soundplay::Busy(skipIfBusy->Get())) return;
    soundplay::PlayOn(source.Get(), clip);
}

void GameSoundResPlayR::ButtonClick() { Play(commonAudio, button); }
void GameSoundResPlayR::SwitchShotSound() { Play(commonAudio, switchSlight); }
void GameSoundResPlayR::DrinkMedkitSound() { Play(commonAudio, drinkMedical); }
// Stays silent while anything sounds on commonAudio, a button click included, so holding the
// trigger does not restart the click over and over.
void GameSoundResPlayR::DryFire() { Play(commonAudio, dryFire, &commonAudio); }
void GameSoundResPlayR::PlayBack() { Play(commonAudio, back); }

void GameSoundResPlayR::footStep() {
    // Fewer than four clips means no footsteps at all, because the index below runs up to 3. A
    // call during a step that is still sounding returns here without advancing the index.
    if (!GameR::bSound || soundplay::Busy(footStepAudio.Get()) || footStepClips.size() < 4) return;
    soundplay::PlayOn(footStepAudio.Get(), footStepClips[static_cast<size_t>(index_)]);
    // Walks the first four clips back and forth: from 0 going up, the order is 0, 1, 2, 3, 2, 1,
    // 0. The direction flips at either end before the index moves, which keeps it within 0 to 3;
    // clips beyond the fourth are not used.
    if (index_ >= 3)
        st = -1;
    else if (index_ <= 0)
        st = 1;
    index_ += st;
}

void GameSoundResPlayR::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("gameSoundResPlayR", &gameSoundResPlayR);
}
void GameSoundResPlayR::PlayNiceSound() {
    // There is no busy test, so a new praise clip is played even if the last one, or a win or lost
    // sound, is still going on this source.
    if (GameR::bSound) soundplay::PlayOn(niceAudio.Get(), soundplay::RandomOf(nices));
}
void GameSoundResPlayR::PlayWin() { Play(niceAudio, win); }
void GameSoundResPlayR::PlayLost() { Play(niceAudio, lost); }
void GameSoundResPlayR::PlayWin1() { Play(niceAudio, win1); }
void GameSoundResPlayR::PlayLost1() { Play(niceAudio, lost1); }

void GameSoundResPlayR::PlayHit() {
    // Hits landing while hitAudio is busy are dropped, so rapid fire does not keep restarting the
    // sound. The warning and continue sounds use the same source and hold hits back too.
    if (!GameR::bSound || soundplay::Busy(hitAudio.Get())) return;
    soundplay::PlayOn(hitAudio.Get(), soundplay::RandomOf(hit));
}
void GameSoundResPlayR::PlayWarning() { Play(hitAudio, warning, &hitAudio); }
// Unlike the warning, this does not wait for hitAudio to be free.
void GameSoundResPlayR::PlayContinue() { Play(hitAudio, cBtn); }

void GameSoundResPlayR::PlayGDie() {
    // Shares dieAudio with PlayZDie, so of two deaths close together only the first is heard.
    if (!GameR::bSound || soundplay::Busy(dieAudio.Get())) return;
    soundplay::PlayOn(dieAudio.Get(), soundplay::RandomOf(die));
}
void GameSoundResPlayR::PlayZDie(const eng::AudioClipPtr& clip) { Play(dieAudio, clip, &dieAudio); }
void GameSoundResPlayR::PlayOutStar() { Play(dieAudio, outStar, &hitAudio); }
// The explosion and the praise play at once, while the go and defuse calls give way to whatever is
// on commonAudio2.
void GameSoundResPlayR::PlayZExplosion() { Play(commonAudio2, zExplosion); }
void GameSoundResPlayR::PlayGoodOne() { Play(commonAudio2, goodone); }
void GameSoundResPlayR::PlayGo() { Play(commonAudio2, go, &commonAudio2); }
void GameSoundResPlayR::PlayDefuse() { Play(commonAudio2, defuse, &commonAudio2); }

// Both getters only pick a clip; they do not look at the sound switch, so that check is left to
// the caller.
eng::AudioClipPtr GameSoundResPlayR::GetThanks() const { return soundplay::RandomOf(thanks); }
eng::AudioClipPtr GameSoundResPlayR::GetHelpMe() const { return soundplay::RandomOf(helpmes); }
