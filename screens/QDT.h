#pragma once
// The transient notices of a running mission over the HUD: the hit enemy's health bar, the
// head-shot, round, warning and wave notices, the rising coin notice, and the defuse and rescue
// bars that send "Breaked" to a bomb and "Rescued" to a hostage when they fill. One per mission
// scene, registered in QDT::qdt when it wakes.
//
// Each bar has one routine: a new start replaces the running one, and a full bar sends its message
// once and ends, so a bomb or hostage hears it once however long the aim stays on it.

#include <string>

#include "engine/scene/Scene.h"

namespace eng {
class UILabel;
class UISlider;
class TweenAlpha;
class TweenPosition;
}  // namespace eng

class QDT : public eng::Component {
    ENG_COMPONENT(QDT);

    /// The hit enemy's remaining health, 0..1; 0 hides both bars.
    void showEnemyBlood(float val);
    /// Head-shot notice for 3 s.
    void ShowHeadShot();
    /// Round notice with `str` for 5 s.
    void ShowRounds(const std::string& str);
    /// The rising "+n Coins" notice; a new one restarts the rise.
    void ShowCoins(int coins);
    /// Warning notice for 4 s, with the warning sound.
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
    void HideRounds();
    void HideWarning();
    void HideHeadShot();

    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<QDT> qdt;
    inline static float defuseTime = 0.0f;  // game time of the last defuse sound

    static constexpr float kBloodSeconds = 2.0f;
    static constexpr float kHeadShotSeconds = 3.0f;
    static constexpr float kRoundSeconds = 5.0f;
    static constexpr float kWarningSeconds = 4.0f;
    static constexpr float kWaveBlinkSeconds = 0.3f;
    static constexpr float kBarFillPerSecond = 0.3f;
    static constexpr float kDefuseSoundSeconds = 2.0f;

    // ---- Content -------------------------------------------------------------------------------
    eng::Ref<eng::UISlider> enemyBlood;   // the hit enemy's health, normal view
    eng::Ref<eng::UISlider> enemyBloodS;  // the same in the scope view
    float showBloodSTime = 0.0f;
    bool bShowBlood = false;
    eng::Ref<eng::UILabel> wave;
    bool bShowWave = false;
    eng::Ref<eng::TweenAlpha> headShot;
    eng::Ref<eng::TweenPosition> rounds;
    eng::Ref<eng::UILabel> roundCount;
    eng::Ref<eng::UISlider> breakBombSlider;
    eng::Ref<eng::UISlider> rescueHostageSlider;
    eng::Ref<eng::TweenAlpha> warning;
    eng::Ref<eng::UILabel> coinsLabel;
    float maxY = 0.0f;       // screen pixels the coin notice rises before it disappears
    float moveSpeed = 0.0f;  // its rise, screen pixels per second
    eng::Ref<eng::Transform> curBreakBomb;
    eng::Ref<eng::Transform> curRescueHostage;

protected:
    void Awake() override;
    void Update() override;

private:
    eng::Routine ShowCoinsMove();
    eng::Routine ShowBreakBombSlider();
    eng::Routine ShowRescueHostageSlider();
    /// One frame of a bar's fill: false once the bar has ended (play left, or full and its message sent).
    bool FillStep(eng::UISlider& bar, eng::Ref<eng::Transform>& target, const char* message,
                  bool defuseSound);
    void HideBlood();
    /// Screen pixels per unit of the coin notice's parent (its local position is in those units).
    float CoinPixelsPerUnit() const;
};
