/*
 * Starts up and holds the state that the other subsystems read through static fields. Bootstrap
 * runs when the registry component wakes, creates the managers that do not exist yet, and looks up
 * the sound bank again on each run. The setters for the view settings change memory and the
 * profile store together.
 */
#include "core/GameR.h"

#include "audio_effects/GameSoundResR.h"
#include "core/ProfilePrefs.h"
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
    // The stored settings are read only along with the first creation, so a later wake keeps the
    // values in memory. A profile without these keys gets 0.5 for both.
    if (!gameManager) {
        gameManager = std::make_unique<GameManagerR>();
        sensitivityValue = 0.5f;
        smoothSpeed = 0.5f;
        sensitivityValue = ProfilePrefs::GetFloat(sensitivityStr, sensitivityValue);
        smoothSpeed = ProfilePrefs::GetFloat(smoothSpeedStr, smoothSpeed);
    }
    PlayerRManager::GetPlayer();  // the profile holder creates it on first use
    eng::GameObject* games = eng::GameObject::FindWithTag("Games");
    // Fetched anew each time because the bank belongs to the scene; null when nothing carries the
    // tag.
    gameSoundRes = games ? games->GetComponent<GameSoundResR>() : nullptr;
}

void GameR::SetGameState(int gs) {
    // Compared before the assignment below. Setting the same state again neither raises the flag
    // nor clears one already raised.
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
    // Replaced with a new object rather than dropped, so the pointer stays non-null after a reset.
    gameManagerInterface = std::make_unique<GameManagerInterface>();
}
