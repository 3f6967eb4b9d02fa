#pragma once
// The built-in map table with each map's unlock flag, price and spawn count, and the current
// map number that names the mission scene to load ("map" + number).

#include <array>
#include <memory>
#include <vector>

#include "core/MapR.h"

namespace eng {
class Template;
}

class MapManagerR {
public:
    /// Builds the table; every map is unlocked again at every start.
    MapManagerR();
    void InitMaps();

    // Current map (1-based number; a number outside the table is refused with a log line)
    int GetCurMapIndex() const { return curMapIndex1; }
    int curMapIndex() const { return curMapIndex1; }
    void SetCurMapIndex(int cmi);
    void curMapIndex(int cmi) { SetCurMapIndex(cmi); }

    // Lookups (absent outside the table)
    MapR* GetCurMap();
    MapR* GetMapByIndex(int index);
    const MapR* GetMapByIndex(int index) const;
    int MapCount() const { return static_cast<int>(maps.size()); }

    /// Links map i to template i of the running mission scene; extra templates are ignored.
    void setMapsRref(const std::vector<std::shared_ptr<const eng::Template>>& mapsO);
    /// Maps are part of the mission scene; the mission start still calls this.
    void CreateMap() {}
    void SetCurUnlockMap(MapR* map) { curUnlockMap = map; }
    /// The map number of a zombie-mode level (levels below 1 count as level 1).
    int getZombieModeMap(int level) const;

    std::vector<MapR> maps;  // never resized after construction
    int curMapIndex1 = 1;    // current map number (index + 1)
    MapR* curUnlockMap = nullptr;
    std::array<int, 10> mapMaping = {9, 10, 7, 8, 5, 6, 11, 12, 13, 14};
};
