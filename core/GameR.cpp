#include "core/GameR.h"

#include "audio_effects/GameSoundResR.h"
#include "core/ProfilePrefs.h"
#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"
#include "player/PlayerRManager.h"
#include "sdk/SDKImp.h"
#include "sdk/SDKMgr.h"

ENG_DESCRIBE(GameR) {}

void GameR::Bootstrap() {
    SDKMgr::Instance()->InitSDK(std::make_unique<SDKImp>(), true, BannerSize::Standard,
                                BannerPosition::Bottom);
    if (!mapManager) mapManager = std::make_unique<MapManagerR>();
    if (!weaponManager) weaponManager = std::make_unique<WeaponManagerR>();
    if (!propManager) propManager = std::make_unique<PropManagerR>();
    if (!modeManager) modeManager = std::make_unique<ModeManagerR>();
    if (!gameManager) {
        gameManager = std::make_unique<GameManagerR>();
        sensitivityValue = 0.5f;
        smoothSpeed = 0.5f;
        sensitivityValue = ProfilePrefs::GetFloat(sensitivityStr, sensitivityValue);
        smoothSpeed = ProfilePrefs::GetFloat(smoothSpeedStr, smoothSpeed);
    }
    PlayerRManager::GetPlayer();  // the profile holder creates it on first use
    FetchSoundBank();
}

void GameR::FetchSoundBank() {
    eng::GameObject* games = eng::GameObject::FindWithTag("Games");
    gameSoundRes = games ? games->GetComponent<GameSoundResR>() : nullptr;
    // Scene content: without the bank the menu's sounds are silent in this scene, so say why.
    const std::string scene = "scene \"" + eng::SceneManager::ActiveSceneName() + "\"";
    if (!games)
        eng::LogError("GameR: " + scene +
                      " has no object tagged \"Games\"; its menu sounds are not available");
    else if (!gameSoundRes)
        eng::LogWarning("GameR: \"" + games->name + "\" in " + scene +
                        " has no GameSoundResR; its menu sounds are not available");
}

void GameR::SetGameState(int gs) {
    if (gs != tmpgameState) gameStateChanged = true;
    tmpgameState = gs;
}

void GameR::SetSensitivityValue(float sv) {
    sensitivityValue = sv;
    ProfilePrefs::SetFloat(sensitivityStr, sv);
    ProfilePrefs::Flush();
}

void GameR::SetSmoothSpeed(float ss) {
    smoothSpeed = ss;
    ProfilePrefs::SetFloat(smoothSpeedStr, ss);
    ProfilePrefs::Flush();
}

void GameR::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("tmpgameState", &tmpgameState, GameState::NONE);
    f.Field("gameStateChanged", &gameStateChanged, false);
    f.Field("bSound", &bSound, true);
    f.Field("sensitivityValue", &sensitivityValue, 0.65f);
    f.Field("smoothSpeed", &smoothSpeed, 0.5f);
    f.Field("fov", &fov, 30.0f);
    f.Field("fovmin", &fovmin, 5.0f);
    f.Field("fovmax", &fovmax, 50.0f);
    // The managers go in the reverse of the order the start-up makes them.
    f.Field("gameManager", &gameManager);
    f.Field("gameSoundRes", &gameSoundRes);
    f.Custom(
        "async", &async, [] { async = {}; }, [] { return async.shared() == nullptr; });
    f.Field("modeManager", &modeManager);
    f.Field("propManager", &propManager);
    f.Field("weaponManager", &weaponManager);
    f.Field("mapManager", &mapManager);
    // The client exists from the process start on; a reset gives a new one.
    f.Owned("gameManagerInterface", &gameManagerInterface,
            [] { return std::make_unique<GameManagerInterface>(); });
}
