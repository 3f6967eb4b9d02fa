#include "missions/BreakBombModeManager.h"

#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"

ENG_DESCRIBE(BreakBombModeManager) { d.Method("CreateQGangsters", &BreakBombModeManager::CreateQGangsters); }

void BreakBombModeManager::CreateQGangsters() { eng::Log("BreakBombModeManager: CreateQGangsters"); }

void BreakBombModeManager::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("breakBombModeManager", &breakBombModeManager);
    f.Field("ai", &ai, 1);
    f.Field("curSelectLevel", &curSelectLevel, 1);
}
