/*
 * Builds the map table from constants, tracks the current map and answers lookups. Map numbers
 * count from 1 and table indexes from 0, so GetCurMap subtracts one. Lookups return pointers into
 * the vector, which stay valid only while it is not resized.
 */
#include "core/MapManagerR.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/log/Log.h"

namespace {
struct MapRow {
    std::string_view name;
    std::string_view spriteName;
    int price;
    int playerPosCount;
};

// The maps in table order. map3 shows the picture "map5t"; the last three share "map3t"
// (one unlock key) and the last two share the name "map6" (one set of progress keys).
constexpr std::array<MapRow, 7> kMaps = {{
    {"map1", "map1t", 20000, 5},
    {"map2", "map2t", 20000, 6},
    {"map3", "map5t", 20000, 5},
    {"map4", "map4t", 21000, 5},
    {"map5", "map3t", 22000, 0},
    {"map6", "map3t", 22000, 0},
    {"map6", "map3t", 22000, 0},
}};
// The first four rows get their spawn count from the table; the rest keep the default of 0.
constexpr size_t kMapsWithSpawns = 4;
constexpr int kStartMapNumber = 2;
}  // namespace

MapManagerR::MapManagerR() { InitMaps(); }

// Appends to the table, so a second call would double it and could invalidate pointers already
// given out.
void MapManagerR::InitMaps() {
    for (size_t i = 0; i < kMaps.size(); ++i) {
        MapR map;
        map.name = kMaps[i].name;
        map.spriteName = kMaps[i].spriteName;
        map.index = static_cast<int>(i);
        map.price = kMaps[i].price;
        // The first maps are unlocked before their flag is read back, the others after;
        // either way every map ends unlocked.
        if (i < kMapsWithSpawns) {
            map.setActive(true);
            map.playerPosCount = kMaps[i].playerPosCount;
            // Reads back the true that setActive has just stored.
            map.initMap();
        } else {
            map.initMap();
            map.setActive(true);
        }
        maps.push_back(std::move(map));
    }
    curMapIndex1 = kStartMapNumber;
}

void MapManagerR::SetCurMapIndex(int cmi) {
    // With seven maps, 1 to 7 are accepted, while 0 and 8 leave the current map as it was.
    if (cmi < 1 || cmi > MapCount()) {
        eng::LogError("MapManagerR: map number " + std::to_string(cmi) + " is outside the table (1.." +
                      std::to_string(MapCount()) + "); keeping map " + std::to_string(curMapIndex1));
        return;
    }
    curMapIndex1 = cmi;
}

MapR* MapManagerR::GetCurMap() { return GetMapByIndex(curMapIndex1 - 1); }

MapR* MapManagerR::GetMapByIndex(int index) {
    // The const overload holds the range check. Casting const away is valid because this object is
    // itself not const.
    return const_cast<MapR*>(std::as_const(*this).GetMapByIndex(index));
}

const MapR* MapManagerR::GetMapByIndex(int index) const {
    if (index >= 0 && index < MapCount()) return &maps[static_cast<size_t>(index)];
    eng::LogWarning("MapManagerR: map index " + std::to_string(index) + " is outside the table (0.." +
                    std::to_string(MapCount() - 1) + ")");
    return nullptr;
}

void MapManagerR::setMapsRref(const std::vector<std::shared_ptr<const eng::Template>>& mapsO) {
    if (mapsO.size() > maps.size())
        eng::LogWarning("MapManagerR: " + std::to_string(mapsO.size()) + " map templates for " +
                        std::to_string(maps.size()) + " maps; the extra ones are ignored");
    // With fewer templates than maps, the remaining maps keep the template they had.
    const size_t count = std::min(mapsO.size(), maps.size());
    for (size_t i = 0; i < count; ++i) maps[i].pref = mapsO[i];
}

int MapManagerR::getZombieModeMap(int level) const {
    if (level < 1) {
        eng::LogWarning("MapManagerR: zombie-mode level " + std::to_string(level) +
                        " is below 1; using level 1");
        level = 1;
    }
    // The mapping repeats every ten levels. Levels 1 and 11 both use entry 0, which holds 9, and
    // give map 10; level 7 uses entry 6, which holds 11, and gives map 12.
    return mapMaping[static_cast<size_t>((level - 1) % 10)] + 1;
}
