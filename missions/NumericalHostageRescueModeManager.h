#pragma once
// Balance formulas of the hostage-rescue mode: gangsters, hostages and seconds per level, repeating
// every eight levels.

class NumericalHostageRescueModeManager {
public:
    /// Gangsters of a level: level mod 8, or 8 on level 8, 16 ... A level below 1 is logged and
    /// counts as level 1.
    static int getGangstersCount(int level);
    /// Hostages to rescue: 1 on an odd level, 2 on an even one.
    static int getNeedRescueHostageCount(int level);
    /// Seconds allowed: 30 on an odd level or 60 on an even one, plus 20 per gangster (160 on level 8, 16
    /// ...).
    static int getTimeLimit(int level);
};
