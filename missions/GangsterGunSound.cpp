/*
 * Plays an enemy's gun sounds on an audio source of its own. Start adds the source and takes the
 * rifle clips from the mission bank; after that a message names a sound and Step plays it. Reloads
 * are chains in which a step passes on the name of the next method and a delay, so switching the
 * sound off midway ends the chain there. The derived controllers choose the roll-off, and one of
 * them adds sniper and knife sounds.
 */
#include "missions/GangsterGunSound.h"

#include <string>

#include "audio_effects/GameSoundResPlayR.h"
#include "audio_effects/SoundPlay.h"
#include "core/GamePlayR.h"
#include "core/GameR.h"
#include "engine/log/Log.h"

template <class T>
void GangsterGunSound::DescribeRifle(eng::TypeBuilder<T>& d) {
    d.Field("shootIndex", &T::shootIndex);
    // Firing code and the reload chains reach these methods by string, so a name has to change
    // here and at its callers together.
    d.Method("M4a1ShootSound", &T::M4a1ShootSound);
    d.Method("M4a1ClipSound", &T::M4a1ClipSound);
    d.Method("M4a1ClipOutSound", &T::M4a1ClipOutSound);
    d.Method("M4a1ClipInSound", &T::M4a1ClipInSound);
    d.Method("AK47ShootSound", &T::AK47ShootSound);
    d.Method("AK47ClipSound", &T::AK47ClipSound);
    d.Method("AK47ClipInSound", &T::AK47ClipInSound);
}

ENG_DESCRIBE(GangsterGunSound) { DescribeRifle(d); }

ENG_DESCRIBE(QGangsterSoundController) {
    d.template Base<GangsterGunSound>();
    d.Field("awpShoot", &QGangsterSoundController::awpShoot);
    d.Field("awpClipin", &QGangsterSoundController::awpClipin);
    d.Field("awpClipout", &QGangsterSoundController::awpClipout);
    d.Field("awpBoltpullback", &QGangsterSoundController::awpBoltpullback);
    d.Field("awpBoltpullforward", &QGangsterSoundController::awpBoltpullforward);
    d.Field("knifeShoot", &QGangsterSoundController::knifeShoot);
    d.Field("knifeShootIndex", &QGangsterSoundController::knifeShootIndex);
    d.Method("JujiShootSound", &QGangsterSoundController::JujiShootSound);
    d.Method("JujiClipSound", &QGangsterSoundController::JujiClipSound);
    d.Method("JujiClipInSound", &QGangsterSoundController::JujiClipInSound);
    d.Method("JujiBoltpullSound", &QGangsterSoundController::JujiBoltpullSound);
    d.Method("JujiBoltpull2Sound", &QGangsterSoundController::JujiBoltpull2Sound);
    d.Method("KnifeShoot", &QGangsterSoundController::KnifeShoot);
}

ENG_DESCRIBE(GangsterSoundControllerNew) {
    d.template Base<GangsterGunSound>();
    d.Field("dieVolume", &GangsterSoundControllerNew::dieVolume);
}

void GangsterGunSound::Start() {
    // Enemy guns sound where the enemy stands, fading with distance.
    eng::AudioSource* source = soundplay::AddSource(gameObject(), Rolloff());
    source->spatialBlend = 1.0f;
    gAudio = source;
    if (const GameSoundResPlayR* bank = GamePlayR::gameSoundResPlay.Get()) {
        m4a1ShootClip = bank->m4shoot;
        m4a1ClipinClip = bank->m4clipin;
        m4a1ClipoutClip = bank->m4clipout;
        ak47ShootClip = bank->ak47Shoot;
        ak47ClipinClip = bank->ak47Clipin;
        ak37ClipoutClip = bank->ak37Clipout;
    } else {
        eng::LogError(std::string("gun sounds of ") + gameObject()->name +
                      ": no mission sound bank (GamePlayR.gameSoundResPlay) to take the rifle clips from");
    }
    if (m4a1ShootClip.empty())
        eng::LogError(std::string("gun sounds of ") + gameObject()->name +
                      ": the bank's m4shoot list is empty");
    // With four clips the draw gives 0 to 3. It happens once, so an enemy keeps the same M4 shot
    // sound while others may sound different.
    shootIndex = eng::Random::Range(0, static_cast<int>(m4a1ShootClip.size()));
}

bool GangsterGunSound::Step(const eng::AudioClipPtr& clip, const char* next, float delay) {
    if (!GameR::bSound) return false;
    soundplay::PlayOn(gAudio.Get(), clip);
    // The delay runs from this call, not from the end of the clip; when it is shorter than the
    // clip, the next step cuts the clip off.
    if (next) Invoke(next, delay);
    return true;
}

void GangsterGunSound::M4a1ShootSound() {
    // An index outside the list, as with an empty bank list, passes a null clip on instead of
    // reading past the end.
    const bool known = shootIndex >= 0 && shootIndex < static_cast<int>(m4a1ShootClip.size());
    Step(known ? m4a1ShootClip[shootIndex] : nullptr);
}

void GangsterGunSound::M4a1ClipSound() {
    // The magazine comes out half a second after the last shot, whatever the switch says now.
    Invoke("M4a1ClipOutSound", 0.5f);
}

void GangsterGunSound::M4a1ClipOutSound() { Step(m4a1ClipoutClip, "M4a1ClipInSound", 1.3f); }
void GangsterGunSound::M4a1ClipInSound() { Step(m4a1ClipinClip); }
void GangsterGunSound::AK47ShootSound() { Step(ak47ShootClip); }
void GangsterGunSound::AK47ClipSound() { Step(ak37ClipoutClip, "AK47ClipInSound", 1.6f); }
void GangsterGunSound::AK47ClipInSound() { Step(ak47ClipinClip); }

void QGangsterSoundController::JujiShootSound() { Step(awpShoot); }
// The whole sniper reload takes the magazine out at 0 s, puts it in at 1.0 s, and works the bolt
// at 1.5 s and 2.0 s. A step schedules only its successor, so one broken link silences the rest.
void QGangsterSoundController::JujiClipSound() { Step(awpClipout, "JujiClipInSound", 1.0f); }
void QGangsterSoundController::JujiClipInSound() { Step(awpClipin, "JujiBoltpullSound", 0.5f); }
void QGangsterSoundController::JujiBoltpullSound() { Step(awpBoltpullback, "JujiBoltpull2Sound", 0.5f); }
void QGangsterSoundController::JujiBoltpull2Sound() { Step(awpBoltpullforward); }

void QGangsterSoundController::KnifeShoot() {
    // Start draws no value for this index, so unless something sets it the first knife clip plays
    // at each blow.
    const bool known = knifeShootIndex >= 0 && knifeShootIndex < static_cast<int>(knifeShoot.size());
    Step(known ? knifeShoot[knifeShootIndex] : nullptr);
}
