#pragma once
// The hostage-rescue mission's manager: it places the hostages at the map's bomb points, checks once a
// second whether the player stands at a hostage still lying (the rescue bar), counts the rescues,
// sends the gangster waves and decides the win: every hostage rescued and every gangster dead,
// whichever comes last.

#include <vector>

#include "engine/scene/Scene.h"
#include "missions/GangsterWaveManager.h"

class HostageRescueModeManager : public GangsterWaveManager {
    ENG_COMPONENT(HostageRescueModeManager);

    /// The mission start: counts and time limit of the selected level, the guards' hostage caches, the
    /// first wave, the hostages, the countdown and the proximity check.
    void CreateQGangsters();
    /// The check after a kill and after a wave has spawned: with every gangster of the mission dead it
    /// wins only once every hostage is rescued (else the last rescue wins).
    void CheckQGangsters();
    /// The role hand-out: while no gangster seeks or guards the hostages, the first one free to go is
    /// sent to seek them; every further gangster takes the fighting, roaming and hiding quotas.
    void CheckAI(int localFightingGCount, int localRandomWalkGCount, int localHideGCount,
                 int localNursedHostageCount);
    /// Places the level's hostages on distinct bomb points; never more than the map has.
    void CreateHostages();
    /// The proximity check, once a second while the manager lives (started by name).
    eng::Routine CheckRescuedHostage();
    /// After each rescue: the count, then the toast or the win. True when no hostage remains.
    bool CheckHostage();
    /// No listed gangster alive and every gangster of the mission killed.
    bool CheckQGangsters2() const;
    /// No existing hostage still waits for rescue.
    bool CheckHostage2() const;
    static float Distance2Pos(const glm::vec3& pos1, const glm::vec3& pos2);

    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    // ---- Content and mission state -----------------------------------------------------------------
    // (the wave's gangsters, templates, points and quotas: GangsterWaveManager)
    std::vector<eng::Ref<eng::Transform>> hostagesList;  // the placed hostages, each a hostage's root
    eng::TemplateRef hostagePref;                        // carries Hostage
    eng::Ref<eng::Transform> hostage;                    // content may set it; nothing reads it
    eng::Ref<eng::Transform> player;
    /// The hostage the running rescue bar works on; a bar whose hostage is gone or up is no bar.
    eng::Ref<eng::Transform> barHostage;

    inline static eng::Ref<HostageRescueModeManager> hostageRescueModeManager;
    inline static int ai = 1;  // AI level of the mode's gangsters
    inline static int gangstersCount = 0;
    inline static int needRescueHostageCount = 0;  // hostages of the mission (the ones placed)
    inline static int hasRescueHostageCount = 0;   // hostages rescued
    inline static float timeLimit = 0.0f;
    inline static int curWave = 0;
    inline static int curSelectLevel = 2;  // the hostage mode starts at level 2
    inline static int passedLevel = 1;     // nothing reads it
    // Kills and head-shot kills of the running mission: the enemies' death handlers raise them, the
    // HUD and the result screen read them, the next mission start clears them.
    inline static int killedCount = 0;
    inline static int headshots = 0;
    inline static float playTime = 0.0f;
    inline static bool rescueingHostag = false;  // a rescue bar runs

    static constexpr float kReach = 2.5f;         // horizontal distance at which a hostage can be freed
    static constexpr float kCheckSeconds = 1.0f;  // period of the proximity check

protected:
    void Awake() override;
    void Update() override;
    WaveCounters Counters() override {
        return {ai, gangstersCount, curWave, killedCount, headshots, playTime};
    }
    void RunCheck() override { CheckQGangsters(); }
    bool ExtraWinCondition() override { return CheckHostage2(); }
    void AssignRoles(const WaveCount& count) override {
        CheckAI(count.fighting, count.roaming, count.hiding, count.guarding);
    }
    const char* ManagerName() const override { return "HostageRescueModeManager"; }

private:
    /// Starts the bar on `h`, or stops the bar when `h` is null.
    void ShowBar(eng::Transform* h);
    /// Empties the hostage caches of both guard generations (a new mission's hostages are new objects).
    static void ClearGuardCaches();
};
