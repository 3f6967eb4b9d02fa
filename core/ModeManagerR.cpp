/*
 * Keeps the current mode, the unlock flags and each map's progress, and starts the enemies of a
 * mission. Progress keys join a prefix, the map's name and, for stars, the level; the name comes
 * from the map manager in GameR, so progress needs that manager to exist. CreateModeRoles picks
 * the scene's manager for the current mode and calls its create method.
 */
#include "core/ModeManagerR.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/GameR.h"
#include "core/PlayerR.h"
#include "core/ProfilePrefs.h"
#include "engine/log/Log.h"
#include "missions/BreakBombModeManager.h"
#include "missions/EliteQModeManager.h"
#include "missions/GangsterQModeManager.h"
#include "missions/HostageRescueModeManager.h"
#include "missions/LevelModeManager.h"
#include "missions/ZombieQModeManager.h"
#include "player/PlayerRManager.h"

namespace {
// GameMode::Name uses the mode value as the index, so the order here must follow those values. The
// names are also part of the stored unlock keys, so changing one loses the unlock saved under it.
constexpr std::array<std::string_view, 9> kModeNames = {"CompetitiveMode", "ZombieMode", "EliteMode",
                                                        "SniperMode",      "KnifeMode",  "MixedMode",
                                                        "HostageRescue",   "BreakBomb",  "LevelMode"};
const std::string kModeActiveKey = "mode.active";
const std::string kZombieModeLevelKey = "ZombieModeLevel";
constexpr int kZombieModeLevelAtStart = 4;

// Star-key prefixes of the modes that have levels and stars.
struct ProgressKeys {
    int mode;
    const char* stars;
};
constexpr std::array<ProgressKeys, 4> kProgress = {{
    {GameMode::LevelMode, "LevelModeStars"},
    {GameMode::BreakBomb, "BombBreakModeStars"},
    {GameMode::HostageRescue, "HostageRescueModeStars"},
    {GameMode::ZombieMode, "ZombieModeStars"},
}};

// Returns null for a mode without stars; callers must check before using the prefix.
const ProgressKeys* ProgressOf(int mode) {
    const auto it = std::ranges::find(kProgress, mode, &ProgressKeys::mode);
    return it == kProgress.end() ? nullptr : &*it;
}

// Maps reached by a zombie-mode level: {map index, lowest level that unlocks it}.
constexpr std::array<std::pair<int, int>, 4> kZombieUnlocks = {{{1, 10}, {2, 20}, {3, 30}, {4, 40}}};

// Only these two modes have a price; getModePrice returns 0 for the others.
constexpr std::array<std::pair<int, int>, 2> kModePrices = {
    {{GameMode::SniperMode, 18000}, {GameMode::KnifeMode, 20000}}};

// The map name that suffixes the progress keys; absent (with a log line) for an index outside the table.
const MapR* MapFor(int mapindex) {
    // Callers treat the null result as no progress: reads fall back to their default and writes do
    // nothing.
    if (!GameR::mapManager) {
        eng::LogError("ModeManagerR: no map registry; map progress is not available");
        return nullptr;
    }
    return GameR::mapManager->GetMapByIndex(mapindex);
}
}  // namespace

std::string GameMode::Name(int gm) {
    // Negative values are refused before the cast to size_t, which would turn them into huge
    // indexes. The empty result is how setModeActive recognises a value that is not a mode.
    if (gm < 0 || gm >= static_cast<int>(kModeNames.size())) return {};
    return std::string(kModeNames[static_cast<size_t>(gm)]);
}

ModeManagerR::ModeManagerR() {
    curMode = GameMode::LevelMode;
    initMode();
}

void ModeManagerR::initMode() {
    // A mode that was never unlocked has no key and reads as locked.
    knifeModeActive = ProfilePrefs::GetBool(kModeActiveKey + GameMode::Name(GameMode::KnifeMode), false);
    sniperModeActive = ProfilePrefs::GetBool(kModeActiveKey + GameMode::Name(GameMode::SniperMode), false);
    zombieModeLevel(kZombieModeLevelAtStart);
    curMode = GameMode::LevelMode;
}

// Stores the level first, so it is saved even when there is no map manager to unlock maps in.
// Level 25 passes the thresholds 10 and 20 and unlocks map indexes 1 and 2; level 9 unlocks none.
void ModeManagerR::SetZombieModeLevel(int zml) {
    zombieModeLevel(zml);
    ProfilePrefs::SetInt(kZombieModeLevelKey, zml);
    ProfilePrefs::Flush();
    if (!GameR::mapManager) return;
    for (const auto& [mapIndex, fromLevel] : kZombieUnlocks) {
        if (zml < fromLevel) continue;
        MapR* map = GameR::mapManager->GetMapByIndex(mapIndex);
        // Maps already unlocked are skipped, which avoids a needless write and flush for each of
        // them.
        if (map && !map->active) map->setActive(true);
    }
}

int ModeManagerR::getModePrice(int gm) {
    const auto it = std::ranges::find(kModePrices, gm, &std::pair<int, int>::first);
    return it == kModePrices.end() ? 0 : it->second;
}

// Only sniper and knife mode have a flag in memory; any other value gives false, whatever the
// store holds.
bool ModeManagerR::getModeActive(int gm) const {
    if (gm == GameMode::SniperMode) return sniperModeActive;
    if (gm == GameMode::KnifeMode) return knifeModeActive;
    return false;
}

void ModeManagerR::setModeActive(int gm) {
    const std::string modeName = GameMode::Name(gm);
    // Checked before anything is written, so an invalid value cannot create a key without a mode
    // name.
    if (modeName.empty()) {
        eng::LogError("ModeManagerR: setModeActive(" + std::to_string(gm) + "): not a mode; ignored");
        return;
    }
    if (gm == GameMode::SniperMode) sniperModeActive = true;
    if (gm == GameMode::KnifeMode) knifeModeActive = true;
    // The key is the one initMode reads, so the unlock of sniper or knife mode returns at the next
    // start.
    ProfilePrefs::SetBool(kModeActiveKey + modeName, true);
    ProfilePrefs::Flush();
}

// Gives level 1 both when nothing is stored and when the map cannot be found. For map index 0 and
// prefix "LevelModeLevel" the key is "LevelModeLevelmap1". Indexes 5 and 6 are both named "map6",
// so they share one level.
int ModeManagerR::ReadLevel(const char* prefix, int mapindex) {
    const MapR* map = MapFor(mapindex);
    return map ? ProfilePrefs::GetInt(prefix + map->name, 1) : 1;
}

// The prefix must be the same text that the matching getter passes to ReadLevel, or the level is
// written where no getter looks.
void ModeManagerR::WriteLevel(const char* prefix, int mapindex, int level) {
    if (const MapR* map = MapFor(mapindex)) ProfilePrefs::SetInt(prefix + map->name, level);
}

int ModeManagerR::getLevelModeLevel(int mapindex) const { return ReadLevel("LevelModeLevel", mapindex); }
int ModeManagerR::getBombBreakModeLevel(int mapindex) const {
    return ReadLevel("BombBreakModeLevel", mapindex);
}
int ModeManagerR::getHostageRescueModeLevel(int mapindex) const {
    return ReadLevel("HostageRescueModeLevel", mapindex);
}
int ModeManagerR::getZombieModeLevel(int mapindex) const { return ReadLevel("ZombieModeLevel", mapindex); }
void ModeManagerR::setLevelModeLevel(int mapindex, int level) const {
    WriteLevel("LevelModeLevel", mapindex, level);
}
void ModeManagerR::setBombBreakModeLevel(int mapindex, int level) const {
    WriteLevel("BombBreakModeLevel", mapindex, level);
}
void ModeManagerR::setHostageRescueModeLevel(int mapindex, int level) const {
    WriteLevel("HostageRescueModeLevel", mapindex, level);
}
void ModeManagerR::setZombieModeLevel(int mapindex, int level) const {
    WriteLevel("ZombieModeLevel", mapindex, level);
}

int ModeManagerR::getStars(int gameMode, int mapIndex, int level) const {
    const ProgressKeys* keys = ProgressOf(gameMode);
    if (!keys) return 0;
    const MapR* map = MapFor(mapIndex);
    // Level 3 of map index 0 in level mode reads "LevelModeStarsmap13". The result 0 covers an
    // unplayed level, an unknown map and, above, a mode without stars.
    return map ? ProfilePrefs::GetInt(keys->stars + map->name + std::to_string(level), 0) : 0;
}

void ModeManagerR::setStars(int gameMode, int mapIndex, int level, int stars) const {
    const ProgressKeys* keys = ProgressOf(gameMode);
    if (!keys) return;
    const MapR* map = MapFor(mapIndex);
    if (!map) return;
    // Overwrites the stored number without comparing, so a caller that wants to keep the best
    // result must compare first.
    ProfilePrefs::SetInt(keys->stars + map->name + std::to_string(level), stars);
    ProfilePrefs::Flush();
}

void ModeManagerR::CreateModeRoles() {
    // These two modes switch the player to the current sub gun, and do so before any enemies are
    // created.
    if (curMode == GameMode::SniperMode || curMode == GameMode::KnifeMode) {
        PlayerR& player = *PlayerRManager::GetPlayer();
        player.setCurSelectedGun(player.getCurSelectedSubGun());
    }
    // Generic because each mode manager has its own type. It takes the manager's reference and the
    // create method to call, and a scene without that manager gets a warning instead of a null
    // call.
    const auto start = [](auto& manager, auto create, const char* name) {
        if (auto* live = manager.Get())
            (live->*create)();
        else
            eng::LogWarning(std::string("CreateModeRoles: the mission scene has no ") + name +
                            "; no enemies start");
    };
    switch (curMode) {
        case GameMode::ZombieMode:
            start(ZombieQModeManager::zombieQModeManager, &ZombieQModeManager::CreateQZombies,
                  "ZombieQModeManager");
            break;
        case GameMode::EliteMode:
            start(EliteQModeManager::eliteQModeManager, &EliteQModeManager::CreateQGAndZ,
                  "EliteQModeManager");
            break;
        // These three modes share one manager and the same create call; at this point they differ
        // only in the gun switch above.
        case GameMode::SniperMode:
        case GameMode::KnifeMode:
        case GameMode::CompetitiveMode:
            start(GangsterQModeManager::gangsterQModeManager, &GangsterQModeManager::CreateQGangsters,
                  "GangsterQModeManager");
            break;
        case GameMode::HostageRescue:
            start(HostageRescueModeManager::hostageRescueModeManager,
                  &HostageRescueModeManager::CreateQGangsters, "HostageRescueModeManager");
            break;
        case GameMode::BreakBomb:
            start(BreakBombModeManager::breakBombModeManager, &BreakBombModeManager::CreateQGangsters,
                  "BreakBombModeManager");
            break;
        case GameMode::LevelMode:
            start(LevelModeManager::levelModeManager, &LevelModeManager::CreateQGangsters,
                  "LevelModeManager");
            break;
        default:  // MixedMode and unknown values start nothing
            break;
    }
}
