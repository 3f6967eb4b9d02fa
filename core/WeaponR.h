#pragma once
// One weapon of the catalogue: its file values (name, power, magazine, prices, timings) and
// its stored state (owned flag, spare magazines, shots left, upgrade level) keyed by sprite name.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/Mask.h"

namespace eng {
class Template;
}

class WeaponR {
public:
    // Price (held masked; `price` is the property)
    int price() const { return Mask::Show(priceTmp); }
    void price(int value) { priceTmp = Mask::Hide(value); }
    int getPrice() const { return price(); }
    void setPrice(int value) { price(value); }

    /// Attack power with the upgrade bonus: each level adds a fifth (level 5 doubles it).
    float attackPower() const { return attackPower2 * (1.0f + static_cast<float>(LV) / 5.0f); }
    void attackPower(float value) { attackPower2 = value; }

    // Stored state. With `binit` set these only fill a key that was never written;
    // otherwise they set the field, write the key and save.
    void setBullets(int value, bool binit);
    void setClips(int value, bool binit);
    void setLV(int value, bool binit);
    void setActive(bool value, bool binit);
    /// Loads the stored state (shots left, attack power, owned flag, magazines, level).
    void initWeapon();

    /// Coins for the next upgrade: a fifth of the price, truncated.
    int UpgradeToLvNeedCoins() const;

    // Plain accessors (memory only)
    void SetShootingInterval(float value) { shootingInterval = value; }
    void setPref(std::shared_ptr<const eng::Template> value) { pref = std::move(value); }
    const std::shared_ptr<const eng::Template>& getPref() const { return pref; }
    const std::string& getName() const { return name; }
    void setName(const std::string& value) { name = value; }
    const std::string& getSpriteName() const { return spriteName; }
    void setSpriteName(const std::string& value) { spriteName = value; }
    int getBullets() const { return bullets; }
    int getBulletsPerClip() const { return bulletsPerClip; }
    void setBulletsPerClip(int value) { bulletsPerClip = value; }
    float getInitAttackPower() const { return initAttackPower; }
    void setInitAttackPower(float value) { initAttackPower = value; }
    int getClipPrice() const { return clipPrice; }
    void setClipPrice(int value) { clipPrice = value; }
    bool isActive() const { return active; }
    int getClips() const { return clips; }
    float getFRATES() const { return FRATES; }
    void setFRATES(float value) { FRATES = value; }
    float getRELOAD() const { return RELOAD; }
    void setRELOAD(float value) { RELOAD = value; }
    int getLV() const { return LV; }

    // Stored-key prefixes, each followed by the sprite name.
    inline static const std::string kBulletKey = "W.bullet";
    inline static const std::string kAttackPowerKey = "W.attackPower";
    inline static const std::string kActiveKey = "W.active";
    inline static const std::string kClipsKey = "W.clips";
    inline static const std::string kLVKey = "W.LV";

    float FRATES = 0.0f;     // seconds between shots
    float RELOAD = 0.0f;     // reload time shown by the armory, seconds
    int LV = 0;              // upgrade level 0..5
    std::string name;        // display name
    std::string spriteName;  // sprite, and suffix of every stored key
    bool bSniper = false;
    float initAttackPower = 0.0f;
    int bulletsPerClip = 0;
    int clipPrice = 0;  // coins per spare magazine
    int32_t priceTmp = Mask::Hide(0);
    float shootingInterval = 0.0f;
    int bullets = 0;                            // shots left in the magazine
    float attackPower2 = 0.0f;                  // attack power before the upgrade bonus
    bool active = false;                        // owned
    int clips = 0;                              // spare magazines
    std::shared_ptr<const eng::Template> pref;  // weapon model template of the running mission scene
};
