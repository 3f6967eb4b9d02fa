#pragma once
// The enemies' gun sound controllers. The enemy's firing code sends a message by name to its own
// object; the controller plays the clip on its own source and schedules the next step of a reload on
// itself. The rifle clips come from the mission bank, so every enemy of a scene shares them.
//
//   QGangsterSoundController    rifles, sniper rifle and knife; logarithmic roll-off
//   GangsterSoundControllerNew  rifles only; linear roll-off
//
// Every step tests the sound switch first and does nothing (and schedules nothing) while it is off,
// except "M4a1ClipSound", which plays nothing itself and always schedules the magazine-out step.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"

class GangsterGunSound : public eng::Component {
    ENG_COMPONENT(GangsterGunSound);

    // ---- Rifle messages (both controllers) -----------------------------------------------------
    void M4a1ShootSound();
    void M4a1ClipSound();     // magazine out 0.5 s later
    void M4a1ClipOutSound();  // then magazine in 1.3 s later
    void M4a1ClipInSound();
    void AK47ShootSound();
    void AK47ClipSound();  // magazine out now, magazine in 1.6 s later
    void AK47ClipInSound();

    eng::Ref<eng::AudioSource> gAudio;  // added when the controller starts
    std::vector<eng::AudioClipPtr> m4a1ShootClip;
    eng::AudioClipPtr m4a1ClipinClip;
    eng::AudioClipPtr m4a1ClipoutClip;
    eng::AudioClipPtr ak47ShootClip;
    eng::AudioClipPtr ak47ClipinClip;
    eng::AudioClipPtr ak37ClipoutClip;
    int shootIndex = 0;     // this enemy's own M4 shot clip, drawn once
    int index_ = 0;         // not used
    int st = 1;             // not used
    float steptime = 0.0f;  // not used

protected:
    /// Adds the source, copies the rifle clips from the mission bank, draws `shootIndex`.
    void Start() override;
    virtual eng::AudioRolloffMode Rolloff() const = 0;
    /// With the sound switch on: plays `clip` on the source (cutting what it played) and schedules
    /// `next` after `delay`. False, doing nothing, while the switch is off.
    bool Step(const eng::AudioClipPtr& clip, const char* next = nullptr, float delay = 0.0f);

    template <class T>
    static void DescribeRifle(eng::TypeBuilder<T>& d);
};

class QGangsterSoundController : public GangsterGunSound {
    ENG_COMPONENT(QGangsterSoundController);

    // ---- Sniper rifle and knife --------------------------------------------------------------------
    void JujiShootSound();
    void JujiClipSound();      // magazine out, then magazine in 1.0 s later
    void JujiClipInSound();    // then the bolt back 0.5 s later
    void JujiBoltpullSound();  // then the bolt forward 0.5 s later
    void JujiBoltpull2Sound();
    void KnifeShoot();

    eng::AudioClipPtr awpShoot;
    eng::AudioClipPtr awpClipin;
    eng::AudioClipPtr awpClipout;
    eng::AudioClipPtr awpBoltpullback;
    eng::AudioClipPtr awpBoltpullforward;
    std::vector<eng::AudioClipPtr> knifeShoot;
    int knifeShootIndex = 0;

protected:
    eng::AudioRolloffMode Rolloff() const override { return eng::AudioRolloffMode::Logarithmic; }
};

class GangsterSoundControllerNew : public GangsterGunSound {
    ENG_COMPONENT(GangsterSoundControllerNew);

    float dieVolume = 1.0f;  // not used

protected:
    eng::AudioRolloffMode Rolloff() const override { return eng::AudioRolloffMode::Linear; }
};
