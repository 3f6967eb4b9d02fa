#pragma once
// The transient notices of a running mission over the HUD: the hit enemy's health bar, the
// head-shot, round, warning and wave notices, the rising coin notice, and the defuse and rescue
// bars that send "Breaked" to a bomb and "Rescued" to a hostage when they fill. One per mission
// scene, registered in QDT::qdt when it wakes. Stand-in until the notices are built: the calls are
// accepted and only logged.

#include <string>

#include "engine/scene/Scene.h"

class QDT : public eng::Component {
    ENG_COMPONENT(QDT);

    /// The hit enemy's remaining health, 0..1; 0 hides both bars.
    void showEnemyBlood(float val);
    void ShowHeadShot();
    void ShowRounds(const std::string& str);
    void ShowCoins(int coins);
    void ShowWarning();
    void showWave(const std::string& str);
    void changeColor();
    void showWaveFinish();
    /// Starts (true) or stops (false) the defuse bar for `bomb`.
    void ShowBreakBomb(bool bShow, eng::Transform* bomb);
    /// Starts (true) or stops (false) the rescue bar for `hostage`.
    void ShowRescueHostage(bool bShow, eng::Transform* hostage);
    void ShowResult(bool bShow, bool bWin) {
        (void)bShow;
        (void)bWin;
    }

    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<QDT> qdt;
    inline static float defuseTime = 0.0f;  // game time of the last defuse sound

    eng::Ref<eng::Transform> curBreakBomb;
    eng::Ref<eng::Transform> curRescueHostage;

protected:
    void Awake() override { qdt = this; }
};
