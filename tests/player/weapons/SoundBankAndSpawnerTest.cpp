// The mission sound bank's operations the weapons use, and the effect spawner's rate limits.

#include "WeaponTestSupport.h"
#include "audio_effects/EffectsManagerR.h"
#include "audio_effects/GameSoundResPlayR.h"
#include "core/GamePlayR.h"
#include "core/GameR.h"
#include "core/GameResR.h"
#include "engine/audio/AudioSource.h"

namespace weapontest {
namespace {

// Checks which clips the sound bank plays and when it refuses to, and how often the effects
// manager spawns each effect. The bank tests build a GameSoundResPlayR from short clips made in
// code and read back the clip and play state of its sources. The spawner test loads real impact
// templates and counts the root objects that appear in the scene. Both depend on Run to advance
// the clock, so the clip lengths and the waits between calls have to be changed together.
class BankTest : public WeaponTest {
protected:
    GameSoundResPlayR& Bank() {
        eng::GameObject* games = eng::GameObject::Create("Games");
        GameSoundResPlayR* bank = games->AddComponent<GameSoundResPlayR>();
        for (int i = 0; i < 4; ++i)
            bank->footStepClips.push_back(eng::AudioClip::Create("step" + std::to_string(i), 0.05));
        bank->switchSlight = eng::AudioClip::Create("switch", 0.05);
        // Longest of the clips, so a second DryFire straight after the first finds the source
        // still busy.
        bank->dryFire = eng::AudioClip::Create("dry", 0.2);
        return *bank;
    }
};

TEST_F(BankTest, FootstepsWalkTheFirstFourClipsBackAndForth) {
    GameSoundResPlayR& bank = Bank();
    std::vector<std::string> played;
    // Seven steps make one full trip, 0 1 2 3 2 1 0, which shows that the end clip is not repeated
    // at the turn.
    for (int i = 0; i < 7; ++i) {
        bank.footStep();
        played.push_back(bank.footStepAudio->clip->name());
        Run(0.1f);  // the step ends before the next
    }
    EXPECT_EQ(played,
              (std::vector<std::string>{"step0", "step1", "step2", "step3", "step2", "step1", "step0"}));
}

TEST_F(BankTest, BusySourcesSkipAndTheSoundSwitchSilencesEverything) {
    GameSoundResPlayR& bank = Bank();
    bank.DryFire();
    ASSERT_TRUE(bank.commonAudio->isPlaying());
    // A null clip marks the source: an accepted DryFire would assign a clip again, a skipped one
    // leaves null.
    bank.commonAudio->clip = nullptr;
    bank.DryFire();
    EXPECT_EQ(bank.commonAudio->clip, nullptr) << "skipped while busy";
    bank.SwitchShotSound();
    EXPECT_EQ(bank.commonAudio->clip, bank.switchSlight) << "the scope switch always restarts";
    // Outlasts the 0.05 s switch clip, so a source found playing below could not be left over from
    // it.
    Run(0.3f);
    GameR::bSound = false;
    bank.DryFire();
    bank.footStep();
    EXPECT_FALSE(bank.commonAudio->isPlaying());
    EXPECT_FALSE(bank.footStepAudio->isPlaying());
    // The switch is static and would otherwise mute the tests that run after this one.
    GameR::bSound = true;
}

TEST_F(WeaponTest, TheSpawnerLimitsEachEffectKindToOnePerFifthOfASecond) {
    eng::GameObject* games = eng::GameObject::Create("Games");
    auto* res = games->AddComponent<GameResR>();
    res->hitWallEffect = eng::LoadTemplate("templates/ImpactBrick.json");
    res->bloodOutEffectRed = eng::LoadTemplate("templates/ImpactBlood.json");
    res->bloodOutEffectGreen = eng::LoadTemplate("templates/ImpactSand.json");
    GamePlayR::gameRes = res;
    EffectsManagerR* effects = games->AddComponent<EffectsManagerR>();
    Run(0.5f);
    auto count = [](const char* name) {
        int n = 0;
        for (eng::GameObject* o : eng::SceneManager::RootObjects()) n += o->name == name ? 1 : 0;
        return n;
    };
    effects->PlayHitWallEffect({0.0f, 1.0f, 2.0f});
    Run(0.1f);
    effects->PlayBloodOutEffect({0.0f, 1.0f, 2.0f});
    effects->PlayHitWallEffect({0.0f, 1.0f, 2.0f});
    EXPECT_EQ(count("ImpactBrick"), 1);
    EXPECT_EQ(count("ImpactBlood"), 1) << "the blood has its own clock";
    // The wall effect was last spawned 0.25 s ago, past the 0.2 s limit. The refused call came
    // 0.15 s ago, so this also shows that a refusal does not restart the clock.
    Run(0.15f);
    effects->PlayHitWallEffect({0.0f, 1.0f, 2.0f});
    EXPECT_EQ(count("ImpactBrick"), 2);
    GameR::modeManager->curMode = GameMode::ZombieMode;
    Run(0.25f);
    effects->PlayBloodOutEffect({0.0f, 1.0f, 2.0f});
    EXPECT_EQ(count("ImpactSand"), 1) << "green blood in the zombie mode";
}

}  // namespace
}  // namespace weapontest
