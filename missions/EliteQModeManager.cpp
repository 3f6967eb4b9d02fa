#include "missions/EliteQModeManager.h"

#include "engine/log/Log.h"

ENG_DESCRIBE(EliteQModeManager) { d.Method("CreateQGAndZ", &EliteQModeManager::CreateQGAndZ); }

void EliteQModeManager::CreateQGAndZ() { eng::Log("EliteQModeManager: CreateQGAndZ"); }

void EliteQModeManager::ResetStatics() { eliteQModeManager.Reset(); }
