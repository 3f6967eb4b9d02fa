/*
 * Stores a map's unlock flag and level stars under keys built from its sprite name, so maps that
 * share a picture share both.
 */
#include "core/MapR.h"

#include "core/ProfilePrefs.h"

void MapR::setActive(bool value) {
    active = value;
    ProfilePrefs::SetBool(kActiveKey + spriteName, value);
    ProfilePrefs::Flush();
}

void MapR::initMap() { active = ProfilePrefs::GetBool(kActiveKey + spriteName, false); }

void MapR::setMapRank(int level, int stars) const {
    // Level 3 of the map with picture "map1t" is stored under "M.rankmap1t3".
    ProfilePrefs::SetInt(kRankKey + spriteName + std::to_string(level), stars);
    ProfilePrefs::Flush();
}

int MapR::getMapRank(int level) const {
    return ProfilePrefs::GetInt(kRankKey + spriteName + std::to_string(level), 0);
}
