// The scenery's effects and a busy wave's sound: the cost of spawning one copy of each effect
// template (a blast also places and plays its parts), and one 60 Hz frame of a scene in which two
// dozen enemies fire, the mission bank cries and counts, and impacts sound at their points — with the
// voices in use reported beside the time.

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "audio_effects/Blast.h"
#include "audio_effects/GameSoundResPlayR.h"
#include "core/GameR.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

void Boot() {
    eng::SetLogToStderr(false);
    RegisterGame();
    eng::SetDataDir(GAME_DATA_DIR);
    eng::Engine::Reset();
    GameR::bSound = true;
}

constexpr std::array<const char*, 6> kEffects = {"HitWall",        "BloodOutRed",        "BloodOutGreen",
                                                 "PlayerBloodOut", "ZombieDieExplosion", "Explosion"};

/// One copy of effect template `range(0)` at a point; the copies are cleared outside the timing.
void BM_SpawnEffect(benchmark::State& state) {
    Boot();
    const std::string name = kEffects[static_cast<size_t>(state.range(0))];
    const eng::TemplateRef effect = eng::LoadTemplate("templates/effects/" + name + ".json");
    if (!effect) {
        state.SkipWithError(("no template " + name).c_str());
        return;
    }
    state.SetLabel(name);
    const bool blast = name == "Explosion";
    int made = 0;
    for (auto _ : state) {
        const glm::vec3 at(static_cast<float>(made % 20), 0.0f, 5.0f);
        eng::GameObject* copy =
            blast ? blast::SpawnEffect(effect, at, glm::quat(1, 0, 0, 0), 0.4f, 0.45f, "bench")
                  : eng::Instantiate(effect, at, glm::quat(1, 0, 0, 0));
        benchmark::DoNotOptimize(copy);
        if (++made % 64 == 0) {
            state.PauseTiming();
            for (eng::GameObject* o : eng::SceneManager::RootObjects()) eng::Destroy(o);
            eng::Engine::Frame(kFrame);
            state.ResumeTiming();
        }
    }
    eng::Engine::Reset();
}
BENCHMARK(BM_SpawnEffect)->DenseRange(0, static_cast<int>(kEffects.size()) - 1);

/// A frame of a busy wave: `range(0)` enemies, each a positional source firing a shot clip every
/// 0.1 s; the bank's cries, praise and footsteps; two impact one-shots a frame.
void BM_BusyWaveSoundFrame(benchmark::State& state) {
    Boot();
    const int enemies = static_cast<int>(state.range(0));
    const eng::AudioClipPtr shot = eng::AudioClip::Load("sounds/enemies/enemy_m4_shoot1.wav");
    const eng::AudioClipPtr impact = eng::AudioClip::Load("sounds/impact_default1.wav");
    eng::GameObject* games = eng::GameObject::Create("Games");
    auto* bank = games->AddComponent<GameSoundResPlayR>();
    bank->hit = {eng::AudioClip::Load("sounds/voices/gangster_hit1.wav")};
    bank->die = {eng::AudioClip::Load("sounds/voices/gangster_die1.wav")};
    bank->nices = {eng::AudioClip::Load("sounds/voices/nice1.wav")};
    for (int k = 1; k <= 2; ++k)
        bank->footStepClips.push_back(
            eng::AudioClip::Load("sounds/player_step_dirt" + std::to_string(k) + ".wav"));
    bank->footStepClips.push_back(eng::AudioClip::Load("sounds/player_step_wood1.wav"));
    bank->footStepClips.push_back(eng::AudioClip::Load("sounds/player_step_metal1.wav"));
    std::vector<eng::AudioSource*> guns;
    for (int i = 0; i < enemies; ++i) {
        eng::GameObject* e = eng::GameObject::Create("Enemy");
        e->transform()->SetPosition(
            {static_cast<float>(i % 6) * 4.0f, 0.0f, 10.0f + static_cast<float>(i / 6) * 4.0f});
        auto* s = e->AddComponent<eng::AudioSource>();
        s->playOnAwake = false;
        s->spatialBlend = 1.0f;
        s->clip = shot;
        guns.push_back(s);
    }
    eng::Engine::Frame(kFrame);
    long frame = 0;
    size_t voicesPlaying = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < guns.size(); ++i)
            if ((frame + static_cast<long>(i)) % 6 == 0) guns[i]->Play();  // ten shots a second each
        if (frame % 20 == 0) bank->PlayHit();
        if (frame % 45 == 0) bank->PlayGDie();
        if (frame % 60 == 0) bank->PlayNiceSound();
        bank->footStep();
        for (int k = 0; k < 2; ++k)
            eng::AudioSource::PlayClipAtPoint(impact, {static_cast<float>(frame % 30), 0.0f, 8.0f}, 0.75f);
        eng::Engine::Frame(kFrame);
        ++frame;
        if (frame % 60 == 0) {
            state.PauseTiming();
            voicesPlaying = 0;
            for (eng::GameObject* o : eng::SceneManager::RootObjects())
                for (const eng::AudioSource* s : o->GetComponentsInChildren<eng::AudioSource>())
                    voicesPlaying += s->isPlaying() ? 1 : 0;
            state.ResumeTiming();
        }
    }
    state.counters["voices_playing"] = static_cast<double>(voicesPlaying);
    state.counters["device_voices"] = static_cast<double>(eng::AudioSystem::Device().VoiceCount());
    eng::Engine::Reset();
}
BENCHMARK(BM_BusyWaveSoundFrame)->Arg(0)->Arg(8)->Arg(24)->Unit(benchmark::kMicrosecond);

}  // namespace
