#pragma once
// Balance formulas of the sniper mode's gangsters: few, slow and deadly shots. Nothing spawns
// gangsters in this mode yet, so nothing applies them.

class NumericalSniperModeManager {
public:
    static float geHp() { return 100.0f; }
    static float getDefense() { return 1.0f; }
    /// Damage per hit: an integer from 45 to 54.
    static int getAtk();
    /// Chance that a shot hits: 0.2 + 0.004 per whole AI level.
    static float getHitRate(int ai) { return 0.2f + static_cast<float>(ai) * 0.004f; }
    static float getAttackTimeInterval() { return 1.0f; }
};
