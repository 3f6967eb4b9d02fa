// CPU per frame of the whole first-person rig as the game ships it (walker, view, bob, kick, sway,
// crosshair, weapon root and weapon, one Bullet step per frame), walking, and walking while firing.
// Target: under 0.1 ms per frame.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/GameR.h"
#include "core/PlayerR.h"
#include "core/WeaponManagerR.h"
#include "engine/anim/RegisterAnimComponents.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/RegisterPhysicsComponents.h"
#include "engine/platform/Screen.h"
#include "engine/render/RegisterRender.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/RegisterUi.h"
#include "game/GameSetup.h"
#include "player/FireBtnClick.h"
#include "player/PlayerRManager.h"
#include "player/RegisterPlayerBody.h"
#include "player/RegisterWeapons.h"
#include "player/WeaponBehavior.h"
#include "screens/AdjustGui.h"

namespace {

constexpr double kFrame = 0.02;  // one physics step per frame
constexpr int kStickFinger = 1;

const char* kScene = R"({"objects": [
  {"name": "Floor", "transform": {"position": [0, -0.5, 0]},
   "components": [{"type": "BoxCollider", "fields": {"size": [200, 1, 200]}}]},
  {"name": "Target", "tag": "GangsterBody", "transform": {"position": [0, 1.5, 30]},
   "components": [{"type": "BoxCollider", "fields": {"size": [60, 3, 1]}}]},
  {"name": "Games", "tag": "Games", "components": [{"type": "MoveR"}, {"type": "ArmR"}]},
  {"template": "templates/TouchControls.json", "name": "TouchControls"},
  {"name": "Boot", "components": [{"type": "GamePlayR"}]},
  {"template": "templates/PlayerRig.json", "name": "PlayerRig"}]})";

/// A fresh process with the rig standing on a floor, the stick held forward.
void SetUpRig() {
    eng::SetLogEnabled(false);
    RegisterGame();
    eng::RegisterPhysicsComponents();
    eng::RegisterAudioComponents();
    eng::RegisterRenderComponents();
    eng::RegisterUiComponents();
    eng::RegisterAnimComponents();
    RegisterPlayerBodyComponents();
    RegisterWeaponComponents();
    eng::SetDataDir(GAME_DATA_DIR);
    eng::Screen::SetSize(800, 480);
    eng::Engine::Reset();
    eng::Store().Close();
    eng::Physics::Install("bullet");
    eng::Input::Install();
    GameR::weaponManager = std::make_unique<WeaponManagerR>();
    GameR::tmpgameState = GameState::GAMEPLAY;
    AdjustGui::xScale = AdjustGui::yScale = 1.0f;
    PlayerR* profile = PlayerRManager::GetPlayer();
    profile->blood = 100.0f;
    profile->curSelectedGun = 4;  // an automatic rifle
    if (WeaponR* rifle = GameR::weaponManager->GetWeapon(4)) rifle->clips = 1000000;
    eng::SceneLoader::LoadText(kScene, "player_bench.json");
    for (int i = 0; i < 150; ++i) eng::Engine::Frame(kFrame);  // past the scene's first 2 s
    eng::Input::state().TouchDown(kStickFinger, {140, 150});
    eng::Engine::Frame(kFrame);
}

/// Walks back and forth (so the floor never ends) for the benchmark's iterations.
void Walk(benchmark::State& state) {
    int frame = 0;
    for (auto _ : state) {
        if (frame % 200 == 0) {
            const float y = (frame / 200) % 2 == 0 ? 250.0f : 50.0f;
            eng::Input::state().TouchMove(kStickFinger, {140, y});
        }
        eng::Engine::Frame(kFrame);
        ++frame;
    }
}

void TearDownRig() {
    eng::Engine::Reset();
    eng::Store().Close();
    eng::SetLogEnabled(true);
}

}  // namespace

static void BM_PlayerRigWalking(benchmark::State& state) {
    SetUpRig();
    Walk(state);
    TearDownRig();
}
BENCHMARK(BM_PlayerRigWalking)->Unit(benchmark::kMicrosecond);

static void BM_PlayerRigWalkingAndFiring(benchmark::State& state) {
    SetUpRig();
    FireBtnClick::bPressedFireBtn = true;
    Walk(state);
    state.counters["shots"] = static_cast<double>(PlayerRManager::GetPlayer()->shootCount);
    FireBtnClick::bPressedFireBtn = false;
    TearDownRig();
}
BENCHMARK(BM_PlayerRigWalkingAndFiring)->Unit(benchmark::kMicrosecond);

/// The same without ejected shells: what the rig itself costs while firing, apart from the physical
/// shells (each shot's shell is a body that lives 5 s, so some 50 are simulated at once).
static void BM_PlayerRigWalkingAndFiringNoShells(benchmark::State& state) {
    SetUpRig();
    for (eng::GameObject* root : eng::SceneManager::RootObjects())
        for (WeaponBehavior* w : root->GetComponentsInChildren<WeaponBehavior>(true)) {
            w->shellTemplateRB = nullptr;
            w->shellTemplateMesh = nullptr;
        }
    FireBtnClick::bPressedFireBtn = true;
    Walk(state);
    state.counters["shots"] = static_cast<double>(PlayerRManager::GetPlayer()->shootCount);
    FireBtnClick::bPressedFireBtn = false;
    TearDownRig();
}
BENCHMARK(BM_PlayerRigWalkingAndFiringNoShells)->Unit(benchmark::kMicrosecond);
