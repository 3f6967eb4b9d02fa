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

    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static int gangstersCount = 2;  // gangsters of the mission
    // The store's choices for the next mission (at least 2 gangsters; the AI slider × 100), kept for
    // the process.
    inline static int eCount = 2;
    inline static int ai = 1;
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
