// The weapon-model sound controllers: every member's shot and reload chain with its timing, the sound
// switch ending a chain, the bolt-action members' second source, the knife's swing pick and the
// machine gun's spin-down.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "audio_effects/WeaponSoundController.h"
#include "core/GameR.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "tests/audio_effects/AudioEffectsTest.h"

namespace {

using audiotest::kFrame;

// One observed clip start. Listen produces a list of these and the tests compare it with the
// expected list, so a missing, extra or misordered sound fails as well as a late one.
struct Heard {
    double at;         // game seconds after the first message
    std::string clip;  // the clip that started
    int source;        // 0: the first source, 1: the bolt-action members' second

    bool operator==(const Heard& o) const {
        // Starts are seen only once per frame, so a time may be off by one frame but not by two.
        // The clip and the source must match exactly.
        return std::fabs(at - o.at) < 1.5 * kFrame && clip == o.clip && source == o.source;
    }
};

// Lets the test framework print a readable list when two sequences differ.
std::ostream& operator<<(std::ostream& os, const Heard& h) {
    return os << "{" << h.at << " s, " << h.clip << ", source " << h.source << "}";
}

// Model builds a weapon with one controller and remembers it; Listen then drives that controller
// by messages and reports what its sources start. Between the two a test runs one frame so that
// the controller wakes and makes its sources.
class WeaponSoundControllerTest : public audiotest::AudioEffectsTest {
protected:
    void TearDown() override {
        // The random source is static and would otherwise outlive the test that replaced it.
        eng::Random::SetSource({});
        AudioEffectsTest::TearDown();
    }

    /// A weapon model carrying the controller `type`, every clip named after its field (0.1 s long).
    WeaponSoundController* Model(const char* type) {
        eng::GameObject* model = eng::GameObject::Create("Model");
        auto* c =
            dynamic_cast<WeaponSoundController*>(model->AddComponent(*eng::ComponentRegistry::Find(type)));
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded here and callers check for null.
        EXPECT_NE(c, nullptr) << type;
        if (!c) return nullptr;
        // Pointers to members let one loop fill every single-clip field. A recorded clip name
        // therefore tells which field was played.
        for (auto [field, name] :
             std::initializer_list<std::pair<eng::AudioClipPtr WeaponSoundController::*, const char*>>{
                 {&WeaponSoundController::Shoot, "Shoot"},
                 {&WeaponSoundController::clipin, "clipin"},
                 {&WeaponSoundController::clipout, "clipout"},
                 {&WeaponSoundController::clipin2, "clipin2"},
                 {&WeaponSoundController::clipin3, "clipin3"},
                 {&WeaponSoundController::clipin4, "clipin4"},
                 {&WeaponSoundController::boltpull, "boltpull"},
                 {&WeaponSoundController::boltpullback, "boltpullback"},
                 {&WeaponSoundController::boltpullforward, "boltpullforward"},
                 {&WeaponSoundController::shootEmpty, "shootEmpty"},
                 {&WeaponSoundController::spindown, "spindown"}})
            c->*field = eng::AudioClip::Create(name, 0.1);
        // The lower-case list is a separate field from Shoot; the knife picks its swings from it.
        c->shoot = {eng::AudioClip::Create("swing0", 0.1), eng::AudioClip::Create("swing1", 0.1)};
        // Listen works on the model built last, so a test that builds a second one leaves the
        // first unobserved.
        controller = c;
        return c;
    }

    /// Sends `messages` (game second, name) to the model and records, frame by frame for `seconds`,
    /// each clip that starts on either source.
    std::vector<Heard> Listen(std::vector<std::pair<double, const char*>> messages, double seconds,
                              const std::function<void(double)>& eachFrame = {}) {
        std::vector<Heard> heard;
        // What each source was doing at the previous look. It starts as not playing, so a clip
        // already running when Listen is called is reported at time 0.
        struct Last {
            const eng::AudioClip* clip = nullptr;
            float time = 0;
            bool playing = false;
        } last[2];
        // Adding 0.5 rounds to the nearest whole frame instead of cutting off. The loop includes
        // both ends, so it looks one time more than this count.
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int f = 0; f <= frames; ++f) {
            const double now = f * kFrame;
            for (auto& [at, name] : messages)
                if (name && at <= now + 1e-9) {
                    // Each message goes out at the first frame that reaches its time, and its name
                    // is then nulled so that it is sent only once. The tiny margin keeps rounding
                    // in f * kFrame from delaying it by a frame.
                    controller->gameObject()->SendMessage(name);
                    name = nullptr;
                }
            // Runs after the messages of the frame, so a switch flipped here takes effect only
            // after a message sent at the same time.
            if (eachFrame) eachFrame(now);
            const eng::AudioSource* sources[2] = {controller->audio.Get(), controller->gunAudio2.Get()};
            for (int s = 0; s < 2; ++s) {
                // Members without a second source leave gunAudio2 empty, so slot 1 stays silent
                // for them.
                if (!sources[s]) continue;
                const bool playing = sources[s]->isPlaying();
                const eng::AudioClip* clip = sources[s]->clip.get();
                const float time = sources[s]->time();
                // A start shows in one of three ways: the source was silent before, it holds
                // another clip, or its position jumped back. The last catches the same clip
                // restarted while it was still playing.
                const bool started =
                    playing && (!last[s].playing || clip != last[s].clip || time < last[s].time);
                if (started) heard.push_back({now, clip->name(), s});
                last[s] = {clip, time, playing};
            }
            // Time advances only after the look, so a clip started directly by a message is
            // recorded at that message's time.
            eng::Engine::Frame(kFrame);
        }
        return heard;
    }

    WeaponSoundController* controller = nullptr;
};

TEST_F(WeaponSoundControllerTest, EveryMemberSoundsItsShotAndReloadChainOnTime) {
    using M = std::vector<std::pair<double, const char*>>;
    const M reload = {{0.0, "ClipSound"}};
    // Expected times count from the start of listening, not from the previous step: the M4's 0.25
    // and 0.85 mean that the bolt follows the magazine by 0.6 s.
    const struct {
        const char* type;
        M messages;
        std::vector<Heard> expected;
    } cases[] = {
        {"AK47SoundController1", reload, {{0, "clipout", 0}, {1.6, "clipin", 0}}},
        {"An94SoundController", reload, {{0, "clipout", 0}, {0.9, "clipin", 0}}},
        {"AnacondaSoundController", reload, {{0, "clipout", 0}, {0.9, "clipin", 0}}},
        {"As50gSoundController", reload, {{0, "clipout", 0}, {1.9, "clipin", 0}}},
        {"Balrog1SoundController", reload, {{0, "clipout", 0}, {1.1, "clipin", 0}}},
        {"SfgunSoundController", reload, {{0, "clipout", 0}, {1.5, "clipin", 0}}},
        {"M249SoundController", reload, {{0, "clipout", 0}, {1.6, "clipin", 0}}},
        {"M4SoundController", reload, {{0, "clipout", 0}, {0.25, "clipin", 0}, {0.85, "boltpull", 0}}},
        {"Hk23SoundController", reload, {{0, "clipout", 0}, {1.1, "clipin", 0}, {2.2, "clipin2", 0}}},
        {"QbarrelSoundController", reload, {{0, "clipout", 0}, {0.8, "clipin", 0}, {2.3, "clipin2", 0}}},
        {"Mg3SoundController",
         reload,
         {{0, "clipout", 0}, {1.0, "clipin", 0}, {2.2, "clipin2", 0}, {3.7, "clipin3", 0}}},
        {"M60gSoundController",
         reload,
         {{0, "clipout", 0},
          {1.0, "clipin", 0},
          {2.0, "clipin2", 0},
          {2.5, "clipin3", 0},
          {3.0, "clipin4", 0}}},
        {"Spas12ex2SoundController", reload, {{0, "clipout", 0}, {1.5, "clipin", 0}}},
        {"Spas12ex2SoundController",
         {{0.0, "ShootSound"}, {1.0, "InsertshellSound"}},
         {{0, "Shoot", 0}, {0.5, "boltpull", 0}, {1.0, "clipin", 0}}},
        {"Awp1BLTSoundController",
         reload,
         {{0, "clipout", 0}, {1.0, "clipin", 0}, {1.5, "boltpullback", 0}, {2.0, "boltpullforward", 0}}},
        {"Awp1BLTSoundController",
         {{0.0, "ShootSound"}},
         {{0, "Shoot", 1}, {0.6, "boltpullback", 0}, {1.1, "boltpullforward", 0}}},
        {"Trg42SoundController", reload, {{0, "clipout", 0}, {1.4, "clipin", 0}, {2.2, "boltpull", 0}}},
        {"Trg42SoundController", {{0.0, "ShootSound"}}, {{0, "Shoot", 1}, {0.6, "boltpull", 0}}},
        // A second reload 0.3 s into the first runs its own chain beside it.
        {"AK47SoundController1",
         {{0.0, "ClipSound"}, {0.3, "ClipSound"}},
         {{0, "clipout", 0}, {0.3, "clipout", 0}, {1.6, "clipin", 0}, {1.9, "clipin", 0}}},
        // Names a member lacks are ignored; the bolt-action draw plays nothing.
        {"AK47SoundController1",
         {{0.0, "InsertshellSound"}, {0.2, "ShootEmptySound"}, {0.4, "BoltpullSound"}},
         {{0.4, "boltpull", 0}}},
        {"Awp1BLTSoundController", {{0.0, "BoltpullSound"}}, {}},
        {"KnifeSoundController",
         {{0.0, "ShootEmptySound"}, {0.2, "BoltpullSound"}, {0.4, "ClipSound"}},
         {{0, "shootEmpty", 0}, {0.2, "boltpull", 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Each case starts from an empty engine, so a chain still running on the previous model
        // cannot reach into this one.
        eng::Engine::Reset();
        ASSERT_NE(Model(c.type), nullptr);
        eng::Engine::Frame(kFrame);  // the model wakes and settles
        // 4.5 s runs past the latest expected start, at 3.7 s, so an extra step at the end of a
        // chain would show up too.
        EXPECT_EQ(Listen(c.messages, 4.5), c.expected);
    }
}

TEST_F(WeaponSoundControllerTest, SourcesAreMadeOnWakeHoldingTheShot) {
    const struct {
        const char* type;
        // The clip that the first source must hold after waking: the empty swing for the knife,
        // the shot for the others.
        const char* wakeClip;
        bool second;
    } cases[] = {{"M4SoundController", "Shoot", false},
                 {"Trg42SoundController", "Shoot", true},
                 {"Awp1BLTSoundController", "Shoot", true},
                 {"KnifeSoundController", "shootEmpty", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        eng::GameObject* model = eng::GameObject::Create("Model");
        model->SetActive(false);  // wakes when activated, with its clips set
        auto* wsc =
            dynamic_cast<WeaponSoundController*>(model->AddComponent(*eng::ComponentRegistry::Find(c.type)));
        ASSERT_NE(wsc, nullptr);
        // Both clips are set for every type, so that the clip found on the source shows which one
        // the controller chose.
        wsc->Shoot = eng::AudioClip::Create("Shoot", 0.1);
        wsc->shootEmpty = eng::AudioClip::Create("shootEmpty", 0.1);
        model->SetActive(true);
        eng::Engine::Frame(kFrame);
        ASSERT_TRUE(wsc->audio);
        EXPECT_EQ(wsc->audio->clip->name(), c.wakeClip);
        EXPECT_EQ(static_cast<bool>(wsc->gunAudio2), c.second);
        for (const eng::AudioSource* s : model->GetComponents<eng::AudioSource>()) {
            // The second source, where there is one, must hold the shot; any other source is
            // compared with the first source's clip, checked above.
            EXPECT_EQ(s->clip, c.second && s == wsc->gunAudio2.Get() ? wsc->Shoot : wsc->audio->clip);
            EXPECT_FALSE(s->loop);
            EXPECT_FALSE(s->isPlaying()) << "nothing plays on wake";
            EXPECT_EQ(s->volume, 1.0f);
            EXPECT_EQ(s->CurrentParams().spatialBlend, 0.0f) << "heard in the player's own ears";
        }
        // An exact count, so a source added by mistake fails even though it passed the checks in
        // the loop.
        EXPECT_EQ(model->GetComponents<eng::AudioSource>().size(), c.second ? 2u : 1u);
    }
}

TEST_F(WeaponSoundControllerTest, TheSoundSwitchEndsAChain) {
    Model("M60gSoundController");
    eng::Engine::Frame(kFrame);
    // Must be off before listening starts, because the per-frame callback runs after the message
    // at time 0 has been sent.
    GameR::bSound = false;
    // Off at the start: nothing plays, and turning the switch on 0.5 s later revives nothing.
    EXPECT_EQ(Listen({{0.0, "ClipSound"}}, 3.5, [](double t) { GameR::bSound = t >= 0.5; }),
              std::vector<Heard>{});
    // Off in the middle: the chain stops at the step that finds it off.
    const std::vector<Heard> heard =
        Listen({{0.0, "ClipSound"}}, 3.5, [](double t) { GameR::bSound = t < 1.5; });
    EXPECT_EQ(heard, (std::vector<Heard>{{0, "clipout", 0}, {1.0, "clipin", 0}}));
}

TEST_F(WeaponSoundControllerTest, AShotDuringAReloadIsCutOnOneSourceAndRingsOnTheSecond) {
    Model("AK47SoundController1");
    eng::Engine::Frame(kFrame);
    // One second long, so a shot at 1.2 s would last until 2.2 s and still be playing when the
    // magazine sound starts at 1.6 s on the same source.
    controller->Shoot = eng::AudioClip::Create("Shoot", 1.0);
    std::vector<Heard> heard = Listen({{0.0, "ClipSound"}, {1.2, "ShootSound"}}, 1.7);
    EXPECT_EQ(heard, (std::vector<Heard>{{0, "clipout", 0}, {1.2, "Shoot", 0}, {1.6, "clipin", 0}}));

    eng::Engine::Reset();
    Model("Trg42SoundController");
    eng::Engine::Frame(kFrame);
    controller->Shoot = eng::AudioClip::Create("Shoot", 1.0);
    // The second source took its clip on waking, so the longer one has to be handed to it as well.
    controller->gunAudio2->clip = controller->Shoot;
    heard = Listen({{0.0, "ClipSound"}, {1.2, "ShootSound"}}, 2.0, [this](double t) {
        // Looks just after the magazine sound at 1.4 s, when a shared source would already have
        // dropped the shot.
        if (t > 1.45 && t < 1.5) {
            EXPECT_TRUE(controller->gunAudio2->isPlaying()) << "the shot rings on";
        }
    });
    // The bolt at 1.8 s belongs to the shot, 0.6 s after 1.2 s. The reload's own bolt would come
    // at 2.2 s, after listening has ended.
    EXPECT_EQ(heard, (std::vector<Heard>{
                         {0, "clipout", 0}, {1.2, "Shoot", 1}, {1.4, "clipin", 0}, {1.8, "boltpull", 0}}));
}

TEST_F(WeaponSoundControllerTest, TheKnifePicksOneOfItsSwingsAndAnEmptyListPlaysNothing) {
    Model("KnifeSoundController");
    eng::Engine::Frame(kFrame);
    // The largest possible random value must still give a valid index, here 1 in a list of two.
    eng::Random::SetSource([] { return 0xFFFFFFFFu; });  // the last clip of a list
    // 0.2 s outlasts the 0.1 s swing, so nothing is left playing to be reported as a start by the
    // next call.
    EXPECT_EQ(Listen({{0.0, "ShootSound"}}, 0.2), (std::vector<Heard>{{0, "swing1", 0}}));
    eng::Random::SetSource([] { return 0u; });
    EXPECT_EQ(Listen({{0.0, "ShootSound"}}, 0.2), (std::vector<Heard>{{0, "swing0", 0}}));
    controller->shoot.clear();
    EXPECT_EQ(Listen({{0.0, "ShootSound"}}, 0.2), std::vector<Heard>{});
}

TEST_F(WeaponSoundControllerTest, TheMachineGunSpinsDownOncePerBurst) {
    Model("M249SoundController");
    // The spin-down depends on this clip name, so the default "Shoot" would not do. It is set
    // before the frame in which the controller wakes.
    controller->Shoot = eng::AudioClip::Create("m134-2", 0.1);
    eng::Engine::Frame(kFrame);
    auto* gun = static_cast<M249SoundController*>(controller);
    // The message at 0.4 s finds the spin-down as the latest sound and stays silent; the new shot
    // at 0.6 s makes the one at 0.8 s sound again.
    const std::vector<Heard> heard = Listen({{0.0, "ShootSound"},
                                             {0.2, "SpinUpDown"},
                                             {0.4, "SpinUpDown"},
                                             {0.6, "ShootSound"},
                                             {0.8, "SpinUpDown"}},
                                            1.0);
    EXPECT_EQ(heard, (std::vector<Heard>{
                         {0, "m134-2", 0}, {0.2, "spindown", 0}, {0.6, "m134-2", 0}, {0.8, "spindown", 0}}));
    EXPECT_TRUE(M249SoundController::hasSpinDown);
    // The delayed call is still pending at this point, shortly after the last spin-down at 0.8 s.
    EXPECT_TRUE(gun->IsInvoking("SpinDownOver"));

    // After another sound the spin-down has nothing to follow; the flag is set all the same.
    gun->ShootSound();
    // Called directly with no frame in between, so the reload sound has replaced the shot before
    // Listen looks for the first time and only "clipout" is reported.
    gun->ClipSound();
    EXPECT_EQ(Listen({{0.0, "SpinUpDown"}}, 0.05), (std::vector<Heard>{{0, "clipout", 0}}));
    EXPECT_TRUE(M249SoundController::hasSpinDown);
}

}  // namespace
