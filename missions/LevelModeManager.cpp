/*
 * CreateQGangsters derives the mission's static counters from the selected level, spawns the first
 * wave and starts the clock. After that the mission moves on through CheckQGangsters, which
 * compares the kills with the level's total and either wins or keeps the waves and roles going.
 */
#include "missions/LevelModeManager.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"
#include "missions/NumericalBreakBombModeManager.h"
#include "screens/PlayUI.h"

ENG_DESCRIBE(LevelModeManager) {
    d.Base<GangsterWaveManager>();
    d.Method("CreateQGangsters", &LevelModeManager::CreateQGangsters);
    d.Routine("CheckQGangsters", &LevelModeManager::CheckQGangsters);
}

void LevelModeManager::Awake() {
    levelModeManager = this;
    if (eng::GameObject* found = eng::GameObject::FindWithTag("Player")) player = found->transform();
}

void LevelModeManager::CreateQGangsters() {
    eng::Log("LevelModeManager: CreateQGangsters level " + std::to_string(curSelectLevel));
    ResetMission();
    gangstersCount = NumericalBreakBombModeManager::getGangstersCount(curSelectLevel);
    // Level 1 has 3 gangsters and so 180 s; level 9 has 10 and so 600 s.
    timeLimit = static_cast<float>(gangstersCount) * kSecondsPerGangster;
    needBreakBombCount = NumericalBreakBombModeManager::getNeedBreakBombCount(curSelectLevel);
    hasBreakedBombCount = 0;
    CreateQG();
    // Taken after the first wave has spawned: the countdown runs from here.
    playTime = eng::Time::time();
    if (PlayUI* hud = PlayUI::playUIScript.Get())
        hud->StartShowTime();
    else
        eng::LogWarning("LevelModeManager: no mission HUD in the scene; no countdown runs");
}

// The base class asks for a check by a plain call, which wouldn't run a routine, so it is started
// here.
void LevelModeManager::RunCheck() { StartCoroutine(CheckQGangsters()); }

eng::Routine LevelModeManager::CheckQGangsters() {
    const WaveCount count = CountGangsters();
    // Tested before the wave: the last kill also leaves nobody alive, and without the early return
    // another wave would be scheduled after the win.
    if (killedCount >= gangstersCount) {
        Win();
        co_return;
    }
    if (count.alive == 0) ScheduleNextWave();
    AssignRolesAndRefresh(count);
    co_return;
}

void LevelModeManager::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("levelModeManager", &levelModeManager);
    f.Field("ai", &ai, 1);
    f.Field("gangstersCount", &gangstersCount, 0);
    f.Field("needBreakBombCount", &needBreakBombCount, 0);
    f.Field("hasBreakedBombCount", &hasBreakedBombCount, 0);
    f.Field("timeLimit", &timeLimit, 0.0f);
    f.Field("curWave", &curWave, 0);
    f.Field("killedCount", &killedCount, 0);
    f.Field("headshots", &headshots, 0);
    f.Field("playTime", &playTime, 0.0f);
    f.Field("curSelectLevel", &curSelectLevel, 1);
}
