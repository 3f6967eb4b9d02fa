// How a mission frame grows with its enemies: 10, 50 and 200 zombies, and as many terrorists, on
// map1, spawned straight through the elite manager's spawn operations (MakeZombie, MakeGangster) at
// points of the navigation mesh around the map's free points, on the headless runner (null
// renderer, Bullet, Recast/Detour, 60 Hz clock). The elite mission hosts them: its own first wave
// (2 to 4 enemies) stays, and as nobody dies no later wave clears the field, so the enemies measured
// are those spawned plus that wave (counted in `enemies`). The player stands where the mission put
// him and is kept alive, so the enemies keep finding, chasing and attacking him.
//
// Reported per run, after 2 s of settling, over 10 s of frames:
//   frame_ms                 wall time per frame (the reference and the split are wall times too)
//   ai_ms nav_ms physics_ms anim_ms rest_ms   that time split by where it was spent (component hooks
//                            booked by type, the physics step as physics)
//   ms_per_enemy_second      frame CPU per enemy and second of play
//   ref_ms                   the same work written straight against the libraries
//                            (bench/RawMissionReference.h), measured in this program just before
//   ratio                    frame_ms / ref_ms

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <glm/vec3.hpp>
#include <random>
#include <string>
#include <vector>

#include "RawMissionReference.h"
#include "app/runner/RunnerCore.h"
#include "core/GameR.h"
#include "core/ModeTable.h"
#include "core/PlayerR.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/FrameProfile.h"
#include "engine/scene/Scene.h"
#include "missions/EliteQModeManager.h"
#include "player/PlayerRManager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kBootFrames = 150;
constexpr int kSettleFrames = 120;
constexpr int kMeasuredFrames = 600;

using eng::profile::Category;

void BookTypes() {
    for (const char* type : {"NavMeshAgent"}) eng::profile::SetTypeCategory(type, Category::Navigation);
    for (const char* type : {"Animator", "Animation", "GangsterQAnim"})
        eng::profile::SetTypeCategory(type, Category::Animation);
    for (const char* type : {"RoleI", "RoleImp", "Terrorist", "Terrorist2", "TerroristForLevel",
                             "TerroristForBreakBomb", "TerroristForBreakBomb2", "TerroristForResuedHostage",
                             "TerroristForResuedHostage2", "TerroristForElite", "ZombieQ", "GangsterQ",
                             "GangsterSniperQ", "GangsterKnifeQ", "EliteQModeManager"})
        eng::profile::SetTypeCategory(type, Category::AI);
}

/// Points of the mesh around the map's free, hide and bomb points, `count` of them, the same every run.
std::vector<glm::vec3> SpawnPoints(int count) {
    std::vector<glm::vec3> anchors;
    std::vector<eng::Transform*> open;
    if (eng::GameObject* root = eng::GameObject::FindWithTag("GenerateGangstersPoints"))
        open.push_back(root->transform());
    while (!open.empty()) {
        eng::Transform* t = open.back();
        open.pop_back();
        if (t->childCount() == 0) anchors.push_back(t->position());
        for (size_t i = 0; i < t->childCount(); ++i) open.push_back(t->GetChild(i));
    }
    if (anchors.empty())
        if (eng::GameObject* player = eng::GameObject::FindWithTag("Player"))
            anchors.push_back(player->transform()->position());
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> offset(-6.0f, 6.0f);
    std::vector<glm::vec3> points;
    for (int tries = 0; static_cast<int>(points.size()) < count && tries < count * 50 && !anchors.empty();
         ++tries) {
        const glm::vec3 anchor = anchors[static_cast<size_t>(tries) % anchors.size()];
        glm::vec3 onMesh;
        if (eng::NavMesh::SamplePosition(anchor + glm::vec3(offset(rng), 0.0f, offset(rng)), onMesh, 3.0f))
            points.push_back(onMesh);
    }
    return points;
}

void KeepPlayerAlive() {
    if (PlayerR* player = PlayerRManager::GetPlayer()) player->blood = 100.0f;
}

void RunMission(benchmark::State& state, bool zombies) {
    const int n = static_cast<int>(state.range(0));
    eng::SetLogEnabled(false);
    RunnerOptions options;
    options.headless = true;
    options.scene = "map1";
    options.mode = GameMode::EliteMode;
    options.memoryStore = true;
    RunnerCore core(options);
    RunOutcome outcome;
    bool ok = core.Boot(outcome);
    for (int i = 0; ok && i < kBootFrames; ++i) ok = core.Step(kFrame, outcome);
    EliteQModeManager* manager = EliteQModeManager::eliteQModeManager.Get();
    if (!ok || !manager || eng::SceneManager::ActiveSceneName() != "map1") {
        eng::SetLogEnabled(true);
        state.SkipWithError("map1 did not start");
        return;
    }
    const std::vector<glm::vec3> points = SpawnPoints(n);
    int spawned = 0;
    for (const glm::vec3& p : points)
        spawned += (zombies ? manager->MakeZombie(p) : manager->MakeGangster(p)) != nullptr;
    if (spawned < n) {
        eng::SetLogEnabled(true);
        state.SkipWithError(("spawned " + std::to_string(spawned) + " of " + std::to_string(n)).c_str());
        return;
    }
    BookTypes();
    for (int i = 0; i < kSettleFrames; ++i) {
        KeepPlayerAlive();
        core.Step(kFrame, outcome);
    }
    double cpu = 0;
    for (auto _ : state) {
        eng::profile::Clear();
        eng::profile::SetEnabled(true);
        const auto before = std::chrono::steady_clock::now();
        for (int i = 0; i < kMeasuredFrames; ++i) {
            KeepPlayerAlive();
            core.Step(kFrame, outcome);
        }
        cpu += std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
        eng::profile::SetEnabled(false);
    }
    const auto totals = eng::profile::Totals();
    const double frames = static_cast<double>(kMeasuredFrames) * static_cast<double>(state.iterations());
    const double frameMs = cpu * 1000.0 / frames;
    double booked = 0;
    for (double t : totals) booked += t;
    auto perFrame = [&](Category c) { return totals[static_cast<size_t>(c)] * 1000.0 / frames; };
    state.counters["frame_ms"] = frameMs;
    state.counters["ai_ms"] = perFrame(Category::AI);
    state.counters["nav_ms"] = perFrame(Category::Navigation);
    state.counters["physics_ms"] = perFrame(Category::Physics);
    state.counters["anim_ms"] = perFrame(Category::Animation);
    state.counters["rest_ms"] =
        frameMs - (booked - totals[static_cast<size_t>(Category::Rest)]) * 1000.0 / frames;
    const int enemies =
        static_cast<int>(eng::GameObject::FindGameObjectsWithTag(zombies ? "Zombie" : "Gangsters").size() +
                         eng::GameObject::FindGameObjectsWithTag(zombies ? "Gangsters" : "Zombie").size());
    state.counters["enemies"] = enemies;
    state.counters["ms_per_enemy_second"] = frameMs * 60.0 / std::max(enemies, 1);
    RunOutcome end;
    core.Finish(end);
    eng::SetLogEnabled(true);

    const rawref::FrameCost reference = rawref::Run(n, kMeasuredFrames);
    state.counters["ref_ms"] = reference.Total();
    state.counters["ratio"] = reference.Total() > 0 ? frameMs / reference.Total() : 0;
}

void BM_Zombies(benchmark::State& state) { RunMission(state, true); }
void BM_Terrorists(benchmark::State& state) { RunMission(state, false); }

}  // namespace

BENCHMARK(BM_Zombies)->Arg(10)->Arg(50)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Terrorists)->Arg(10)->Arg(50)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);
