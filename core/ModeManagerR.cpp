#include "core/ModeManagerR.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/GameR.h"
#include "core/ModeTable.h"
#include "core/PlayerR.h"
#include "core/ProfilePrefs.h"
#include "engine/log/Log.h"
#include "player/PlayerRManager.h"

namespace {
const std::string kModeActiveKey = "mode.active";
const std::string kZombieModeLevelKey = "ZombieModeLevel";
constexpr int kZombieModeLevelAtStart = 4;

// Maps reached by a zombie-mode level: {map index, lowest level that unlocks it}.
constexpr std::array<std::pair<int, int>, 4> kZombieUnlocks = {{{1, 10}, {2, 20}, {3, 30}, {4, 40}}};

// The map name that suffixes the progress keys; absent (with a log line) for an index outside the table.
const MapR* MapFor(int mapindex) {
    if (!GameR::mapManager) {
        eng::LogError("ModeManagerR: no map registry; map progress is not available");
        return nullptr;
    }
    return GameR::mapManager->GetMapByIndex(mapindex);
}

std::string_view LevelKeyOf(int mode) { return ModeTable::Of(mode)->levelKey; }

/// The stars key of a level; empty for a mode without stars or a map outside the table.
std::string StarsKey(int gameMode, int mapIndex, int level) {
    const ModeRow* row = ModeTable::Of(gameMode);
    if (!row || row->starsKey.empty()) return {};
    const MapR* map = MapFor(mapIndex);
    return map ? std::string(row->starsKey) + map->name + std::to_string(level) : std::string();
}
}  // namespace

std::string GameMode::Name(int gm) {
    const ModeRow* row = ModeTable::Of(gm);
    return row ? std::string(row->name) : std::string();
}

ModeManagerR::ModeManagerR() {
    curMode = GameMode::LevelMode;
    initMode();
}

void ModeManagerR::initMode() {
    for (const ModeRow& row : ModeTable::rows)
        if (row.unlocked)
            this->*row.unlocked = ProfilePrefs::GetBool(kModeActiveKey + std::string(row.name), false);
    zombieModeLevel(kZombieModeLevelAtStart);
    curMode = GameMode::LevelMode;
}

void ModeManagerR::SetZombieModeLevel(int zml) {
    zombieModeLevel(zml);
    ProfilePrefs::SetInt(kZombieModeLevelKey, zml);
    ProfilePrefs::Flush();
    if (!GameR::mapManager) return;
    for (const auto& [mapIndex, fromLevel] : kZombieUnlocks) {
        if (zml < fromLevel) continue;
        MapR* map = GameR::mapManager->GetMapByIndex(mapIndex);
        if (map && !map->active) map->setActive(true);
    }
}

int ModeManagerR::getModePrice(int gm) {
    const ModeRow* row = ModeTable::Of(gm);
    return row ? row->price : 0;
}

bool ModeManagerR::getModeActive(int gm) const {
    const ModeRow* row = ModeTable::Of(gm);
    return row && row->unlocked && this->*row->unlocked;
}

void ModeManagerR::setModeActive(int gm) {
    const ModeRow* row = ModeTable::Of(gm);
    if (!row) {
        eng::LogError("ModeManagerR: setModeActive(" + std::to_string(gm) + "): not a mode; ignored");
        return;
    }
    if (row->unlocked) this->*row->unlocked = true;
    // Every mode writes its key, though only the optional ones read it back.
    ProfilePrefs::SetBool(kModeActiveKey + std::string(row->name), true);
    ProfilePrefs::Flush();
}

int ModeManagerR::ReadLevel(int mode, int mapindex) {
    const MapR* map = MapFor(mapindex);
    return map ? ProfilePrefs::GetInt(std::string(LevelKeyOf(mode)) + map->name, 1) : 1;
}

void ModeManagerR::WriteLevel(int mode, int mapindex, int level) {
    if (const MapR* map = MapFor(mapindex))
        ProfilePrefs::SetInt(std::string(LevelKeyOf(mode)) + map->name, level);
}

int ModeManagerR::getLevelModeLevel(int mapindex) const { return ReadLevel(GameMode::LevelMode, mapindex); }
int ModeManagerR::getBombBreakModeLevel(int mapindex) const {
    return ReadLevel(GameMode::BreakBomb, mapindex);
}
int ModeManagerR::getHostageRescueModeLevel(int mapindex) const {
    return ReadLevel(GameMode::HostageRescue, mapindex);
}
int ModeManagerR::getZombieModeLevel(int mapindex) const { return ReadLevel(GameMode::ZombieMode, mapindex); }
void ModeManagerR::setLevelModeLevel(int mapindex, int level) const {
    WriteLevel(GameMode::LevelMode, mapindex, level);
}
void ModeManagerR::setBombBreakModeLevel(int mapindex, int level) const {
    WriteLevel(GameMode::BreakBomb, mapindex, level);
}
void ModeManagerR::setHostageRescueModeLevel(int mapindex, int level) const {
    WriteLevel(GameMode::HostageRescue, mapindex, level);
}
void ModeManagerR::setZombieModeLevel(int mapindex, int level) const {
    WriteLevel(GameMode::ZombieMode, mapindex, level);
}

int ModeManagerR::getStars(int gameMode, int mapIndex, int level) const {
    const std::string key = StarsKey(gameMode, mapIndex, level);
    return key.empty() ? 0 : ProfilePrefs::GetInt(key, 0);
}

void ModeManagerR::setStars(int gameMode, int mapIndex, int level, int stars) const {
    const std::string key = StarsKey(gameMode, mapIndex, level);
    if (key.empty()) return;
    ProfilePrefs::SetInt(key, stars);
    ProfilePrefs::Flush();
}

void ModeManagerR::CreateModeRoles() {
    const ModeRow* row = ModeTable::Of(curMode);
    if (!row) {
        eng::LogWarning("CreateModeRoles: curMode " + std::to_string(curMode) +
                        " is not a mode; no enemies start");
        return;
    }
    if (row->secondaryGunInHand) {
        PlayerR& player = *PlayerRManager::GetPlayer();
        player.setCurSelectedGun(player.getCurSelectedSubGun());
    }
    if (row->startRoles && !row->startRoles())
        eng::LogWarning("CreateModeRoles: the mission scene has no " + std::string(row->manager) +
                        "; no enemies start");
}
