#include "missions/HostageRescueModeManager.h"

#include "engine/log/Log.h"

ENG_DESCRIBE(HostageRescueModeManager) {
    d.Method("CreateQGangsters", &HostageRescueModeManager::CreateQGangsters);
}

void HostageRescueModeManager::CreateQGangsters() { eng::Log("HostageRescueModeManager: CreateQGangsters"); }

void HostageRescueModeManager::ResetStatics() {
    hostageRescueModeManager.Reset();
    curSelectLevel = 2;
}
