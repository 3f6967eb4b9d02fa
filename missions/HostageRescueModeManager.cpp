#include "missions/HostageRescueModeManager.h"

#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"

ENG_DESCRIBE(HostageRescueModeManager) {
    d.Method("CreateQGangsters", &HostageRescueModeManager::CreateQGangsters);
}

void HostageRescueModeManager::CreateQGangsters() { eng::Log("HostageRescueModeManager: CreateQGangsters"); }

void HostageRescueModeManager::CheckQGangsters() { eng::Log("HostageRescueModeManager: CheckQGangsters"); }

void HostageRescueModeManager::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("killedCount", &killedCount, 0);
    f.Field("headshots", &headshots, 0);
    f.Field("rescueingHostag", &rescueingHostag, false);
    f.Field("hostageRescueModeManager", &hostageRescueModeManager);
    f.Field("ai", &ai, 1);
    f.Field("curSelectLevel", &curSelectLevel, 2);
}
