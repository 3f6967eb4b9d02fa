#include "missions/LevelModeManager.h"

#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"

ENG_DESCRIBE(LevelModeManager) { d.Method("CreateQGangsters", &LevelModeManager::CreateQGangsters); }

void LevelModeManager::CreateQGangsters() { eng::Log("LevelModeManager: CreateQGangsters"); }

void LevelModeManager::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("levelModeManager", &levelModeManager);
    f.Field("curSelectLevel", &curSelectLevel, 1);
}
