#pragma once
// The competitive mission's manager (also reached by the sniper and knife missions): the chosen number
// of gangsters at the chosen AI level, fought in waves without a time limit. It runs the shared wave
// machinery; its spawner fields gangsters only in the competitive mission itself.

#include "engine/scene/Scene.h"
#include "missions/GangsterWaveManager.h"

class GangsterQModeManager : public GangsterWaveManager {
    ENG_COMPONENT(GangsterQModeManager);

    /// The mission start: clears the other missions' defuse and rescue flags, the clock, the counters,
    /// then the first wave of the chosen number of gangsters.
    void CreateQGangsters();
    /// Outside the competitive mission (the sniper and knife missions) nothing spawns.
    Terrorist2* MakeGangsters(glm::vec3 pos) override;
    /// The check after a kill: the last kill of the mission wins; the roles are handed out and the HUD
    /// refreshed in the same call.
    void CheckQGangsters();

    // The store's settings for the next mission: "Add" and "Reduce" change the number of gangsters,
    // which never goes below 2 and has no upper bound; the AI slider (0 to 1) sets the AI level.
    static void AddECount() { ++eCount; }
    static void ReduceECount() {
        if (eCount >= 3) --eCount;
    }
    static void SetAi(float sliderValue) { ai = static_cast<int>(sliderValue * 100.0f); }

    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static int gangstersCount = 2;  // gangsters of the mission
    inline static int eCount = 2;          // the chosen number of gangsters; kept for the process
    inline static int ai = 1;              // the chosen AI level; kept for the process
    inline static int curWave = 0;
    // Kills and head-shot kills of the running mission: the enemies' death handlers raise them, the
    // HUD and the result screen read them, the next mission start clears them.
    inline static int killedCount = 0;
    inline static int headshots = 0;
    inline static float playTime = 0.0f;  // game time when the mission started
    inline static eng::Ref<GangsterQModeManager> gangsterQModeManager;

protected:
    void Awake() override { gangsterQModeManager = this; }
    WaveCounters Counters() override {
        return {ai, gangstersCount, curWave, killedCount, headshots, playTime};
    }
    void RunCheck() override { CheckQGangsters(); }
    bool WinContinuesCheck() const override { return true; }
    const char* ManagerName() const override { return "GangsterQModeManager"; }
};
