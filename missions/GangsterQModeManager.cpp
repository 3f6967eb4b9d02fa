#include "missions/GangsterQModeManager.h"

#include "engine/log/Log.h"

ENG_DESCRIBE(GangsterQModeManager) { d.Method("CreateQGangsters", &GangsterQModeManager::CreateQGangsters); }

void GangsterQModeManager::CreateQGangsters() { eng::Log("GangsterQModeManager: CreateQGangsters"); }

void GangsterQModeManager::ResetStatics() { gangsterQModeManager.Reset(); }
