// Navigation mesh of each mission map: gathering the static colliders and building the mesh with Recast
// (what a map without a baked mesh pays at load), the same from the per-process cache (a map played
// again), and the whole scene load with the cache forgotten, which reads the mesh baked into data/.

#include <benchmark/benchmark.h>

#include <string>

#include "app/GameSetup.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Scene.h"

namespace {

/// A fresh engine with map `number` loaded (its mesh built by the load).
bool LoadMap(benchmark::State& state, int number) {
    eng::SetLogEnabled(false);
    RegisterGame();
    eng::Engine::Reset();
    if (!eng::NavMesh::Install("recast") || !eng::SceneManager::LoadBuildList() ||
        !eng::SceneManager::LoadScene("map" + std::to_string(number)) || !eng::NavMesh::HasMesh()) {
        state.SkipWithError("the map did not load with a mesh");
        return false;
    }
    return true;
}

void Finish(benchmark::State& state) {
    state.counters["polygons"] = eng::NavMesh::LastBuild().polygons;
    state.counters["baked"] = eng::NavMesh::LastBuild().baked;
    eng::Engine::Reset();
    eng::SetLogEnabled(true);
}

void BM_NavMeshColdBuild(benchmark::State& state) {
    if (!LoadMap(state, static_cast<int>(state.range(0)))) return;
    for (auto _ : state) {
        if (eng::NavMesh::BakeFromScene().fileName.empty()) state.SkipWithError("the build failed");
    }
    Finish(state);
}
BENCHMARK(BM_NavMeshColdBuild)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

void BM_NavMeshCachedBuild(benchmark::State& state) {
    if (!LoadMap(state, static_cast<int>(state.range(0)))) return;
    for (auto _ : state) {
        if (!eng::NavMesh::BuildFromScene() || !eng::NavMesh::LastBuild().fromCache)
            state.SkipWithError("the build did not come from the cache");
    }
    Finish(state);
}
BENCHMARK(BM_NavMeshCachedBuild)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

void BM_MapLoadWithTheCacheForgotten(benchmark::State& state) {
    const std::string scene = "map" + std::to_string(state.range(0));
    if (!LoadMap(state, static_cast<int>(state.range(0)))) return;
    for (auto _ : state) {
        eng::NavMesh::ClearCache();
        if (!eng::SceneManager::LoadScene(scene) || !eng::NavMesh::HasMesh())
            state.SkipWithError("the map did not load with a mesh");
    }
    Finish(state);
}
BENCHMARK(BM_MapLoadWithTheCacheForgotten)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

}  // namespace
