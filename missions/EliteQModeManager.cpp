#include "missions/EliteQModeManager.h"

#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"

ENG_DESCRIBE(EliteQModeManager) { d.Method("CreateQGAndZ", &EliteQModeManager::CreateQGAndZ); }

void EliteQModeManager::CreateQGAndZ() { eng::Log("EliteQModeManager: CreateQGAndZ"); }

void EliteQModeManager::CheckQAndC() { eng::Log("EliteQModeManager: CheckQAndC"); }

void EliteQModeManager::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("killedCount", &killedCount, 0);
    f.Field("headshots", &headshots, 0);
    f.Field("eliteQModeManager", &eliteQModeManager);
}
