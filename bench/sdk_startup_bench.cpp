// Cold start with the SDK's stand-in services of the desktop ("local": worker threads, the consent
// component, the analytics log, the remote values file) up to the interactive menu: engine reset,
// registration, the menu scene's start-up with the SDK's start sequence, and the first frame.
// Target: under 300 ms. The user's data folder is a temporary one, removed afterwards.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/headless/HeadlessRunner.h"
#include "core/GameR.h"
#include "engine/log/Log.h"
#include "sdk/SDKMgr.h"

static void BM_ColdStartWithTheSdkToTheMenu(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path home = fs::temp_directory_path() / ("sdk_startup_bench_" + std::to_string(getpid()));
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    eng::SetLogEnabled(false);
    RunnerOptions options;
    options.headless = false;  // the desktop's services, without a window
    options.memoryStore = true;
    options.frames = 1;
    for (auto _ : state) {
        const RunSummary summary = HeadlessRunner(options).Run();
        if (summary.gameState != GameState::MENU) state.SkipWithError("the runner did not reach the menu");
    }
    eng::SetLogEnabled(true);
    std::error_code ec;
    fs::remove_all(home, ec);
}
BENCHMARK(BM_ColdStartWithTheSdkToTheMenu)->Unit(benchmark::kMillisecond);
