#include "missions/TargetCamera.h"

#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "core/ModeManagerR.h"
#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"
#include "missions/ZombieQModeManager.h"
#include "player/PlayerRManager.h"
#include "screens/PlayUI.h"

ENG_DESCRIBE(TargetCamera) {
    d.Field("rotationSpeed", &TargetCamera::rotationSpeed);
    d.Field("preBlood", &TargetCamera::preBlood);
}

void TargetCamera::DescribeStatics(eng::ClassFieldsBuilder& f) { f.Field("sliderValue", &sliderValue, 0.0f); }

void TargetCamera::Update() {
    // The watcher is part of every mission's overlay; only the zombie mission has a crystal, and a
    // crystal lost in an earlier zombie mission must not end another mode's mission.
    if (!GameR::modeManager || GameR::modeManager->curMode != GameMode::ZombieMode) return;
    const float crystal = ZombieQModeManager::crystalBlood;
    if (crystal < 0.0f && bLive) {
        bLive = false;
        eng::Log("TargetCamera: the crystal has fallen");
        GameManagerR* game = GameR::gameManager.get();
        // A mission that has already ended keeps its result and the player's health.
        if (game && !game->bGameOver) {
            if (PlayerR* profile = PlayerRManager::GetPlayer()) profile->blood = 0.0f;
            game->EndMission(false, kCrystalLostReason);
            // The HUD shows the health the loss took.
            if (PlayUI* hud = PlayUI::playUIScript.Get()) hud->updatePlayData();
        }
        return;
    }
    if (crystal != preBlood) {
        const float full = ZombieQModeManager::fullCrystalBlood;
        sliderValue = full > 0.0f ? crystal / full : 0.0f;
        preBlood = crystal;
    }
}
