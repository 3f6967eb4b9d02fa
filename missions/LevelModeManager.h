#pragma once
// The level mission's manager: a fixed number of gangsters per level, fought in waves against a time
// limit of 60 s per gangster. It runs the shared wave machinery; its check is a routine, which the
// dying gangster starts on itself so that it ends before the next wave clears that body.

#include "engine/scene/Scene.h"
#include "missions/GangsterWaveManager.h"

class LevelModeManager : public GangsterWaveManager {
    ENG_COMPONENT(LevelModeManager);

    /// The mission start: the level's gangsters and time limit, the first wave, the clock and the
    /// HUD's countdown (which loses the mission with "TIME UP" at 0).
    void CreateQGangsters();
    /// The check after a kill and after a wave has spawned, as a routine that does all its work when
    /// started: every gangster of the mission killed wins; a cleared wave brings the next one 3 s
    /// later; then the roles are handed out and the HUD refreshed.
    eng::Routine CheckQGangsters();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<LevelModeManager> levelModeManager;
    inline static int ai = 1;                   // AI level entering the quotas
    inline static int gangstersCount = 0;       // gangsters of the mission
    inline static int needBreakBombCount = 0;   // bombs by the bomb mission's rule; no level places any
    inline static int hasBreakedBombCount = 0;  // reset at the start; nothing else writes it
    inline static float timeLimit = 0.0f;       // seconds allowed for the mission
    inline static int curWave = 0;
    // Kills and head-shot kills of the running mission: the enemies' death handlers raise them, the
    // HUD and the result screen read them, the next mission start clears them.
    inline static int killedCount = 0;
    inline static int headshots = 0;
    inline static float playTime = 0.0f;   // game time when the mission started
    inline static int curSelectLevel = 1;  // level to play; also picks the player's spawn point in every mode

    static constexpr float kSecondsPerGangster = 60.0f;

    eng::Ref<eng::Transform> player;  // the object tagged "Player", taken on wake

protected:
    void Awake() override;
    WaveCounters Counters() override {
        return {ai, gangstersCount, curWave, killedCount, headshots, playTime};
    }
    void RunCheck() override;
    const char* ManagerName() const override { return "LevelModeManager"; }
};
