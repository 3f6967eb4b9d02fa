#pragma once
// One row per mission mode: its name, the mode manager it starts, where its selected level and its
// progress live, how its mission equips the player and numbers its enemies, and what an optional mode costs.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/ModeManagerR.h"
#include "missions/BreakBombModeManager.h"
#include "missions/EliteQModeManager.h"
#include "missions/GangsterQModeManager.h"
#include "missions/HostageRescueModeManager.h"
#include "missions/LevelModeManager.h"
#include "missions/NumericalZombieModeManager.h"
#include "missions/ZombieQModeManager.h"

/// The formula class that numbers a mode's enemies when they spawn. The bomb, hostage and level
/// modes share the competitive formulas; the sniper mode has formulas of its own that nothing applies.
enum class ModeBalance { None, Competitive, Knife, Elite, Zombie };

struct ModeRow {
    GameMode::Value mode;
    std::string_view name;            // the value name; also suffixes "mode.active"
    std::string_view manager;         // the mode manager class the mission start hands over to; empty: none
    bool (*startRoles)();             // runs that manager's start; false when the scene has no such manager
    int* selectedLevel;               // the manager's `curSelectLevel`; null: the mode has no levels
    std::string_view levelKey;        // reached level per map: this + map name; empty: no progress
    std::string_view starsKey;        // stars of a level: this + map name + level; empty: no stars
    bool secondaryGunInHand;          // the mission is played with the secondary-slot weapon
    bool timed;                       // the HUD counts the manager's time limit down
    bool playerTakesDamage;           // enemy hits lower the player's health
    ModeBalance balance;
    int* gangsterAi;                  // AI level a spawned gangster takes as `roleAi`; null: none
    bool ModeManagerR::*unlocked;     // optional modes: the bought flag; null: always open
    int price;                        // coins to unlock an optional mode; 0 otherwise
    float killRewardFactor;           // a kill pays this × the price of one bullet × hits taken
    bool greenBlood;                  // enemies bleed with the green blood effect
    int (*killGoal)();                // the kill count "Need Kill $ Zombies." announces; null: no notice
    std::string_view missionTarget;   // tag the aim test looks for ("BombBreak", "Hostage"); empty: none
};

namespace modetable {

/// A mode's start: calls `create` on the manager registered in `instance` when the scene has one.
template <auto& instance, auto create>
bool StartRoles() {
    auto* live = instance.Get();
    if (live) (live->*create)();
    return live != nullptr;
}

inline int ZombieKillGoal() { return NumericalZombieModeManager::getEnemyCountUnBoss(ZombieQModeManager::curSelectLevel); }

}  // namespace modetable

class ModeTable {
public:
    static constexpr int kCount = GameMode::LevelMode + 1;

    /// The row of a mode value; null for a value outside the enumeration.
    static const ModeRow* Of(int mode);
    /// The row of a value name ("ZombieMode", exact case); null for any other text.
    static const ModeRow* Named(std::string_view name);
    /// A mode by name ("ZombieMode") or number ("1"); absent for anything else.
    static std::optional<int> Parse(std::string_view text);
    /// The row of `GameR.modeManager.curMode`; null without the registry or for a value outside the table.
    static const ModeRow* Current();
    /// "CompetitiveMode, ZombieMode, ..." in value order, for messages.
    static std::string NameList();

    // clang-format off
    static constexpr std::array<ModeRow, kCount> rows = {{
        {GameMode::CompetitiveMode, "CompetitiveMode", "GangsterQModeManager",
         &modetable::StartRoles<GangsterQModeManager::gangsterQModeManager, &GangsterQModeManager::CreateQGangsters>,
         nullptr, "", "", false, false, true, ModeBalance::Competitive, &GangsterQModeManager::ai,
         nullptr, 0, 2.0f, false, nullptr, ""},
        {GameMode::ZombieMode, "ZombieMode", "ZombieQModeManager",
         &modetable::StartRoles<ZombieQModeManager::zombieQModeManager, &ZombieQModeManager::CreateQZombies>,
         &ZombieQModeManager::curSelectLevel, "ZombieModeLevel", "ZombieModeStars", false, false, true,
         ModeBalance::Zombie, nullptr, nullptr, 0, 1.3f, true, &modetable::ZombieKillGoal, ""},
        {GameMode::EliteMode, "EliteMode", "EliteQModeManager",
         &modetable::StartRoles<EliteQModeManager::eliteQModeManager, &EliteQModeManager::CreateQGAndZ>,
         nullptr, "", "", false, false, true, ModeBalance::Elite, nullptr, nullptr, 0, 2.0f, false, nullptr, ""},
        {GameMode::SniperMode, "SniperMode", "GangsterQModeManager",
         &modetable::StartRoles<GangsterQModeManager::gangsterQModeManager, &GangsterQModeManager::CreateQGangsters>,
         nullptr, "", "", true, false, true, ModeBalance::None, nullptr,
         &ModeManagerR::sniperModeActive, 18000, 2.0f, false, nullptr, ""},
        {GameMode::KnifeMode, "KnifeMode", "GangsterQModeManager",
         &modetable::StartRoles<GangsterQModeManager::gangsterQModeManager, &GangsterQModeManager::CreateQGangsters>,
         nullptr, "", "", true, false, true, ModeBalance::Knife, &GangsterQModeManager::ai,
         &ModeManagerR::knifeModeActive, 20000, 2.0f, false, nullptr, ""},
        {GameMode::MixedMode, "MixedMode", "", nullptr,
         nullptr, "", "", false, false, false, ModeBalance::None, nullptr, nullptr, 0, 2.0f, false, nullptr, ""},
        {GameMode::HostageRescue, "HostageRescue", "HostageRescueModeManager",
         &modetable::StartRoles<HostageRescueModeManager::hostageRescueModeManager, &HostageRescueModeManager::CreateQGangsters>,
         &HostageRescueModeManager::curSelectLevel, "HostageRescueModeLevel", "HostageRescueModeStars", false, true, false,
         ModeBalance::Competitive, &HostageRescueModeManager::ai, nullptr, 0, 2.0f, false, nullptr, "Hostage"},
        {GameMode::BreakBomb, "BreakBomb", "BreakBombModeManager",
         &modetable::StartRoles<BreakBombModeManager::breakBombModeManager, &BreakBombModeManager::CreateQGangsters>,
         &BreakBombModeManager::curSelectLevel, "BombBreakModeLevel", "BombBreakModeStars", false, true, false,
         ModeBalance::Competitive, &BreakBombModeManager::ai, nullptr, 0, 2.0f, false, nullptr, "BombBreak"},
        // The level mode's gangsters take the bomb mode's AI level.
        {GameMode::LevelMode, "LevelMode", "LevelModeManager",
         &modetable::StartRoles<LevelModeManager::levelModeManager, &LevelModeManager::CreateQGangsters>,
         &LevelModeManager::curSelectLevel, "LevelModeLevel", "LevelModeStars", false, true, false,
         ModeBalance::Competitive, &BreakBombModeManager::ai, nullptr, 0, 2.0f, false, nullptr, ""},
    }};
    // clang-format on
};

// Lookups index the rows by value: keep them in value order.
static_assert([] {
    for (int i = 0; i < ModeTable::kCount; ++i)
        if (ModeTable::rows[static_cast<size_t>(i)].mode != i) return false;
    return true;
}());
