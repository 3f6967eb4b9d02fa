// Draw calls per frame of the busiest zombie mission picture: map1 in the zombie mode with the HUD,
// drawn by the OpenGL renderer (1280 x 720, into a hidden context) while a wave of the largest size
// (5 zombies) is alive and the player-side driver turns to them and fires. The seed is chosen so the
// first wave has that size. Counted by the renderer itself (its draw calls of the last frame), over
// 10 s of play from the wave's arrival:
//   draw_calls_max / draw_calls_mean   per frame
//   zombies                            zombies alive at the frame with the most draw calls
// Target: under 100. Needs a display (Xvfb will do); without one the benchmark reports an error.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/runner/RunnerCore.h"
#include "core/GameR.h"
#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlHiddenContext.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/Scene.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kLargestWave = 5;
constexpr int kLevel = 19;  // the level with the most zombies, so no wave is cut short by the count
constexpr int kMeasuredFrames = 600;

int LiveZombies() { return static_cast<int>(eng::GameObject::FindGameObjectsWithTag("Zombie").size()); }

struct Mission {
    RunnerOptions options;
    std::unique_ptr<RunnerCore> core;
    RunOutcome outcome;

    /// map1 in the zombie mode with seed `seed`, stepped until its first wave is out; true with the
    /// wave's size in `wave`.
    bool Enter(uint32_t seed, int& wave) {
        options.headless = true;
        options.scene = "map1";
        options.mode = GameMode::ZombieMode;
        options.level = kLevel;
        options.memoryStore = true;
        options.autoplay = 1;
        options.seed = seed;
        core = std::make_unique<RunnerCore>(options);
        const auto installGl = [](RunOutcome& out) {
            auto gl = std::make_unique<eng::GlRenderer>();
            if (!gl->Init(out.message)) return false;
            eng::RenderSystem::Install(std::move(gl));
            return true;
        };
        if (!core->Boot(outcome, installGl)) return false;
        for (int i = 0; i < 600; ++i) {
            if (!core->Step(kFrame, outcome)) return false;
            if (eng::SceneManager::ActiveSceneName() == "map1" && GameR::gameState() == GameState::GAMEPLAY &&
                (wave = LiveZombies()) > 0)
                return true;
        }
        return false;
    }
    ~Mission() {
        if (core) core->Finish(outcome);
        eng::Engine::Reset();
    }
};

void BM_ZombieWaveDrawCalls(benchmark::State& state) {
    eng::SetLogEnabled(false);
    eng::GlHiddenContext context;
    std::string error;
    eng::Screen::SetSize(1280, 720);
    if (!context.Create(1280, 720, error)) {
        state.SkipWithError(("no GL context: " + error).c_str());
        eng::SetLogEnabled(true);
        return;
    }
    std::unique_ptr<Mission> mission;
    uint32_t seed = 1;
    for (; seed <= 60; ++seed) {
        mission = std::make_unique<Mission>();
        int wave = 0;
        if (mission->Enter(seed, wave) && wave == kLargestWave) break;
        mission.reset();
    }
    if (!mission) {
        state.SkipWithError("no seed gave a first wave of the largest size");
        eng::SetLogEnabled(true);
        return;
    }
    int most = 0, zombiesAtMost = 0;
    double sum = 0;
    int frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < kMeasuredFrames; ++i) {
            mission->core->Step(kFrame, mission->outcome);
            const int calls = eng::RenderSystem::Active()->lastFrameDrawCalls();
            sum += calls;
            ++frames;
            if (calls > most) {
                most = calls;
                zombiesAtMost = LiveZombies();
            }
        }
    }
    state.counters["draw_calls_max"] = most;
    state.counters["draw_calls_mean"] = frames ? sum / frames : 0;
    state.counters["zombies"] = zombiesAtMost;
    state.counters["seed"] = seed;
    mission.reset();
    eng::SetLogEnabled(true);
}
BENCHMARK(BM_ZombieWaveDrawCalls)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
