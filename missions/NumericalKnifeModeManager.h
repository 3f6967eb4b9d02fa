#pragma once
// Balance formulas of the knife mode's gangsters: harder hits and a better aim than the competitive
// mode's from the first mission on.

class NumericalKnifeModeManager {
public:
    static float geHp() { return 100.0f; }
    static float getDefense() { return 1.0f; }
    /// Damage per hit: an integer from 10 to 24.
    static int getAtk();
    /// Chance that a shot hits: 0.4 + 0.002 per whole AI level.
    static float getHitRate(int ai) { return 0.4f + static_cast<float>(ai) * 0.002f; }
    static float getAttackTimeInterval() { return 0.3f; }
};
