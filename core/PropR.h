#pragma once
// One prop of the catalogue (gloves, armour, medkit, grenade, decoy, radar): its file values
// and its stored count and wear, keyed by sprite name.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/Mask.h"

namespace eng {
class Template;
}

/// The prop class. ALL is the class of an entry whose class text is none of the six words.
struct PropsClassify {
    enum Value : int { ALL = 0, Gloves = 1, Armor = 2, Medical = 3, Grenade = 4, Decoy = 5, Radar = 6 };
};

class PropR {
public:
    // Price (held masked; `price` is the property)
    int price() const { return Mask::Show(pricetmp); }
    void price(int value) { pricetmp = Mask::Hide(value); }
    int getPrice() const { return price(); }
    void setPrice(int value) { price(value); }

    /// With `binit` set only fills a count never stored; otherwise sets (at least 0), stores, saves.
    void setCount(int value, bool binit);
    /// The same rule for the wear counter, without clamping.
    void setDamage(int value, bool binit);
    /// Loads the stored wear and count.
    void initProp();

    // Plain accessors (memory only)
    int getPc() const { return pc; }
    void setPc(int value) { pc = value; }
    const std::string& getSpriteName() const { return spriteName; }
    void setSpriteName(const std::string& value) { spriteName = value; }
    const std::string& getName() const { return name; }
    void setName(const std::string& value) { name = value; }
    const std::string& getDesc() const { return desc; }
    void setDesc(const std::string& value) { desc = value; }
    int getCount() const { return count; }
    int getPower() const { return power; }
    void setPower(int value) { power = value; }
    int getDamage() const { return damage; }
    int getResistance() const { return resistance; }
    void setResistance(int value) { resistance = value; }
    const std::shared_ptr<const eng::Template>& getPref() const { return pref; }
    void setPref(std::shared_ptr<const eng::Template> value) { pref = std::move(value); }
    void setIndex(int value) { index = value; }

    inline static const std::string kCountKey = "P.count";
    inline static const std::string kDamageKey = "P.damage";

    int pc = PropsClassify::ALL;
    std::string name;
    std::string spriteName;  // sprite, and suffix of the stored keys
    std::string desc;
    int index = 0;  // position within its class list (gloves, armour, grenades)
    int count = 0;  // owned, never below 0
    int32_t pricetmp = Mask::Hide(0);
    int power = 0;   // armour: extra health; gloves: crosshair spread; grenade: blast radius
    int damage = 0;  // wear counter of a wearable
    int resistance = 0;
    std::shared_ptr<const eng::Template> pref;  // the decoy template of the running mission scene
};
