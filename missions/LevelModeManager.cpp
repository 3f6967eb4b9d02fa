#include "missions/LevelModeManager.h"

#include "engine/log/Log.h"

ENG_DESCRIBE(LevelModeManager) { d.Method("CreateQGangsters", &LevelModeManager::CreateQGangsters); }

void LevelModeManager::CreateQGangsters() { eng::Log("LevelModeManager: CreateQGangsters"); }

void LevelModeManager::ResetStatics() {
    levelModeManager.Reset();
    curSelectLevel = 1;
}
