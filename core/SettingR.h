#pragma once
// A settings record (sound switch and look sensitivity) with its own stored keys.
// Kept complete for the settings screens; the live settings are the fields of GameR.

#include <string>

class SettingR {
public:
    bool isSound() const { return sound; }
    void setSound(bool value) { sound = value; }
    float getSensitivityValue() const { return sensitivityValue; }
    void setSensitivityValue(float value) { sensitivityValue = value; }

    /// Writes both fields ("S.sound", "S.sensitivity") and saves.
    void saveSetting() const;
    /// Reads both fields back (defaults: sound on, sensitivity 0.35).
    void initSetting();

    bool sound = true;
    float sensitivityValue = 0.35f;
};
