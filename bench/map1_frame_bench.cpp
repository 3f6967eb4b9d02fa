// A scripted walk-and-shoot run on "map1" with the OpenGL renderer (1280 x 720, into a hidden
// context): CPU time per frame split into game logic, physics and rendering, and draw calls per frame.
// Needs a display (Xvfb will do); without one the benchmark reports an error and measures nothing.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/runner/RunnerCore.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/physics/components/PhysicsScene.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlHiddenContext.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/Scene.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

struct Split {
    double physics = 0;
    double render = 0;
};

/// Boots through the runner core with the GL renderer in place of the null one, loads map1 as the
/// runner does for --scene and waits until the weapon is ready.
bool EnterMap1(RunnerCore& core, std::string& error) {
    RunOutcome outcome;
    const auto installGl = [](RunOutcome& out) {
        auto gl = std::make_unique<eng::GlRenderer>();
        if (!gl->Init(out.message)) return false;
        eng::RenderSystem::Install(std::move(gl));
        return true;
    };
    if (!core.Boot(outcome, installGl)) return error = outcome.message, false;
    for (int i = 0; i < 240; ++i)
        if (!core.Step(1.0 / 60.0, outcome)) return error = outcome.message, false;
    return eng::SceneManager::ActiveSceneName() == "map1" || (error = "map1 did not start", false);
}

void BM_Map1WalkAndShoot(benchmark::State& state) {
    eng::SetLogEnabled(false);
    eng::GlHiddenContext context;
    RunnerOptions options;
    options.headless = true;
    options.scene = "map1";
    options.memoryStore = true;
    RunnerCore core(options);
    std::string error;
    eng::Screen::SetSize(1280, 720);
    if (!context.Create(1280, 720, error) || !EnterMap1(core, error)) {
        state.SkipWithError(("no GL scene: " + error).c_str());
        eng::SetLogEnabled(true);
        return;
    }
    Split split;
    eng::Engine::SetPhysicsStepHook([&split](float dt) {
        const auto t = Clock::now();
        eng::PhysicsScene::Get().Step(dt);
        split.physics += Seconds(t);
    });
    eng::Engine::SetRenderHook([&split] {
        const auto t = Clock::now();
        eng::RenderSystem::RenderNow();
        split.render += Seconds(t);
    });
    // Stick held forward and the fire button held: the player walks and fires as the weapon allows.
    eng::Input::state().TouchDown(0, {200, 200});
    eng::Engine::Frame(1.0 / 60.0);
    eng::Input::state().TouchMove(0, {200, 330});
    eng::Input::state().TouchDown(1, {1104, 195});
    double total = 0;
    int64_t frames = 0, drawCalls = 0;
    for (auto _ : state) {
        const auto t = Clock::now();
        eng::Engine::Frame(1.0 / 60.0);
        total += Seconds(t);
        drawCalls += eng::RenderSystem::Active()->lastFrameDrawCalls();
        ++frames;
    }
    const double n = static_cast<double>(frames);
    state.counters["logic_ms"] = (total - split.physics - split.render) / n * 1e3;
    state.counters["physics_ms"] = split.physics / n * 1e3;
    state.counters["render_ms"] = split.render / n * 1e3;
    state.counters["draw_calls"] = static_cast<double>(drawCalls) / n;
    RunOutcome outcome;
    core.Finish(outcome);
    eng::Engine::Reset();
    eng::SetLogEnabled(true);
}
BENCHMARK(BM_Map1WalkAndShoot)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
