/*
 * Starts the competitive mission and binds the shared wave machinery to this class's static
 * counters. The check after a spawned wave and the check after a kill both end in CheckAfterKill.
 */
#include "missions/GangsterQModeManager.h"

#include <string>

#include "core/GameR.h"
#include "core/ModeManagerR.h"
#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"
#include "missions/BreakBombModeManager.h"
#include "missions/HostageRescueModeManager.h"

ENG_DESCRIBE(GangsterQModeManager) {
    d.Base<GangsterWaveManager>();
    d.Method("CreateQGangsters", &GangsterQModeManager::CreateQGangsters);
}

void GangsterQModeManager::CreateQGangsters() {
    eng::Log("GangsterQModeManager: CreateQGangsters gangsters " + std::to_string(eCount) + " ai " +
             std::to_string(ai));
    HostageRescueModeManager::rescueingHostag = false;
    BreakBombModeManager::breakingBomb = false;
    // Must come before CreateQG, which raises the wave number from the 0 set here.
    ResetMission();
    playTime = eng::Time::time();  // before the first wave: this mission has no countdown
    // The mission works on its own copy, so changing eCount in the store leaves a running
    // mission's total alone.
    gangstersCount = eCount;
    CreateQG();
}

Terrorist2* GangsterQModeManager::MakeGangsters(glm::vec3 pos) {
    // The wave code calls this through the virtual, so the mode test covers each spawn point.
    if (!GameR::modeManager || GameR::modeManager->curMode != GameMode::CompetitiveMode) return nullptr;
    return GangsterWaveManager::MakeGangsters(pos);
}

void GangsterQModeManager::CheckQGangsters() { CheckAfterKill(); }

void GangsterQModeManager::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("gangstersCount", &gangstersCount, 2);
    f.Field("eCount", &eCount, 2);
    f.Field("ai", &ai, 1);
    f.Field("curWave", &curWave, 0);
    f.Field("killedCount", &killedCount, 0);
    f.Field("headshots", &headshots, 0);
    f.Field("playTime", &playTime, 0.0f);
    f.Field("gangsterQModeManager", &gangsterQModeManager);
}
