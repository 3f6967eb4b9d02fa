#pragma once
// Balance formulas of the zombie mode (enemy counts per level). The other formulas of the mode
// come with the missions subsystem.

class NumericalZombieModeManager {
public:
    /// Zombies (not bosses) of a level: 4, 7, 10 ... rising every three levels, repeating every 20.
    static int getEnemyCountUnBoss(int level);
};
