#include "missions/LevelModeManager.h"

#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"

ENG_DESCRIBE(LevelModeManager) { d.Method("CreateQGangsters", &LevelModeManager::CreateQGangsters); }

void LevelModeManager::CreateQGangsters() { eng::Log("LevelModeManager: CreateQGangsters"); }

eng::Routine LevelModeManager::CheckQGangsters() {
    eng::Log("LevelModeManager: CheckQGangsters");
    co_return;
}

void LevelModeManager::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("killedCount", &killedCount, 0);
    f.Field("headshots", &headshots, 0);
    f.Field("levelModeManager", &levelModeManager);
    f.Field("curSelectLevel", &curSelectLevel, 1);
}
