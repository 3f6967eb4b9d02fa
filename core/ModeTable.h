#pragma once
// One row per mission mode: its name, the mode manager it starts, where its selected level and its
// progress live, how its mission equips the player and numbers its enemies, what an optional mode costs.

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

/// One mode's row. Designated initialisers name the columns a row sets; the rest keep these defaults.
struct ModeRow {
    GameMode::Value mode;
    std::string_view name;            // the value name; also suffixes "mode.active"
    std::string_view manager = {};    // the mode manager the mission start hands over to; empty: none
    bool (*startRoles)() = nullptr;   // runs that manager's start; false when the scene has none
    int* selectedLevel = nullptr;     // the manager's `curSelectLevel`; null: the mode has no levels
    std::string_view levelKey = {};   // reached level per map: this + map name; empty: no progress
    std::string_view starsKey = {};   // stars of a level: this + map name + level; empty: no stars
    bool secondaryGunInHand = false;  // the mission is played with the secondary-slot weapon
    bool timed = false;               // the HUD counts the manager's time limit down
    bool playerTakesDamage = false;   // enemy hits lower the player's health
    ModeBalance balance = ModeBalance::None;
    int* gangsterAi = nullptr;               // AI level a spawned gangster takes as `roleAi`; null: none
    bool ModeManagerR::*unlocked = nullptr;  // optional modes: the bought flag; null: always open
    int price = 0;                           // coins to unlock an optional mode
    float killRewardFactor = 2.0f;           // a kill pays this × the price of one bullet × hits taken
    bool greenBlood = false;                 // enemies bleed with the green blood effect
    int (*killGoal)() = nullptr;             // the kill count "Need Kill $ Zombies." announces; null: none
    std::string_view missionTarget = {};  // tag the aim test looks for ("BombBreak", "Hostage"); empty: none
};

namespace modetable {

/// A mode's start: calls `create` on the manager registered in `instance` when the scene has one.
template <auto& instance, auto create>
bool StartRoles() {
    auto* live = instance.Get();
    if (live) (live->*create)();
    return live != nullptr;
}

// Each mode manager's mission start, as the table calls it.
constexpr auto kStartLevel =
    &StartRoles<LevelModeManager::levelModeManager, &LevelModeManager::CreateQGangsters>;
constexpr auto kStartBreakBomb =
    &StartRoles<BreakBombModeManager::breakBombModeManager, &BreakBombModeManager::CreateQGangsters>;
constexpr auto kStartHostageRescue = &StartRoles<HostageRescueModeManager::hostageRescueModeManager,
                                                 &HostageRescueModeManager::CreateQGangsters>;
constexpr auto kStartGangsterQ =
    &StartRoles<GangsterQModeManager::gangsterQModeManager, &GangsterQModeManager::CreateQGangsters>;
constexpr auto kStartEliteQ =
    &StartRoles<EliteQModeManager::eliteQModeManager, &EliteQModeManager::CreateQGAndZ>;
constexpr auto kStartZombieQ =
    &StartRoles<ZombieQModeManager::zombieQModeManager, &ZombieQModeManager::CreateQZombies>;

inline int ZombieKillGoal() {
    return NumericalZombieModeManager::getEnemyCountUnBoss(ZombieQModeManager::curSelectLevel);
}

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
        {.mode = GameMode::CompetitiveMode, .name = "CompetitiveMode",
         .manager = "GangsterQModeManager", .startRoles = modetable::kStartGangsterQ,
         .playerTakesDamage = true, .balance = ModeBalance::Competitive, .gangsterAi = &GangsterQModeManager::ai},
        {.mode = GameMode::ZombieMode, .name = "ZombieMode",
         .manager = "ZombieQModeManager", .startRoles = modetable::kStartZombieQ,
         .selectedLevel = &ZombieQModeManager::curSelectLevel,
         .levelKey = "ZombieModeLevel", .starsKey = "ZombieModeStars",
         .playerTakesDamage = true, .balance = ModeBalance::Zombie,
         .killRewardFactor = 1.3f, .greenBlood = true, .killGoal = &modetable::ZombieKillGoal},
        {.mode = GameMode::EliteMode, .name = "EliteMode",
         .manager = "EliteQModeManager", .startRoles = modetable::kStartEliteQ,
         .playerTakesDamage = true, .balance = ModeBalance::Elite},
        // The sniper and knife modes play the competitive mission with the secondary weapon.
        {.mode = GameMode::SniperMode, .name = "SniperMode",
         .manager = "GangsterQModeManager", .startRoles = modetable::kStartGangsterQ,
         .secondaryGunInHand = true, .playerTakesDamage = true,
         .unlocked = &ModeManagerR::sniperModeActive, .price = 18000},
        {.mode = GameMode::KnifeMode, .name = "KnifeMode",
         .manager = "GangsterQModeManager", .startRoles = modetable::kStartGangsterQ,
         .secondaryGunInHand = true, .playerTakesDamage = true,
         .balance = ModeBalance::Knife, .gangsterAi = &GangsterQModeManager::ai,
         .unlocked = &ModeManagerR::knifeModeActive, .price = 20000},
        {.mode = GameMode::MixedMode, .name = "MixedMode"},
        {.mode = GameMode::HostageRescue, .name = "HostageRescue",
         .manager = "HostageRescueModeManager", .startRoles = modetable::kStartHostageRescue,
         .selectedLevel = &HostageRescueModeManager::curSelectLevel,
         .levelKey = "HostageRescueModeLevel", .starsKey = "HostageRescueModeStars",
         .timed = true, .balance = ModeBalance::Competitive, .gangsterAi = &HostageRescueModeManager::ai,
         .missionTarget = "Hostage"},
        {.mode = GameMode::BreakBomb, .name = "BreakBomb",
         .manager = "BreakBombModeManager", .startRoles = modetable::kStartBreakBomb,
         .selectedLevel = &BreakBombModeManager::curSelectLevel,
         .levelKey = "BombBreakModeLevel", .starsKey = "BombBreakModeStars",
         .timed = true, .balance = ModeBalance::Competitive, .gangsterAi = &BreakBombModeManager::ai,
         .missionTarget = "BombBreak"},
        // The level mode's gangsters take the bomb mode's AI level.
        {.mode = GameMode::LevelMode, .name = "LevelMode",
         .manager = "LevelModeManager", .startRoles = modetable::kStartLevel,
         .selectedLevel = &LevelModeManager::curSelectLevel,
         .levelKey = "LevelModeLevel", .starsKey = "LevelModeStars",
         .timed = true, .balance = ModeBalance::Competitive, .gangsterAi = &BreakBombModeManager::ai},
    }};
    // clang-format on
};

// Lookups index the rows by value: keep them in value order.
static_assert([] {
    for (int i = 0; i < ModeTable::kCount; ++i)
        if (ModeTable::rows[static_cast<size_t>(i)].mode != i) return false;
    return true;
}());
