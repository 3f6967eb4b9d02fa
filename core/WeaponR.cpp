/*
 * Writes a weapon's stored state through to ProfilePrefs and reads it back, under keys made of a
 * fixed prefix plus the sprite name. A setter changes the field and its key together, and an init
 * write that finds the key present leaves both as they are, so the field then gets its stored
 * value from initWeapon. The sprite name must be set before any of this runs, because it selects
 * the keys.
 */
#include "core/WeaponR.h"

#include "core/ProfilePrefs.h"
#include "engine/log/Log.h"

namespace {
// Applies the init rule shared by every stored setter: an init write never replaces a key
// the player already has. Returns whether the caller should write.
bool ShouldWrite(const std::string& key, bool binit) { return !(binit && ProfilePrefs::HasKey(key)); }

void StoreInt(const std::string& key, int value) {
    ProfilePrefs::SetInt(key, value);
    ProfilePrefs::Flush();
}
}  // namespace

void WeaponR::setBullets(int value, bool binit) {
    const std::string key = kBulletKey + spriteName;
    if (!ShouldWrite(key, binit)) return;
    bullets = value;
    StoreInt(key, value);
}

void WeaponR::setClips(int value, bool binit) {
    const std::string key = kClipsKey + spriteName;
    if (!ShouldWrite(key, binit)) return;
    clips = value;
    StoreInt(key, value);
}

void WeaponR::setLV(int value, bool binit) {
    const std::string key = kLVKey + spriteName;
    if (!ShouldWrite(key, binit)) return;
    LV = value;
    StoreInt(key, value);
}

void WeaponR::setActive(bool value, bool binit) {
    const std::string key = kActiveKey + spriteName;
    if (!ShouldWrite(key, binit)) return;
    active = value;
    ProfilePrefs::SetBool(key, value);
    ProfilePrefs::Flush();
    if (!binit) eng::Log(key + ":" + (value ? "true" : "false"));
}

void WeaponR::initWeapon() {
    bullets = ProfilePrefs::GetInt(kBulletKey + spriteName, 0);
    attackPower2 = ProfilePrefs::GetFloat(kAttackPowerKey + spriteName, 0.0f);
    // A missing key reads as 0 and falls back here, so initAttackPower has to be filled in before
    // this call.
    if (attackPower2 <= 0.0f) attackPower2 = initAttackPower;
    active = ProfilePrefs::GetBool(kActiveKey + spriteName, false);
    clips = ProfilePrefs::GetInt(kClipsKey + spriteName, 0);
    LV = ProfilePrefs::GetInt(kLVKey + spriteName, 0);
}

// A price of 999 gives 199.8, which the cast cuts to 199.
int WeaponR::UpgradeToLvNeedCoins() const { return static_cast<int>(static_cast<double>(price()) * 0.2); }
