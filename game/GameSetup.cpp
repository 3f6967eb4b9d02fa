/*
 * Ties the engine to the game in two steps that a runner takes before it loads content.
 * RegisterGame registers the engine's and the game's component types once per process, then fixes
 * the execution order, the click handler and the reset hook. That hook is ResetGameStatics, so
 * each later engine reset also clears the game's class-level state. InstallPlatform is separate
 * and has no guard of its own: it puts the input, physics, navigation and renderer services in
 * place on every call.
 */
#include "game/GameSetup.h"

#include "audio_effects/DestroyEffect.h"
#include "audio_effects/EffectSound.h"
#include "audio_effects/EffectsManagerR.h"
#include "audio_effects/GameSoundManager.h"
#include "audio_effects/GameSoundManagerPlay.h"
#include "audio_effects/GameSoundResPlayR.h"
#include "audio_effects/GameSoundResR.h"
#include "audio_effects/MovingPlatform.h"
#include "audio_effects/WeaponSoundController.h"
#include "core/AsyncSceneLoad.h"
#include "core/CoreStatics.h"
#include "core/FM.h"
#include "core/GamePlayR.h"
#include "core/GameR.h"
#include "core/GameResR.h"
#include "core/LoadGame.h"
#include "core/LoadLevelUnDestroy.h"
#include "core/Loading.h"
#include "engine/anim/RegisterAnimComponents.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/RegisterNav.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/RegisterPhysicsComponents.h"
#include "engine/render/IRenderer.h"
#include "engine/render/RegisterRender.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RegisterUi.h"
#include "engine/ui/UIEventSystem.h"
#include "fpkit/RegisterFpKit.h"
#include "missions/BreakBombModeManager.h"
#include "missions/EliteQModeManager.h"
#include "missions/GangsterQModeManager.h"
#include "missions/HostageRescueModeManager.h"
#include "missions/LevelModeManager.h"
#include "missions/NumericalBreakBombModeManager.h"
#include "missions/TestTarget.h"
#include "missions/ZombieQModeManager.h"
#include "player/RegisterPlayerBody.h"
#include "player/RegisterWeapons.h"
#include "screens/AdjustGui.h"
#include "screens/BtnClick.h"
#include "screens/CommonUI.h"
#include "screens/MenuVesk.h"
#include "screens/OverUI.h"
#include "screens/PlayUI.h"
#include "screens/StoreVesk.h"
#include "sdk/Ads.h"
#include "sdk/SDKMgr.h"

namespace {

// Registers the listed types from left to right through a fold over the comma operator, so a new
// component only needs its name added to one of the lists below.
template <class... T>
void RegisterAll() {
    (eng::RegisterComponent<T>(), ...);
}

void RegisterCore() {
    RegisterAll<GameR, GamePlayR, GameResR, LoadGame, Loading, LoadLevelUnDestroy, FM, test>();
}
void RegisterPlayer() {
    RegisterPlayerBodyComponents();
    RegisterWeaponComponents();
}
void RegisterMissions() {
    RegisterAll<LevelModeManager, BreakBombModeManager, HostageRescueModeManager, GangsterQModeManager,
                EliteQModeManager, ZombieQModeManager, NumericalBreakBombModeManager, TestTarget>();
}
void RegisterScreens() { RegisterAll<PlayUI, MenuVesk, StoreVesk, AdjustGui, OverUI, CommonUI>(); }
void RegisterAudioEffects() {
    RegisterAll<GameSoundResR, GameSoundResPlayR, EffectsManagerR, DestroyEffect, MovingPlatform>();
    RegisterAll<GameSoundManager, GameSoundManagerPlay, EffectSound, AK47SoundController1,
                An94SoundController, AnacondaSoundController, As50gSoundController, Balrog1SoundController,
                SfgunSoundController, M249SoundController, M4SoundController, Hk23SoundController,
                QbarrelSoundController, Mg3SoundController, M60gSoundController, Spas12ex2SoundController,
                Awp1BLTSoundController, Trg42SoundController, KnifeSoundController>();
}
void RegisterSdk() { RegisterAll<SDKMgr>(); }

}  // namespace

void RegisterGame() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a nested or later call returns at once and the reset hook
    // below is added only once.
    done = true;
    eng::RegisterPhysicsComponents();
    eng::RegisterAnimComponents();
    eng::RegisterNav();
    eng::RegisterAudioComponents();
    eng::RegisterRenderComponents();
    RegisterFpKit();
    eng::RegisterUiComponents();
    RegisterCore();
    RegisterPlayer();
    RegisterMissions();
    RegisterScreens();
    RegisterAudioEffects();
    RegisterSdk();
    // The crosshair is ready before the mission start reads it, and the mission's weapon is
    // equipped before the weapon root picks it up.
    eng::ExecutionOrder::Set("ArmR", -300);
    // Lower numbers run earlier: ArmR at -300, then this at -200, then PlayerWeapons at -100. The
    // types are matched by name, so a renamed type needs its string changed here too.
    eng::ExecutionOrder::Set("GamePlayR", -200);
    eng::ExecutionOrder::Set("PlayerWeapons", -100);
    eng::UIEventSystem::SetClickCallback(BtnClick::OnClick);
    eng::Engine::OnReset(ResetGameStatics);
}

// Class-level fields outlive the scene objects, so a value left from one run would be seen by the
// next run in the same process. A class that gains such fields needs a ResetStatics of its own and
// a line here.
void ResetGameStatics() {
    ResetCoreStatics();
    AsyncSceneLoad::ResetStatics();
    GamePlayR::ResetStatics();
    GameManagerR::ResetStatics();
    Loading::ResetStatics();
    LoadLevelUnDestroy::ResetStatics();
    LevelModeManager::ResetStatics();
    BreakBombModeManager::ResetStatics();
    HostageRescueModeManager::ResetStatics();
    GangsterQModeManager::ResetStatics();
    EliteQModeManager::ResetStatics();
    ZombieQModeManager::ResetStatics();
    PlayUI::ResetStatics();
    BtnClick::ResetStatics();
    OverUI::ResetStatics();
    MenuVesk::ResetStatics();
    StoreVesk::ResetStatics();
    AdjustGui::ResetStatics();
    GameSoundResR::ResetStatics();
    GameSoundResPlayR::ResetStatics();
    M249SoundController::ResetStatics();
    SDKMgr::ResetStatics();
    Ads::ResetStatics();
}

// Stops at the first service that cannot be made and returns false; the services installed before
// it stay installed, nothing is rolled back.
bool InstallPlatform(const std::string& rendererName) {
    eng::Input::Install();
    if (!eng::Physics::Install("bullet")) return false;
    if (!eng::NavMesh::Install("recast")) return false;
    // Checked before it is handed over, so a name that yields no renderer leaves the render system
    // as it was. After the move below the render system owns it.
    auto renderer = eng::CreateRenderer(rendererName);
    if (!renderer) return false;
    eng::RenderSystem::Install(std::move(renderer));
    return true;
}
