/*
 * Plays the sounds of first-person weapons from small tables, one per weapon. Run finds the step
 * for a message such as ClipSound in the table that Steps returns, plays that step's clip and, if
 * the step names a follow-up, schedules that message after a delay, so a reload is a chain of
 * messages. Awake has to create the sources before any of this can be heard. The machine gun adds
 * a spin-down sound, guarded by hasSpinDown, which its shot clears.
 */
#include "audio_effects/WeaponSoundController.h"

#include "audio_effects/SoundPlay.h"
#include "core/GameR.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ClassFields.h"

namespace {
using W = WeaponSoundController;
using Step = W::Step;

// Every member's table. Delays are game seconds, each counted from the step that schedules it, and
// fitted to the reload animation of the model the member belongs to.
constexpr Step kShoot{"ShootSound", &W::Shoot};
constexpr Step kBoltpull{"BoltpullSound", &W::boltpull};
constexpr Step kClipIn{"ClipInSound", &W::clipin};

// The magazine-out step leads to ClipInSound in each table; only the wait differs.
constexpr Step Clip(float delay) { return {"ClipSound", &W::clipout, false, "ClipInSound", delay}; }

// One magazine action: shot, magazine out and in, bolt.
#define SIMPLE_TABLE(delay) \
    { kShoot, Clip(delay), kClipIn, kBoltpull }
// For kAk47, ClipSound plays clipout and 1.6 s later ClipInSound plays clipin. The chain ends
// there: no step schedules the bolt, so BoltpullSound has to arrive on its own.
constexpr Step kAk47[] = SIMPLE_TABLE(1.6f);
constexpr Step kAn94[] = SIMPLE_TABLE(0.9f);
constexpr Step kAnaconda[] = SIMPLE_TABLE(0.9f);
constexpr Step kAs50g[] = SIMPLE_TABLE(1.9f);
constexpr Step kBalrog1[] = SIMPLE_TABLE(1.1f);
constexpr Step kSfgun[] = SIMPLE_TABLE(1.5f);
#undef SIMPLE_TABLE

// Here the bolt is part of the chain: clipout at 0, clipin at 0.25 s and boltpull at 0.85 s.
constexpr Step kM4[] = {
    kShoot, Clip(0.25f), {"ClipInSound", &W::clipin, false, "BoltpullSound", 0.6f}, kBoltpull};
// Two magazine-in sounds: clipin comes 1.1 s and clipin2 2.2 s after clipout.
constexpr Step kHk23[] = {kShoot,
                          Clip(1.1f),
                          {"ClipInSound", &W::clipin, false, "ClipInSound2", 1.1f},
                          {"ClipInSound2", &W::clipin2},
                          kBoltpull};
constexpr Step kQbarrel[] = {kShoot,
                             Clip(0.8f),
                             {"ClipInSound", &W::clipin, false, "ClipInSound2", 1.5f},
                             {"ClipInSound2", &W::clipin2},
                             kBoltpull};
// The delays add up: clipin at 1.0 s, clipin2 at 2.2 s and clipin3 at 3.7 s.
constexpr Step kMg3[] = {kShoot,
                         Clip(1.0f),
                         {"ClipInSound", &W::clipin, false, "ClipInSound2", 1.2f},
                         {"ClipInSound2", &W::clipin2, false, "ClipInSound3", 1.5f},
                         {"ClipInSound3", &W::clipin3},
                         kBoltpull};
// After clipin at 1.0 s, the other three follow at 2.0, 2.5 and 3.0 s.
constexpr Step kM60g[] = {kShoot,
                          Clip(1.0f),
                          {"ClipInSound", &W::clipin, false, "ClipInSound2", 1.0f},
                          {"ClipInSound2", &W::clipin2, false, "ClipInSound3", 0.5f},
                          {"ClipInSound3", &W::clipin3, false, "ClipInSound4", 0.5f},
                          {"ClipInSound4", &W::clipin4},
                          kBoltpull};
// The pump follows each shot; each shell pushed in sounds the magazine-in clip.
constexpr Step kSpas12ex2[] = {{"ShootSound", &W::Shoot, false, "BoltpullSound", 0.5f},
                               Clip(1.5f),
                               kClipIn,
                               kBoltpull,
                               {"InsertshellSound", &W::clipin}};
// Bolt actions: the shot rings on the second source while the bolt is worked on the first; the draw
// plays nothing of its own.
constexpr Step kAwp1BLT[] = {{"ShootSound", &W::Shoot, true, "JujiBoltpullSound", 0.6f},
                             Clip(1.0f),
                             {"ClipInSound", &W::clipin, false, "JujiBoltpullSound", 0.5f},
                             {"JujiBoltpullSound", &W::boltpullback, false, "JujiBoltpull2Sound", 0.5f},
                             {"JujiBoltpull2Sound", &W::boltpullforward}};
// A single bolt clip ends both chains: 0.6 s after a shot, and 2.2 s after the magazine comes out.
constexpr Step kTrg42[] = {{"ShootSound", &W::Shoot, true, "JujiBoltpullSound", 0.6f},
                           Clip(1.4f),
                           {"ClipInSound", &W::clipin, false, "JujiBoltpullSound", 0.8f},
                           {"JujiBoltpullSound", &W::boltpull}};
// The knife has no reload: a swing picks one of its swing clips.
constexpr Step kKnife[] = {{"ShootSound", nullptr}, {"ShootEmptySound", &W::shootEmpty}, kBoltpull};
// The spin sounds are not steps; SpinUpDown plays spindown directly.
constexpr Step kM249[] = {kShoot, Clip(1.6f), kClipIn, kBoltpull};

// The clip names the machine gun's spin-down follows: its shot and its spin-up.
constexpr std::string_view kSpinDownAfter[] = {"m134-2", "m134_spinup_0"};
constexpr float kSpinDownTime = 1.669f;
}  // namespace

// ---- Family -----------------------------------------------------------------------------------------

eng::AudioClipPtr WeaponSoundController::*WeaponSoundController::ClipField(std::string_view name) {
    // These are the names the member descriptions below list; a name without a row here gives a
    // null member pointer.
    static constexpr struct {
        std::string_view name;
        eng::AudioClipPtr W::*field;
    } kFields[] = {{"Shoot", &W::Shoot},
                   {"clipin", &W::clipin},
                   {"clipout", &W::clipout},
                   {"clipin2", &W::clipin2},
                   {"clipin3", &W::clipin3},
                   {"clipin4", &W::clipin4},
                   {"boltpull", &W::boltpull},
                   {"boltpullback", &W::boltpullback},
                   {"boltpullforward", &W::boltpullforward},
                   {"shootEmpty", &W::shootEmpty},
                   {"spinup", &W::spinup},
                   {"spindown", &W::spindown}};
    for (const auto& f : kFields)
        if (f.name == name) return f.field;
    return nullptr;
}

// Every message the step tables use, as a step or as a follow-up, has a row here; an unknown one
// gives null.
WeaponSoundController::Handler WeaponSoundController::HandlerOf(std::string_view message) {
    static constexpr struct {
        std::string_view message;
        Handler handler;
    } kHandlers[] = {{"ShootSound", &W::ShootSound},
                     {"ShootEmptySound", &W::ShootEmptySound},
                     {"ClipSound", &W::ClipSound},
                     {"ClipInSound", &W::ClipInSound},
                     {"ClipInSound2", &W::ClipInSound2},
                     {"ClipInSound3", &W::ClipInSound3},
                     {"ClipInSound4", &W::ClipInSound4},
                     {"BoltpullSound", &W::BoltpullSound},
                     {"InsertshellSound", &W::InsertshellSound},
                     {"JujiBoltpullSound", &W::JujiBoltpullSound},
                     {"JujiBoltpull2Sound", &W::JujiBoltpull2Sound}};
    for (const auto& h : kHandlers)
        if (h.message == message) return h.handler;
    return nullptr;
}

void WeaponSoundController::Awake() {
    // First-person sounds belong to the player's own ears: 2D, like the rest of the rig.
    eng::AudioSource* first = soundplay::AddSource(gameObject(), eng::AudioRolloffMode::Logarithmic);
    // SpinUpDown looks at the clip on this source, so this choice counts until the first sound
    // replaces it.
    first->clip = WakeClip();
    audio = first;
    // A table with a secondSource step needs true here. Otherwise gunAudio2 stays empty and PlayOn
    // drops that step's clip without a sound.
    if (!HasSecondSource()) return;
    eng::AudioSource* second = soundplay::AddSource(gameObject(), eng::AudioRolloffMode::Logarithmic);
    second->clip = Shoot;
    gunAudio2 = second;
}

void WeaponSoundController::Run(std::string_view message) {
    // With sound off nothing is played or scheduled, so switching it off during a reload ends the
    // chain at the next step.
    if (!GameR::bSound) return;
    for (const Step& step : Steps()) {
        // Only the first step with this message runs; a message the table lacks does nothing.
        if (step.message != message) continue;
        // A step without a clip field, such as the knife's swing, draws from the shoot list; an
        // empty list gives null and silence.
        const eng::AudioClipPtr clip = step.clip ? this->*step.clip : soundplay::RandomOf(shoot);
        // A step cuts whatever its own source still plays, a long shot included, unless the two
        // use different sources.
        soundplay::PlayOn((step.secondSource ? gunAudio2 : audio).Get(), clip);
        // Scheduled even if the clip is missing, so an empty clip slot leaves a gap but the rest
        // of the chain still plays.
        if (step.next) Invoke(step.next, step.delay);
        return;
    }
}

// ---- Members ----------------------------------------------------------------------------------------

#define DEFINE_MEMBER(Name, table, second, wakeClip, ...)                                  \
    ENG_DESCRIBE(Name) { DescribeMember(d, std::span<const Step>(table), {__VA_ARGS__}); } \
    std::span<const Step> Name::Steps() const { return table; }                            \
    bool Name::HasSecondSource() const { return second; }                                  \
    const eng::AudioClipPtr& Name::WakeClip() const { return wakeClip; }

// The arguments are the step table, whether there is a second source, the clip for Awake and the
// clip fields to describe. Each list names the clips its table plays, so a step with a new clip
// needs its name added too.
DEFINE_MEMBER(AK47SoundController1, kAk47, false, Shoot, "Shoot", "clipin", "clipout", "boltpull")
DEFINE_MEMBER(An94SoundController, kAn94, false, Shoot, "Shoot", "clipin", "clipout", "boltpull")
DEFINE_MEMBER(AnacondaSoundController, kAnaconda, false, Shoot, "Shoot", "clipin", "clipout", "boltpull")
DEFINE_MEMBER(As50gSoundController, kAs50g, false, Shoot, "Shoot", "clipin", "clipout", "boltpull")
DEFINE_MEMBER(Balrog1SoundController, kBalrog1, false, Shoot, "Shoot", "clipin", "clipout", "boltpull")
DEFINE_MEMBER(SfgunSoundController, kSfgun, false, Shoot, "Shoot", "clipin", "clipout", "boltpull")
DEFINE_MEMBER(M4SoundController, kM4, false, Shoot, "Shoot", "clipin", "clipout", "boltpull")
DEFINE_MEMBER(Hk23SoundController, kHk23, false, Shoot, "Shoot", "clipin", "clipout", "clipin2", "boltpull")
DEFINE_MEMBER(QbarrelSoundController, kQbarrel, false, Shoot, "Shoot", "clipin", "clipout", "clipin2",
              "boltpull")
DEFINE_MEMBER(Mg3SoundController, kMg3, false, Shoot, "Shoot", "clipin", "clipout", "clipin2", "clipin3",
              "boltpull")
DEFINE_MEMBER(M60gSoundController, kM60g, false, Shoot, "Shoot", "clipin", "clipout", "clipin2", "clipin3",
              "clipin4", "boltpull")
DEFINE_MEMBER(Spas12ex2SoundController, kSpas12ex2, false, Shoot, "Shoot", "clipin", "clipout", "boltpull")
DEFINE_MEMBER(Awp1BLTSoundController, kAwp1BLT, true, Shoot, "Shoot", "clipin", "clipout", "boltpullback",
              "boltpullforward")
DEFINE_MEMBER(Trg42SoundController, kTrg42, true, Shoot, "Shoot", "clipin", "clipout", "boltpull")
#undef DEFINE_MEMBER

ENG_DESCRIBE(KnifeSoundController) {
    // The swing clips are a list, not a single clip, so they have no row in ClipField and are
    // described on their own.
    DescribeMember(d, std::span<const Step>(kKnife), {"shootEmpty", "boltpull"});
    d.Field("shoot", &KnifeSoundController::shoot);
}
std::span<const Step> KnifeSoundController::Steps() const { return kKnife; }
bool KnifeSoundController::HasSecondSource() const { return false; }
// No knife step plays Shoot, so the source starts with shootEmpty.
const eng::AudioClipPtr& KnifeSoundController::WakeClip() const { return shootEmpty; }

// ---- Machine gun ------------------------------------------------------------------------------------

void M249SoundController::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("hasSpinDown", &hasSpinDown, false);
}

ENG_DESCRIBE(M249SoundController) {
    // ShootSound is named apart from the clips, and the next line binds it to M249ShootSound,
    // which clears hasSpinDown before running the shared step.
    DescribeMember(d, std::span<const Step>(kM249),
                   {"Shoot", "clipin", "clipout", "boltpull", "spinup", "spindown"}, "ShootSound");
    d.Method("ShootSound", &M249SoundController::M249ShootSound);
    d.Method("SpinUpDown", &M249SoundController::SpinUpDown);
    d.Method("SpinDownOver", &M249SoundController::SpinDownOver);
    d.Method("SpinUpOver", &M249SoundController::SpinUpOver);
}

std::span<const Step> M249SoundController::Steps() const { return kM249; }

void M249SoundController::M249ShootSound() {
    if (!GameR::bSound) return;
    // Clearing the flag lets the next SpinUpDown act again; with sound off it is left as it was.
    hasSpinDown = false;
    Run("ShootSound");
}

void M249SoundController::SpinUpDown() {
    // Calls in a row schedule only one SpinDownOver, because the flag set below stops the later
    // ones.
    if (hasSpinDown) return;
    // Done before the sound check, so SpinDownOver is scheduled even when nothing can be heard.
    Invoke("SpinDownOver", kSpinDownTime);
    hasSpinDown = true;
    eng::AudioSource* source = audio.Get();
    if (!GameR::bSound || !source || !source->clip) return;
    // The clip still on the source is the one it played last. The reference points into that clip,
    // which PlayOn replaces, so do not read it afterwards.
    const std::string& last = source->clip->name();
    // If the last clip was another one, such as a reload sound, no spin-down is heard. The match
    // is by clip name, so renaming a clip breaks it.
    if (std::find(std::begin(kSpinDownAfter), std::end(kSpinDownAfter), last) != std::end(kSpinDownAfter))
        soundplay::PlayOn(source, spindown);
}
