#pragma once
// The sound controllers of the first-person weapon models: one family that plays a model's shot and
// its reload as a timed chain (magazine out, magazine in, further magazine actions, bolt). The members
// differ only in their table of steps: clip, source, next step and delay.

#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Scene.h"

namespace eng {
class AudioSource;
}

class WeaponSoundController : public eng::Component {
public:
    /// One step, run when its message arrives: while the sound switch is on it plays `clip` on its
    /// source (cutting what that source played) and schedules `next` after `delay` game seconds.
    /// With the switch off it does nothing at all, so a chain that finds the switch off ends there.
    struct Step {
        const char* message;
        eng::AudioClipPtr WeaponSoundController::*clip;  // null: a random clip of `shoot`
        bool secondSource = false;                       // the bolt-action members' `gunAudio2`
        const char* next = nullptr;
        float delay = 0.0f;
    };

    // ---- Messages (by name, no argument); a member answers only the names in its table ----------
    void ShootSound() { Run("ShootSound"); }
    void ShootEmptySound() { Run("ShootEmptySound"); }
    void ClipSound() { Run("ClipSound"); }
    void ClipInSound() { Run("ClipInSound"); }
    void ClipInSound2() { Run("ClipInSound2"); }
    void ClipInSound3() { Run("ClipInSound3"); }
    void ClipInSound4() { Run("ClipInSound4"); }
    void BoltpullSound() { Run("BoltpullSound"); }
    void InsertshellSound() { Run("InsertshellSound"); }
    void JujiBoltpullSound() { Run("JujiBoltpullSound"); }
    void JujiBoltpull2Sound() { Run("JujiBoltpull2Sound"); }

    // ---- Clips (content; each member describes the ones it uses) -------------------------------
    eng::AudioClipPtr Shoot;
    eng::AudioClipPtr clipin;
    eng::AudioClipPtr clipout;
    eng::AudioClipPtr clipin2;
    eng::AudioClipPtr clipin3;
    eng::AudioClipPtr clipin4;
    eng::AudioClipPtr boltpull;
    eng::AudioClipPtr boltpullback;
    eng::AudioClipPtr boltpullforward;
    eng::AudioClipPtr shootEmpty;
    eng::AudioClipPtr spinup;  // not played
    eng::AudioClipPtr spindown;
    std::vector<eng::AudioClipPtr> shoot;  // the knife's swing clips, one picked per swing

    // ---- Sources, made on wake -----------------------------------------------------------------
    eng::Ref<eng::AudioSource>
        audio;  // the one source (AK47SoundController1: ak47Audio, bolt-action: gunAudio)
    eng::Ref<eng::AudioSource> gunAudio2;  // the bolt-action members' shot source

protected:
    /// The member's steps; a message missing from them is ignored.
    virtual std::span<const Step> Steps() const = 0;
    /// The bolt-action members hold a second source so that a shot rings on while the bolt works.
    virtual bool HasSecondSource() const { return false; }
    /// The clip the sources hold from the start.
    virtual const eng::AudioClipPtr& WakeClip() const { return Shoot; }

    void Awake() override;
    void Run(std::string_view message);

    /// Describes a member: its clip fields by name and one method per step of its table.
    /// `own` names a message the member answers with a method of its own instead.
    template <class T>
    static void DescribeMember(eng::TypeBuilder<T>& d, std::span<const Step> steps,
                               std::initializer_list<const char*> clips, std::string_view own = {}) {
        for (const char* clip : clips) d.Field(clip, ClipField(clip));
        for (const Step& step : steps)
            if (step.message != own) d.Method(step.message, HandlerOf(step.message));
    }

private:
    static eng::AudioClipPtr WeaponSoundController::*ClipField(std::string_view name);
    using Handler = void (WeaponSoundController::*)();
    static Handler HandlerOf(std::string_view message);
};

#define WEAPON_SOUND_CONTROLLER(Name)                       \
    class Name : public WeaponSoundController {             \
        ENG_COMPONENT(Name);                                \
                                                            \
    protected:                                              \
        std::span<const Step> Steps() const override;       \
        bool HasSecondSource() const override;              \
        const eng::AudioClipPtr& WakeClip() const override; \
    }

WEAPON_SOUND_CONTROLLER(AK47SoundController1);
WEAPON_SOUND_CONTROLLER(An94SoundController);
WEAPON_SOUND_CONTROLLER(AnacondaSoundController);
WEAPON_SOUND_CONTROLLER(As50gSoundController);
WEAPON_SOUND_CONTROLLER(Balrog1SoundController);
WEAPON_SOUND_CONTROLLER(SfgunSoundController);
WEAPON_SOUND_CONTROLLER(M4SoundController);
WEAPON_SOUND_CONTROLLER(Hk23SoundController);
WEAPON_SOUND_CONTROLLER(QbarrelSoundController);
WEAPON_SOUND_CONTROLLER(Mg3SoundController);
WEAPON_SOUND_CONTROLLER(M60gSoundController);
WEAPON_SOUND_CONTROLLER(Spas12ex2SoundController);
WEAPON_SOUND_CONTROLLER(Awp1BLTSoundController);
WEAPON_SOUND_CONTROLLER(Trg42SoundController);
WEAPON_SOUND_CONTROLLER(KnifeSoundController);

#undef WEAPON_SOUND_CONTROLLER

/// The machine gun adds a spin-down after a burst, sounded at most once per burst.
class M249SoundController : public WeaponSoundController {
    ENG_COMPONENT(M249SoundController);

    /// A shot: clears the burst's spin-down flag, then plays `Shoot`.
    void M249ShootSound();
    /// The end of a burst: unless the spin-down has sounded since the last shot, schedules
    /// "SpinDownOver", sets the flag and, while the source last got the shot or spin-up sound, plays
    /// `spindown`.
    void SpinUpDown();
    void SpinDownOver() {}
    void SpinUpOver() {}

    /// Shared by every machine gun of the process.
    inline static bool hasSpinDown = false;
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

protected:
    std::span<const Step> Steps() const override;
};
