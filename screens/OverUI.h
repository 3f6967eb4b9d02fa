#pragma once
// The result screen, the one way a mission ends: it shows the title and the mission's statistics,
// pays the reward, records the statistics, wears the equipped armour and gloves, advances the
// reached level and stores the stars on a win, asks for an advertisement and the rate prompt, and
// answers restart, next level, back to the menu, share, rate and the free-coins video.
//
// It acts once per mission: a second game over while the first one's result shows (a death after
// the countdown ended the mission) changes nothing and pays nothing. Opening it closes the pause.

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

class AlphaTween;
namespace eng {
class UILabel;
class UISlider;
}  // namespace eng

class OverUI : public eng::Component {
    ENG_COMPONENT(OverUI);

    /// Ends the mission on the registered result screen; the caller has set GameManagerR.bGameOver
    /// and bWin (GameManagerR::EndMission). On a loss reason 1 is "TIME UP", any other "YOU FAIL".
    static void ShowGameOver(int reason);
    /// The same on this instance; false when it has already acted for this mission or the mission
    /// is not over.
    bool Show(int reason);
    /// Statistics, payout and stars; called by Show only.
    void ShowQOver();
    /// The press named BtnClick.btnname while the result shows.
    void ResponseQOverBtn();
    void ClearAllStars();
    void star1();
    void star2();
    void star3();
    void ShowAdsDeleay();
    void ShowCBtn() {}
    void EnableBtn() { btnEnable = true; }
    void CompleteSlider();

    /// Stars by hit ratio. Rule A (the kill-count modes): above 0.7 three, above 0.5 two, else one.
    /// Rule B (the levelled modes): the same, and three when nothing hit. The ratio is a float
    /// division; without shots it is taken as 0 (rule A one star, rule B three for no hits).
    static int StarsA(int hits, int shots);
    static int StarsB(int hits, int shots);

    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<OverUI> overUIScript;
    inline static int lastReason = -1;  // the reason of the last game over shown; -1 before any
    inline static const char* LScene = "UI2";

    // ---- Content -------------------------------------------------------------------------------
    eng::Ref<eng::UILabel> kills, headShots, time, reward;
    eng::Ref<eng::GameObject> levelObj;
    eng::Ref<eng::UILabel> level;
    eng::Ref<eng::GameObject> nextLevelBtn;
    bool btnEnable = false;
    eng::Ref<eng::UILabel> result;  // the title
    eng::Ref<AlphaTween> at;        // the result panel's fade
    std::vector<eng::Ref<eng::GameObject>> stars;
    eng::Ref<eng::GameObject> starBg;
    eng::Ref<eng::UISlider> slider;  // the menu-scene load's progress

    int starCount = 0;   // the stars of the shown result
    bool acted = false;  // the result of this mission has been shown

protected:
    void Start() override { overUIScript = this; }
    void Update() override;

private:
    void ShowStar(int index);
    void SetStarsAfter(int count);
};
