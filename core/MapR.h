#pragma once
// One map of the built-in map table: name (suffix of its progress keys), picture (suffix of
// its unlock key), price, player spawn count and its stored unlock flag.

#include <memory>
#include <string>
#include <utility>

namespace eng {
class Template;
}

class MapR {
public:
    /// Sets the unlock flag, stores it ("M.active" + sprite name) and saves.
    void setActive(bool value);
    /// Loads the unlock flag (default locked).
    void initMap();
    /// Stars of a level of this map ("M.rank" + sprite name + level).
    void setMapRank(int level, int stars) const;
    int getMapRank(int level) const;

    // Plain accessors (memory only)
    const std::string& getName() const { return name; }
    void setName(const std::string& value) { name = value; }
    const std::string& getSpriteName() const { return spriteName; }
    void setSpriteName(const std::string& value) { spriteName = value; }
    int getIndex() const { return index; }
    void setIndex(int value) { index = value; }
    int getPrice() const { return price; }
    void setPrice(int value) { price = value; }
    bool isActive() const { return active; }
    const std::shared_ptr<const eng::Template>& getPref() const { return pref; }
    void setPref(std::shared_ptr<const eng::Template> value) { pref = std::move(value); }

    inline static const std::string kActiveKey = "M.active";
    inline static const std::string kRankKey = "M.rank";

    int playerPosCount = 0;  // player spawn points in the map's scene
    std::string name;
    std::string spriteName;
    int index = 0;                              // 0-based position in the table
    int price = 0;                              // coins to unlock
    bool active = false;                        // unlocked
    std::shared_ptr<const eng::Template> pref;  // the map template of the running mission scene
};
