#include "missions/EliteQModeManager.h"

#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"

ENG_DESCRIBE(EliteQModeManager) { d.Method("CreateQGAndZ", &EliteQModeManager::CreateQGAndZ); }

void EliteQModeManager::CreateQGAndZ() { eng::Log("EliteQModeManager: CreateQGAndZ"); }

void EliteQModeManager::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("eliteQModeManager", &eliteQModeManager);
}
