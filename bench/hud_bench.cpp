// The mission HUD in map 1, booted through the runner core with the GL renderer:
//  - BM_HudDrawGl: building and submitting the 2D draw list of the HUD in play (readouts, buttons,
//    touch controls, crosshair) with the 3D cameras off, on the main thread; the draw calls per frame;
//    BM_HudDrawList the building of the draw list alone.
//  - BM_HudLogic: one frame of the overlay's own components (HUD, notices, pause, result) with
//    every readout live (the fire button held refreshes them each frame), a decoy cooling down and
//    exhausted stock blinking; physics and drawing left out.
//  - BM_EmptyFrameGl: the same GL frame with nothing at all to draw, for the GL path's own share.
// Frames are finished (glFinish) outside the timing.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "app/runner/RunnerCore.h"
#include "core/GameR.h"
#include "core/PropManagerR.h"
#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlHiddenContext.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/UIDrawListBuilder.h"
#include "player/FireBtnClick.h"
#include "screens/PlayUI.h"

namespace {

bool EnterMap1(RunnerCore& core, std::string& error) {
    RunOutcome outcome;
    const auto installGl = [](RunOutcome& out) {
        auto gl = std::make_unique<eng::GlRenderer>();
        if (!gl->Init(out.message)) return false;
        gl->SetFramesReadBack(false);  // as the window game draws: straight to the window
        eng::RenderSystem::Install(std::move(gl));
        return true;
    };
    if (!core.Boot(outcome, installGl)) return error = outcome.message, false;
    for (int i = 0; i < 120; ++i)
        if (!core.Step(1.0 / 60.0, outcome)) return error = outcome.message, false;
    if (eng::SceneManager::ActiveSceneName() != "map1") return error = "map1 did not start", false;
    return PlayUI::playUIScript || (error = "no HUD in map1", false);
}

/// Every readout and timer of the HUD busy: fire held, a decoy cooling down, no medkits left.
void BusyHud() {
    FireBtnClick::bPressedFireBtn = true;
    PlayUI::playUIScript->eggStartCoolTime = eng::Time::time();
    if (GameR::propManager && GameR::propManager->getMedical()) GameR::propManager->getMedical()->count = 0;
}

struct Map1 {
    eng::GlHiddenContext context;
    RunnerOptions options;
    std::unique_ptr<RunnerCore> core;
    bool ok = false;

    explicit Map1(benchmark::State& state) {
        eng::SetLogEnabled(false);
        options.headless = true;
        options.scene = "map1";
        options.mode = 8;  // a level mission: the timed rows show
        options.level = 1;
        options.memoryStore = true;
        core = std::make_unique<RunnerCore>(options);
        std::string error;
        eng::Screen::SetSize(1280, 720);
        ok = context.Create(1280, 720, error) && EnterMap1(*core, error);
        if (!ok) state.SkipWithError(("no GL scene: " + error).c_str());
    }
    ~Map1() {
        RunOutcome outcome;
        core->Finish(outcome);
        eng::Engine::Reset();
        eng::SetLogEnabled(true);
    }
};

/// `grouped` false: the draw list in its plain order, items of one texture not put together.
void HudDrawGl(benchmark::State& state, bool grouped) {
    Map1 map(state);
    if (!map.ok) return;
    if (!grouped) eng::RenderSystem::SetUiSource([] { return eng::UIDrawListBuilder::Build(false); });
    for (eng::Camera* camera : eng::Camera::allCameras()) camera->enabled = false;
    BusyHud();
    eng::Engine::Frame(1.0 / 60.0);
    auto* gl = dynamic_cast<eng::GlRenderer*>(eng::RenderSystem::Active());
    gl->Render(eng::RenderSystem::BuildFrame());  // glyph and texture uploads outside the timing
    glFinish();
    for (auto _ : state) {
        gl->Render(eng::RenderSystem::BuildFrame());
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    state.counters["drawCalls"] = gl->lastFrameDrawCalls();
}
void BM_HudDrawGl(benchmark::State& state) { HudDrawGl(state, true); }
void BM_HudDrawGlUngrouped(benchmark::State& state) { HudDrawGl(state, false); }
BENCHMARK(BM_HudDrawGl)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudDrawGlUngrouped)->Unit(benchmark::kMicrosecond);

// The same frame with nothing to draw: the GL path's own cost per frame, which the HUD's adds to.
void BM_EmptyFrameGl(benchmark::State& state) {
    Map1 map(state);
    if (!map.ok) return;
    for (eng::GameObject* root : eng::SceneManager::RootObjects()) root->SetActive(false);
    eng::Engine::Frame(1.0 / 60.0);
    auto* gl = dynamic_cast<eng::GlRenderer*>(eng::RenderSystem::Active());
    gl->Render(eng::RenderSystem::BuildFrame());
    glFinish();
    for (auto _ : state) {
        gl->Render(eng::RenderSystem::BuildFrame());
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    state.counters["drawCalls"] = gl->lastFrameDrawCalls();
}
BENCHMARK(BM_EmptyFrameGl)->Unit(benchmark::kMicrosecond);

void BM_HudDrawList(benchmark::State& state) {
    Map1 map(state);
    if (!map.ok) return;
    BusyHud();
    eng::Engine::Frame(1.0 / 60.0);
    size_t items = 0;
    for (auto _ : state) {
        eng::UIDrawList list = eng::UIDrawListBuilder::Build();
        items = list.items.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_HudDrawList)->Unit(benchmark::kMicrosecond);

void BM_HudLogic(benchmark::State& state) {
    Map1 map(state);
    if (!map.ok) return;
    // Only the overlay runs: every other root object is switched off, and so is the rest of the
    // mission root (the player and the mode managers).
    for (eng::GameObject* root : eng::SceneManager::RootObjects())
        if (root->name != "GamePlay") root->SetActive(false);
    eng::GameObject* gameplay = eng::GameObject::FindWithTag("GamePlay");
    for (size_t i = 0; i < gameplay->transform()->childCount(); ++i) {
        eng::GameObject* child = gameplay->transform()->GetChild(i)->gameObject();
        if (child->name != "HUD") child->SetActive(false);
    }
    eng::Engine::SetPhysicsStepHook([](float) {});
    eng::Engine::SetRenderHook([] {});
    BusyHud();
    const bool live = PlayUI::playUIScript->isActiveAndEnabled();
    for (auto _ : state) {
        FireBtnClick::bPressedFireBtn = true;
        eng::Engine::Frame(1.0 / 60.0);
    }
    if (!live) state.SkipWithError("the HUD is not running");
    eng::Engine::SetPhysicsStepHook({});
    eng::Engine::SetRenderHook({});
}
BENCHMARK(BM_HudLogic)->Unit(benchmark::kMicrosecond);

}  // namespace
