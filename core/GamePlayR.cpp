/*
 * Gathers the mission scene's shared components and starts the mission from them. CacheSceneParts
 * runs at wake and fills class-level references. BeginMission runs at start, reads the template
 * holder from those references and passes its templates to the managers in GameR. A missing
 * component is logged and leaves its reference empty.
 */
#include "core/GamePlayR.h"

#include "audio_effects/EffectsManagerR.h"
#include "audio_effects/GameSoundResPlayR.h"
#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "core/GameResR.h"
#include "engine/log/Log.h"
#include "player/ArmR.h"
#include "player/MoveR.h"

ENG_DESCRIBE(GamePlayR) { d.Method("BeginMission", &GamePlayR::BeginMission); }

void GamePlayR::CacheSceneParts() {
    eng::GameObject* games = eng::GameObject::FindWithTag("Games");
    if (!games) {
        eng::LogError("GamePlayR: the mission scene has no object tagged \"Games\"");
        // The references are class-level, so without this reset they would keep what an earlier
        // scene put there.
        ResetStatics();
        return;
    }
    gameSoundResPlay = games->GetComponent<GameSoundResPlayR>();
    gameRes = games->GetComponent<GameResR>();
    move = games->GetComponent<MoveR>();
    effectsManager = games->GetComponent<EffectsManagerR>();
    arm = games->GetComponent<ArmR>();
    const struct {
        bool present;
        const char* name;
    } parts[] = {{static_cast<bool>(gameSoundResPlay), "GameSoundResPlayR"},
                 {static_cast<bool>(gameRes), "GameResR"},
                 {static_cast<bool>(move), "MoveR"},
                 {static_cast<bool>(effectsManager), "EffectsManagerR"},
                 {static_cast<bool>(arm), "ArmR"}};
    for (const auto& part : parts)
        if (!part.present) eng::LogWarning(std::string("GamePlayR: \"Games\" has no ") + part.name);
}

void GamePlayR::BeginMission() {
    // Without a weapon manager neither flag is set, so a later call can still do the handover.
    // Once bGame is true this block is skipped for the life of the component.
    if (GameR::weaponManager && !bGame) {
        if (GameResR* res = gameRes.Get()) {
            GameR::weaponManager->SetWeaponsPref(res->weapons);
            if (GameR::mapManager) GameR::mapManager->setMapsRref(res->maps);
            if (GameR::propManager) GameR::propManager->SetDecoyPref(res->decoy);
        }
        // Set even when the template holder is absent: the mission then starts without linked
        // templates.
        bStartGame = true;
        bGame = true;
    }
    if (!bStartGame) return;
    // Cleared before StartGame, so a second BeginMission call returns at the check above.
    bStartGame = false;
    if (GameR::gameManager)
        GameR::gameManager->StartGame();
    else
        eng::LogWarning("GamePlayR: no mission controller; the mission does not start");
}

void GamePlayR::ResetStatics() {
    gameSoundResPlay.Reset();
    gameRes.Reset();
    move.Reset();
    effectsManager.Reset();
    arm.Reset();
}
