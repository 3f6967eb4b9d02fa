#pragma once
// Balance formulas of the zombie mode (zombie health, attack and counts per level, the player's
// defence and upgrade price) and the kill reward of every mode.

/// The zombie kinds.
struct ZMB {
    enum Value : int { Zombie = 0, MediumBoss = 1, Boss = 2 };
};

class NumericalZombieModeManager {
public:
    // Zombies
    /// Health: (m + 0.1 m) × 100, 60 or 1000 by kind with m = min(level, 20); from level 20 on a real
    /// number within ±20 % of that. 0 for a value outside `ZMB`.
    static float getHp(int level, int zmb);
    /// Damage per hit: 1 below level 3, then 1.8 × level for a zombie and 3.6 × level for a boss
    /// of either size. 0 for a value outside `ZMB`.
    static float getAtk(int level, int zmb);
    static float getHitRate() { return 1.0f; }
    /// Zombies (not bosses) of a level: 4, 7, 10 ... rising every three levels, repeating every 20.
    static int getEnemyCountUnBoss(int level);
    /// Medium bosses of a level: 1 below level 3, then one less than the zombies.
    static int getEnemyCountMediumBoss(int level);
    /// Bosses of a level: 2 on every tenth level, else 1.
    static int getEnemyCountBoss(int level);
    /// Zombies of one spawn: an integer from 3 to 5 (medium bosses 4 to 5, bosses 3 to 4); 1 for a
    /// value outside `ZMB`. The wave and level do not enter.
    static int getZombieCount(int wave, int zmb, int level);

    // Player
    /// Coins for the next player-level upgrade: (6 × plevel + 55) × 50.
    static int needCoinsUpgrade(int plevel);
    /// Defence of a player of level plevel on zombie level curlevel: 42 per level up to the smaller of the
    /// two.
    static float getPlayerDefense(int plevel, int curlevel);

    // Every mode
    /// The coins a kill pays: 60 with the grenade in hand; otherwise the mode's factor × the price of
    /// one bullet of the weapon in hand × the hits the enemy took, truncated. 0 (logged) without a
    /// weapon catalogue or for a weapon without a magazine size; never negative, at most the largest int.
    static int rewardCoins(int hitedCount);
};
