// Mission load of each map with the mode a new game starts in (the level mode, level 1), on the
// headless runner: from the hub's load request (the map chosen, the asynchronous load begun, as the
// mission button does) to the first frame of play (state GAMEPLAY in that map), frames stepped back to
// back. Included: reading and building the scene, its navigation mesh, the spawns and the mission start;
// the hold of 0.1 s of game time before activation costs only its few frames. Targets: under 100 ms,
// and under 200 ms on every map.
//   BM_MissionLoad/N           the navigation meshes a process built earlier forgotten first, so each
//                              load gets its mesh as the first load of a fresh process does (read from
//                              data/navmesh when baked, else built; bench_nav_bench times the build)
//   BM_MissionLoadAgain/N      the same map loaded again in the process (the mesh from memory)
// Counters: frames from the request to play, and the navigation polygons of the map.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/runner/RunnerCore.h"
#include "core/AsyncSceneLoad.h"
#include "core/GameR.h"
#include "core/MapManagerR.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Scene.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFrameLimit = 600;

/// Boots to the menu, asks for `scene` as the hub does and steps until play starts. The seconds from
/// the request to the end of the first frame of play; negative when play did not start.
struct Load {
    int frames = 0;
    int polygons = 0;
    bool meshFromMemory = false;
    bool meshBaked = false;
};

double LoadOnce(const std::string& scene, int map, bool coldMesh, Load& load) {
    RunnerOptions options;
    options.headless = true;
    options.memoryStore = true;
    RunnerCore core(options);
    RunOutcome outcome;
    if (!core.Boot(outcome) || !core.Step(kFrame, outcome)) return -1;
    if (coldMesh) eng::NavMesh::ClearCache();
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    if (GameR::mapManager) GameR::mapManager->SetCurMapIndex(map);
    if (!AsyncSceneLoad::Begin(scene)) return -1;
    for (load.frames = 1; load.frames <= kFrameLimit; ++load.frames) {
        if (!core.Step(kFrame, outcome)) return -1;
        if (eng::SceneManager::ActiveSceneName() == scene && GameR::gameState() == GameState::GAMEPLAY) {
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            load.polygons = eng::NavMesh::LastBuild().polygons;
            load.meshFromMemory = eng::NavMesh::LastBuild().fromCache;
            load.meshBaked = eng::NavMesh::LastBuild().baked;
            return seconds;
        }
    }
    return -1;
}

void Run(benchmark::State& state, bool coldMesh) {
    const int map = static_cast<int>(state.range(0));
    const std::string scene = "map" + std::to_string(map);
    eng::SetLogEnabled(false);
    Load load;
    if (!coldMesh && LoadOnce(scene, map, false, load) < 0) {  // the mesh this process keeps
        state.SkipWithError((scene + " did not start").c_str());
        eng::SetLogEnabled(true);
        return;
    }
    for (auto _ : state) {
        const double seconds = LoadOnce(scene, map, coldMesh, load);
        if (seconds < 0) {
            state.SkipWithError((scene + " did not start").c_str());
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["frames"] = load.frames;
    state.counters["polygons"] = load.polygons;
    state.counters["mesh_from_memory"] = load.meshFromMemory;
    state.counters["mesh_baked"] = load.meshBaked;
    eng::SetLogEnabled(true);
}

void BM_MissionLoad(benchmark::State& state) { Run(state, true); }
void BM_MissionLoadAgain(benchmark::State& state) { Run(state, false); }

}  // namespace

BENCHMARK(BM_MissionLoad)->DenseRange(1, 6)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_MissionLoadAgain)
    ->DenseRange(1, 6)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8);
