// Cold start of the headless runner: engine reset, registration, build list, the menu scene's
// start-up (catalogues from XML, profile from the store) and the first frame, up to the MENU state.

#include <benchmark/benchmark.h>

#include "app/headless/HeadlessRunner.h"
#include "core/GameR.h"
#include "engine/log/Log.h"

static void BM_RunnerColdStartToMenu(benchmark::State& state) {
    eng::SetLogEnabled(false);
    RunnerOptions options;
    options.headless = true;
    options.memoryStore = true;
    options.frames = 1;
    for (auto _ : state) {
        const RunSummary summary = HeadlessRunner(options).Run();
        if (summary.gameState != GameState::MENU) state.SkipWithError("the runner did not reach the menu");
        benchmark::DoNotOptimize(summary.frames);
    }
    eng::SetLogEnabled(true);
}
BENCHMARK(BM_RunnerColdStartToMenu)->Unit(benchmark::kMillisecond);

static void BM_RunnerMissionStart(benchmark::State& state) {
    eng::SetLogEnabled(false);
    RunnerOptions options;
    options.headless = true;
    options.memoryStore = true;
    options.scene = "map1";
    options.frames = 12;  // menu, load, 0.1 s hold, activation, mission start
    for (auto _ : state) {
        const RunSummary summary = HeadlessRunner(options).Run();
        if (summary.gameState != GameState::GAMEPLAY) state.SkipWithError("the mission did not start");
    }
    eng::SetLogEnabled(true);
}
BENCHMARK(BM_RunnerMissionStart)->Unit(benchmark::kMillisecond);
