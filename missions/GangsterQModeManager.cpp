#include "missions/GangsterQModeManager.h"

#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"

ENG_DESCRIBE(GangsterQModeManager) { d.Method("CreateQGangsters", &GangsterQModeManager::CreateQGangsters); }

void GangsterQModeManager::CreateQGangsters() { eng::Log("GangsterQModeManager: CreateQGangsters"); }

void GangsterQModeManager::CheckQGangsters() { eng::Log("GangsterQModeManager: CheckQGangsters"); }

void GangsterQModeManager::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("killedCount", &killedCount, 0);
    f.Field("headshots", &headshots, 0);
    f.Field("gangsterQModeManager", &gangsterQModeManager);
    f.Field("ai", &ai, 1);
}
