#pragma once
// The wave machinery of the four gangster missions (level, bomb defusal, hostage rescue,
// competitive): mission-start resets, a wave of 2 to 5 gangsters at distinct free points of the
// current map, the gangster template by gun with its tags and balance numbers, the fighting, roaming
// and hiding quotas, the check after every kill, the next wave 3 s after a wave is cleared, and the
// win. Each manager derives from it, keeps its own class-level counters and states only what differs.
//
// How a manager uses it:
//   - Counters(): the manager's class-level ai, gangstersCount, curWave, killedCount, headshots and
//     playTime, which the machinery reads and writes.
//   - the mission start: ResetMission() (common resets), the mode's own counts, then CreateQG()
//     (the first wave), then playTime where the mode takes it.
//   - RunCheck(): how the check runs after a wave has spawned (the level mission starts its routine,
//     the others call CheckQGangsters()).
//   - the mode's CheckQGangsters(): CheckAfterKill() for the plain form, with the hooks
//     ExtraWinCondition() (every bomb defused, every hostage rescued), WinContinuesCheck() and
//     AssignRoles() (the hostage mission sends one gangster to the hostages first).
//   - a win goes through Win(), that is through GameManagerR::EndMission, once.
// The delayed call "CreateQG" is described here, so every manager answers it by name.

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "missions/WaveRules.h"

class Terrorist2;

/// The class-level counters of one gangster mission, as the machinery sees them.
struct WaveCounters {
    int& ai;              // AI level entering the quotas
    int& gangstersCount;  // gangsters of the whole mission
    int& curWave;         // number of the current wave, 1 for the first
    int& killedCount;     // kills of the mission
    int& headshots;       // head-shot kills of the mission
    float& playTime;      // game time at which the mission started
};

class GangsterWaveManager : public eng::Component {
    ENG_COMPONENT(GangsterWaveManager);

    // ---- The wave -----------------------------------------------------------------------------------
    /// Spawns one wave: clears the previous wave's bodies, living enemies and medkits, counts the wave
    /// up and shows its number, draws its size and quotas, and spawns min(gangsters left, size) at
    /// distinct free points (never more than the map has). Then the check runs (RunCheck) and hands
    /// out the roles. Nothing spawns and no check runs when the map has no free points.
    void CreateQG();
    /// One gangster at `pos`: a random gun (0 AK47, 1 M4), a random template of that gun's list, its
    /// Terrorist2 given the gun, the tags "Player" and "TowardTo" and the mode's balance numbers, and
    /// listed in `gangstersList`. Null (logged) when the template is missing or has no Terrorist2.
    virtual Terrorist2* MakeGangsters(glm::vec3 pos);

    // ---- The check ------------------------------------------------------------------------------------
    /// The living gangsters of the wave by role, with the debug lines of the check.
    WaveCount CountGangsters();
    /// The plain check (bomb, hostage and competitive missions): with no gangster alive, the next wave
    /// 3 s later while gangsters of the mission remain, else the win when ExtraWinCondition() holds;
    /// then, unless the mission was just decided and WinContinuesCheck() is false, the role
    /// hand-out and a HUD refresh.
    void CheckAfterKill();
    /// Hands out the roles up to the quotas, given how many living gangsters already hold each.
    void CheckAI(int localFightingGCount, int localRandomWalkGCount, int localHideGCount);
    /// The delayed call "CreateQG" after 3 s of game time.
    void ScheduleNextWave();
    /// Ends the mission as won through the one ending path; a mission already over stays as it is.
    void Win();

    // ---- Instance fields ------------------------------------------------------------------------------
    std::vector<eng::Ref<eng::Transform>> gangstersList;  // the gangsters of the current wave
    std::vector<eng::TemplateRef> gangsterAK47;           // templates by gun (content)
    std::vector<eng::TemplateRef> gangsterM4;
    std::vector<eng::Ref<eng::Transform>> gPoints;  // free points of the current map, found for each wave
    int gCountOneWave = 0;                          // size drawn for the current wave
    int fightingGCount = 0;
    int randomWalkGCount = 0;
    int hideGCount = 0;

protected:
    /// The manager's class-level counters.
    virtual WaveCounters Counters() = 0;
    /// Runs the mode's check after a wave has spawned.
    virtual void RunCheck() = 0;
    /// The mode's condition for a win besides every gangster of the mission dead.
    virtual bool ExtraWinCondition() { return true; }
    /// Whether the plain check goes on to the role hand-out after the last gangster died.
    virtual bool WinContinuesCheck() const { return false; }
    /// The role hand-out of the plain check.
    virtual void AssignRoles(const WaveCount& count) { CheckAI(count.fighting, count.roaming, count.hiding); }
    /// The class name, for log lines.
    virtual const char* ManagerName() const = 0;

    /// The resets of every gangster mission start: the profile's shots and hits, the wave, kill and
    /// head-shot counters, the wave list and the free points.
    void ResetMission();
    /// The debug line of the local counts and the role hand-out, then the HUD refresh.
    void AssignRolesAndRefresh(const WaveCount& count);
    WaveQuotas Quotas() const { return {fightingGCount, randomWalkGCount, hideGCount}; }
};
