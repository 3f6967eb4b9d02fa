/*
 * Keeps a prop's count and wear in step with ProfilePrefs, under keys that end in spriteName,
 * which must therefore be set first.
 */
#include "core/PropR.h"

#include <algorithm>

#include "core/ProfilePrefs.h"

namespace {
// False only for an initial fill whose key already exists; the setter then leaves memory untouched
// too, until initProp loads the value.
bool ShouldWrite(const std::string& key, bool binit) { return !(binit && ProfilePrefs::HasKey(key)); }
}  // namespace

void PropR::setCount(int value, bool binit) {
    const std::string key = kCountKey + spriteName;
    if (!ShouldWrite(key, binit)) return;
    count = std::max(value, 0);
    ProfilePrefs::SetInt(key, count);
    ProfilePrefs::Flush();
}

void PropR::setDamage(int value, bool binit) {
    const std::string key = kDamageKey + spriteName;
    if (!ShouldWrite(key, binit)) return;
    damage = value;
    ProfilePrefs::SetInt(key, value);
    ProfilePrefs::Flush();
}

void PropR::initProp() {
    damage = ProfilePrefs::GetInt(kDamageKey + spriteName, 0);
    count = std::max(ProfilePrefs::GetInt(kCountKey + spriteName, 0), 0);
}
