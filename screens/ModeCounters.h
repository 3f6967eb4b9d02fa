#pragma once
// What the HUD and the result screen read of the running mission: the class-level counters of the
// mode manager that the current mode reports to. Each manager declares the counters its mode keeps
// (kills, enemies of the mission, task progress, time limit, start time, selected level); a counter a
// manager does not declare reads 0 (null for the writable ones), so the screens show what there is.

#include <concepts>
#include <functional>
#include <optional>

#include "core/ModeManagerR.h"
#include "missions/BreakBombModeManager.h"
#include "missions/EliteQModeManager.h"
#include "missions/GangsterQModeManager.h"
#include "missions/HostageRescueModeManager.h"
#include "missions/LevelModeManager.h"
#include "missions/ZombieQModeManager.h"

struct ModeCounters {
    int killed = 0;
    int headshots = 0;
    int enemies = 0;            // enemies of the whole mission
    int taskDone = 0;           // bombs defused, hostages rescued
    int taskNeed = 0;           // bombs or hostages of the mission
    float timeLimit = 0.0f;     // seconds allowed (timed modes)
    float* playTime = nullptr;  // game time of the mission start; the pause moves it on
    int* level = nullptr;       // the selected level (curSelectLevel)
};

namespace modecounters {

// Each reader takes the manager class and yields its counter, or the default when the class has none.
template <class M>
int Killed() {
    if constexpr (requires { static_cast<int>(M::killedCount); }) return static_cast<int>(M::killedCount);
    return 0;
}
template <class M>
int Headshots() {
    if constexpr (requires { static_cast<int>(M::headshots); }) return static_cast<int>(M::headshots);
    return 0;
}
template <class M>
int Gangsters() {
    if constexpr (requires { static_cast<int>(M::gangstersCount); })
        return static_cast<int>(M::gangstersCount);
    return 0;
}
template <class M>
int Zombies() {
    int n = 0;
    if constexpr (requires { static_cast<int>(M::zombiesCount); }) n += static_cast<int>(M::zombiesCount);
    if constexpr (requires { static_cast<int>(M::bossCount); }) n += static_cast<int>(M::bossCount);
    if constexpr (requires { static_cast<int>(M::mediumBossCount); })
        n += static_cast<int>(M::mediumBossCount);
    return n;
}
template <class M>
float TimeLimit() {
    if constexpr (requires { static_cast<float>(M::timeLimit); }) return static_cast<float>(M::timeLimit);
    return 0.0f;
}
template <class M>
float* PlayTime() {
    if constexpr (requires {
                      { &M::playTime } -> std::convertible_to<float*>;
                  })
        return &M::playTime;
    return nullptr;
}
template <class M>
int* Level() {
    if constexpr (requires {
                      { &M::curSelectLevel } -> std::convertible_to<int*>;
                  })
        return &M::curSelectLevel;
    return nullptr;
}
template <class M>
void Bombs(ModeCounters& c) {
    if constexpr (requires { static_cast<int>(M::hasBreakedBombCount); }) c.taskDone = M::hasBreakedBombCount;
    if constexpr (requires { static_cast<int>(M::needBreakBombCount); }) c.taskNeed = M::needBreakBombCount;
}
template <class M>
void Hostages(ModeCounters& c) {
    if constexpr (requires { static_cast<int>(M::hasRescueHostageCount); })
        c.taskDone = M::hasRescueHostageCount;
    if constexpr (requires { static_cast<int>(M::needRescueHostageCount); })
        c.taskNeed = M::needRescueHostageCount;
}

/// The counters of one manager class; `zombies` counts the enemies as the zombie mode does.
template <class M>
ModeCounters Read(bool zombies = false) {
    ModeCounters c;
    c.killed = Killed<M>();
    c.headshots = Headshots<M>();
    c.enemies = zombies ? Zombies<M>() : Gangsters<M>();
    c.timeLimit = TimeLimit<M>();
    c.playTime = PlayTime<M>();
    c.level = Level<M>();
    return c;
}

}  // namespace modecounters

/// Tests of the screens' logic answer for the managers here (counters of their own); empty: the
/// managers answer. The tests that set it put it back.
inline std::function<std::optional<ModeCounters>(int)>& ModeCountersTestSource() {
    static std::function<std::optional<ModeCounters>(int)> source;
    return source;
}

/// The counters of the manager that `mode` (a GameMode value) reports to; all 0 for MixedMode and
/// values outside the enumeration.
inline ModeCounters CountersOf(int mode) {
    using namespace modecounters;
    if (const auto& source = ModeCountersTestSource())
        if (std::optional<ModeCounters> c = source(mode)) return *c;
    switch (mode) {
        case GameMode::CompetitiveMode:
        case GameMode::SniperMode:
        case GameMode::KnifeMode:
            return Read<GangsterQModeManager>();
        case GameMode::ZombieMode:
            return Read<ZombieQModeManager>(true);
        case GameMode::EliteMode:
            return Read<EliteQModeManager>();
        case GameMode::HostageRescue: {
            ModeCounters c = Read<HostageRescueModeManager>();
            Hostages<HostageRescueModeManager>(c);
            return c;
        }
        case GameMode::BreakBomb: {
            ModeCounters c = Read<BreakBombModeManager>();
            Bombs<BreakBombModeManager>(c);
            return c;
        }
        case GameMode::LevelMode: {
            ModeCounters c = Read<LevelModeManager>();
            Bombs<LevelModeManager>(c);
            return c;
        }
        default:
            return {};
    }
}
