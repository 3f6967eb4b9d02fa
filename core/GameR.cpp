#include "core/GameR.h"

#include "audio_effects/GameSoundResR.h"
#include "core/ProfilePrefs.h"
#include "engine/log/Log.h"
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

void GameR::ResetStatics() {
    tmpgameState = GameState::NONE;
    gameStateChanged = false;
    bSound = true;
    sensitivityValue = 0.65f;
    smoothSpeed = 0.5f;
    fov = 30.0f;
    fovmin = 5.0f;
    fovmax = 50.0f;
    gameManager.reset();
    gameSoundRes.Reset();
    async = {};
    modeManager.reset();
    propManager.reset();
    weaponManager.reset();
    mapManager.reset();
    gameManagerInterface = std::make_unique<GameManagerInterface>();
}
