#pragma once
// Balance formulas of the zombie mode. Stand-in: only the enemy count per level until the missions
// are built.

class NumericalZombieModeManager {
public:
    /// Zombies (not bosses) of a level: 4, 7, 10 ... rising every three levels, repeating every 20.
    static int getEnemyCountUnBoss(int level);
};
