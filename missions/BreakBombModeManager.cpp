#include "missions/BreakBombModeManager.h"

#include "engine/log/Log.h"

ENG_DESCRIBE(BreakBombModeManager) { d.Method("CreateQGangsters", &BreakBombModeManager::CreateQGangsters); }

void BreakBombModeManager::CreateQGangsters() { eng::Log("BreakBombModeManager: CreateQGangsters"); }

void BreakBombModeManager::ResetStatics() {
    breakBombModeManager.Reset();
    ai = 1;
    curSelectLevel = 1;
}
