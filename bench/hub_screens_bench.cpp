// The store hub's weapon tab (the menu scene's busiest screen: the tab bar, a 20-row weapon list
// under a clipping scroll panel and the weapon's details), and its mission-choice panel, drawn by the GL 2D
// path at 1280 x 720 into a hidden context: main-thread CPU time per frame to build and submit the draw list,
// and draw calls per frame. Needs a display (Xvfb will do); without one the benchmark reports an error.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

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
#include "engine/ui/UIDrawListBuilder.h"
#include "screens/StoreVesk.h"

namespace {

/// Boots the menu scene through the runner core with the GL renderer and opens the hub's weapon tab,
/// or with `levelTab` its mission-choice panel (the fades run to the end).
bool OpenHub(RunnerCore& core, eng::GlRenderer*& renderer, std::string& error, bool levelTab = false) {
    RunOutcome outcome;
    const auto installGl = [&renderer](RunOutcome& out) {
        auto gl = std::make_unique<eng::GlRenderer>();
        if (!gl->Init(out.message)) return false;
        gl->SetFramesReadBack(false);  // as the window game draws: straight to the window
        renderer = gl.get();
        eng::RenderSystem::Install(std::move(gl));
        return true;
    };
    if (!core.Boot(outcome, installGl)) return error = outcome.message, false;
    for (int i = 0; i < 30; ++i)
        if (!core.Step(1.0 / 60.0, outcome)) return error = outcome.message, false;
    StoreVesk* hub = StoreVesk::storeScript.Get();
    if (!hub) return error = "no store hub in the menu scene", false;
    hub->ShowWp();
    if (levelTab) hub->ShowLevel(false);
    for (int i = 0; i < 90; ++i)
        if (!core.Step(1.0 / 60.0, outcome)) return error = outcome.message, false;
    const int expected = levelTab ? GameState::LEVEL : GameState::WEAPON;
    return GameR::gameState() == expected || (error = "the tab did not open", false);
}

/// `widgets` false: the same frame with its widget list emptied, the renderer's own cost of a frame
/// (clearing and presenting the 1280 x 720 target), which the hub's figure is read against.
/// `grouped` false: the draw list in its plain order, items of one texture not put together.
void HubFrame(benchmark::State& state, bool widgets, bool levelTab = false, bool grouped = true) {
    eng::SetLogEnabled(false);
    eng::GlHiddenContext context;
    RunnerOptions options;
    options.headless = true;
    options.memoryStore = true;
    RunnerCore core(options);
    std::string error;
    eng::GlRenderer* renderer = nullptr;
    eng::Screen::SetSize(1280, 720);
    if (!context.Create(1280, 720, error) || !OpenHub(core, renderer, error, levelTab)) {
        state.SkipWithError(("no GL hub: " + error).c_str());
        eng::SetLogEnabled(true);
        return;
    }
    if (!grouped) eng::RenderSystem::SetUiSource([] { return eng::UIDrawListBuilder::Build(false); });
    renderer->Render(eng::RenderSystem::BuildFrame());  // glyph and texture uploads outside the timing
    glFinish();
    size_t items = 0;
    for (auto _ : state) {
        eng::RenderFrame frame = eng::RenderSystem::BuildFrame();
        items = frame.ui.items.size();
        if (!widgets) frame.ui.items.clear();
        renderer->Render(frame);
        state.PauseTiming();
        glFinish();  // the driver's own work is not the main thread's
        state.ResumeTiming();
    }
    state.counters["drawCalls"] = renderer->lastFrameDrawCalls();
    state.counters["uiItems"] = static_cast<double>(items);
    eng::SetLogEnabled(true);
}
void BM_HubWeaponTabBuildAndSubmit(benchmark::State& state) { HubFrame(state, true); }
void BM_HubFrameWithoutWidgets(benchmark::State& state) { HubFrame(state, false); }
void BM_HubLevelTabBuildAndSubmit(benchmark::State& state) { HubFrame(state, true, true); }
void BM_HubWeaponTabUngrouped(benchmark::State& state) { HubFrame(state, true, false, false); }
void BM_HubLevelTabUngrouped(benchmark::State& state) { HubFrame(state, true, true, false); }
BENCHMARK(BM_HubWeaponTabUngrouped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HubLevelTabUngrouped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HubWeaponTabBuildAndSubmit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HubFrameWithoutWidgets)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HubLevelTabBuildAndSubmit)->Unit(benchmark::kMicrosecond);

/// The part of the above that builds the frame (the widget walk and the draw list), without the GL calls.
void BM_HubWeaponTabBuildOnly(benchmark::State& state) {
    eng::SetLogEnabled(false);
    eng::GlHiddenContext context;
    RunnerOptions options;
    options.headless = true;
    options.memoryStore = true;
    RunnerCore core(options);
    std::string error;
    eng::GlRenderer* renderer = nullptr;
    eng::Screen::SetSize(1280, 720);
    if (!context.Create(1280, 720, error) || !OpenHub(core, renderer, error)) {
        state.SkipWithError(("no GL hub: " + error).c_str());
        eng::SetLogEnabled(true);
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(eng::RenderSystem::BuildFrame());
    eng::SetLogEnabled(true);
}
BENCHMARK(BM_HubWeaponTabBuildOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
