/*
 * Copies the two settings between memory and ProfilePrefs; a setter's change is stored only once
 * saveSetting runs.
 */
#include "core/SettingR.h"

#include "core/ProfilePrefs.h"

namespace {
const std::string kSoundKey = "S.sound";
const std::string kSensitivityKey = "S.sensitivity";
}  // namespace

void SettingR::saveSetting() const {
    ProfilePrefs::SetBool(kSoundKey, sound);
    ProfilePrefs::SetFloat(kSensitivityKey, sensitivityValue);
    ProfilePrefs::Flush();
}

void SettingR::initSetting() {
    // These defaults match the member initialisers in the class.
    sound = ProfilePrefs::GetBool(kSoundKey, true);
    sensitivityValue = ProfilePrefs::GetFloat(kSensitivityKey, 0.35f);
}
