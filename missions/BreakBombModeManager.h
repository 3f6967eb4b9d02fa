#pragma once
// The bomb-defusal mission's manager: it places the bombs at the map's bomb points, checks once a second
// whether the player stands at an armed bomb (the defuse bar), counts the defuses, sends the gangster
// waves and decides the win: every bomb defused and every gangster dead, whichever comes last.

#include <vector>

#include "engine/scene/Scene.h"
#include "missions/GangsterWaveManager.h"

class BreakBombModeManager : public GangsterWaveManager {
    ENG_COMPONENT(BreakBombModeManager);

    /// The mission start: counts and time limit of the selected level, the first wave, the bombs,
    /// the countdown and the proximity check.
    void CreateQGangsters();
    /// The check after a kill and after a wave has spawned: with every gangster of the mission dead it
    /// wins only once every bomb is defused (else the last defuse wins).
    void CheckQGangsters();
    /// Places the level's bombs on distinct bomb points; never more than the map has.
    void CreateBombs();
    /// The proximity check, once a second while the manager lives (started by name).
    eng::Routine CheckBreakBomb();
    /// After each defuse: counts it, then the toast or the win. True when no bomb remains.
    bool CheckBreakBombs();
    /// No listed gangster alive and every gangster of the mission killed.
    bool CheckQGangsters2() const;
    /// No existing bomb is still armed.
    bool CheckBreakBombs2() const;
    static float Distance2Pos(const glm::vec3& pos1, const glm::vec3& pos2);

    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    // ---- Content and mission state -----------------------------------------------------------------
    // (the wave's gangsters, templates, points and quotas: GangsterWaveManager)
    std::vector<eng::Ref<eng::Transform>> bombsList;  // the placed bombs, each a bomb's root
    eng::TemplateRef bombPref;                        // carries BreakBomb
    eng::Ref<eng::Transform> player;
    /// The bomb the running defuse bar works on; a bar whose bomb has gone is no bar.
    eng::Ref<eng::Transform> barBomb;

    inline static eng::Ref<BreakBombModeManager> breakBombModeManager;
    inline static int ai = 1;  // AI level of the mode's gangsters
    inline static int gangstersCount = 0;
    inline static int needBreakBombCount = 0;   // bombs of the mission (the ones placed)
    inline static int hasBreakedBombCount = 0;  // bombs defused
    inline static float timeLimit = 0.0f;
    inline static int curWave = 0;
    inline static int curSelectLevel = 1;
    // Kills and head-shot kills of the running mission: the enemies' death handlers raise them, the
    // HUD and the result screen read them, the next mission start clears them.
    inline static int killedCount = 0;
    inline static int headshots = 0;
    inline static float playTime = 0.0f;
    inline static bool breakingBomb = false;  // a defuse bar runs

    static constexpr float kReach = 2.5f;         // horizontal distance at which a bomb can be defused
    static constexpr float kCheckSeconds = 1.0f;  // period of the proximity check

protected:
    void Awake() override;
    void Update() override;
    WaveCounters Counters() override {
        return {ai, gangstersCount, curWave, killedCount, headshots, playTime};
    }
    void RunCheck() override { CheckQGangsters(); }
    bool ExtraWinCondition() override { return CheckBreakBombs2(); }
    const char* ManagerName() const override { return "BreakBombModeManager"; }

private:
    /// Starts the bar on `bomb`, or stops the bar when `bomb` is null.
    void ShowBar(eng::Transform* bomb);
};
