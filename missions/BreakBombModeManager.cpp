#include "missions/BreakBombModeManager.h"

#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"

ENG_DESCRIBE(BreakBombModeManager) { d.Method("CreateQGangsters", &BreakBombModeManager::CreateQGangsters); }

void BreakBombModeManager::CreateQGangsters() { eng::Log("BreakBombModeManager: CreateQGangsters"); }

void BreakBombModeManager::CheckQGangsters() { eng::Log("BreakBombModeManager: CheckQGangsters"); }

void BreakBombModeManager::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("killedCount", &killedCount, 0);
    f.Field("headshots", &headshots, 0);
    f.Field("breakingBomb", &breakingBomb, false);
    f.Field("breakBombModeManager", &breakBombModeManager);
    f.Field("ai", &ai, 1);
    f.Field("curSelectLevel", &curSelectLevel, 1);
}
