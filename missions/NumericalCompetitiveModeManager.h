#pragma once
// Balance formulas of the competitive mode's gangsters, which the bomb, hostage and level modes share:
// weak while few missions have been played, stronger from then on.

class NumericalCompetitiveModeManager {
public:
    static float geHp() { return 100.0f; }
    static float getDefense() { return 1.0f; }
    /// Damage per hit: 1 until two missions have been played, then an integer from 2 to 9.
    static int getAtk();
    /// Chance that a shot hits: 0.1 until five missions have been played, then 0.15 + 0.006 per AI level.
    static float getHitRate(float ai);
    /// Seconds between shots: a real number from 0.15 to 0.2.
    static float getAttackTimeInterval();
};
