#pragma once
// Applies the balance formulas of the running mode to a freshly spawned gangster: its attack,
// defence, health, fire rate, AI level and aim.

#include "missions/GType.h"

/// The numbers the formulas write into a spawned enemy, with the enemy's own defaults. The
/// spawner sets `gtType` before it asks for the numbers.
struct RoleNumbers {
    float attackforce = 1.0f;         // damage per hit on the player
    float defense = 0.1f;             // factor of every damage the enemy takes
    float blood = 100.0f;             // health
    float attackTimeInterval = 0.1f;  // least seconds between two shots
    float roleAi = 0.0f;              // AI level
    float hitPlayRandom = 1.0f;       // chance, 0 to 1, that a shot hits the player
    int gtType = GType::GTAK47;
};

class NumericalFactory {
public:
    /// A gangster of the competitive, bomb, hostage or level mode gets the competitive formulas with
    /// its mode's AI level; one of the knife mode the knife formulas; in any other mode nothing
    /// changes. `bZombie` is not read.
    static void EquipZombieNumerical(RoleNumbers& role, bool bZombie);
    /// An elite gangster of wave `wave` among `number` enemies; a zombie (`bZombie`) is left as it is.
    static void EquipZombieEliteModeNumerical(RoleNumbers& role, bool bZombie, int wave, int number);
};
