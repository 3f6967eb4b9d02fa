// The four-bar crosshair: pulse while firing, hidden while paused or after the mission, and the spread
// the mission start gives it.

#include <memory>

#include "BodyTestSupport.h"
#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIRect.h"
#include "player/ArmR.h"
#include "player/FireBtnClick.h"
#include "player/PlayerRManager.h"
#include "screens/AdjustGui.h"

namespace {

using bodytest::BodyTest;

// Needs only the touch controls and a game manager; there is no floor and no player object.
class CrosshairTest : public BodyTest {
protected:
    ArmR* arm = nullptr;

    void SetUp() override {
        BodyTest::SetUp();
        // A fresh manager for each test, since a mission that is over hides the crosshair.
        GameR::gameManager = std::make_unique<GameManagerR>();
        arm = TouchControls()->GetComponent<ArmR>();
        // The bars are looked up at run time, so one frame has to pass before a test reads them.
        Frames(1);
    }
    // The position is local to the crosshair, so it is the bar's distance from its rest place at
    // 0.
    static float TopY() {
        return eng::GameObject::Find("TouchControls/Canvas")
            ->transform()
            ->Find("Crosshair/ArmTop")
            ->localPosition.y;
    }
    static float CanvasAlpha() {
        return eng::GameObject::Find("TouchControls/Canvas")->GetComponent<eng::UIRect>()->alpha;
    }
};

TEST_F(CrosshairTest, FindsItsBarsAndStartsAtSpread30) {
    ASSERT_EQ(arm->arms.size(), 4u);
    for (const auto& bar : arm->arms) EXPECT_TRUE(bar);
    EXPECT_EQ(arm->canvas.Get(), eng::GameObject::Find("TouchControls/Canvas"));
    EXPECT_FLOAT_EQ(ArmR::lSize, 30.0f);
    // The middle of the 800 x 480 screen that the base fixture sets.
    EXPECT_FLOAT_EQ(arm->armSightVec3.x, 400.0f);
    EXPECT_FLOAT_EQ(arm->armSightVec3.y, 240.0f);
}

// A pulse of 0.08 s is four frames of 0.02 s, so tops[1] to tops[4] fall and tops[5] rises again.
TEST_F(CrosshairTest, HoldingFireMakesItPulse) {
    FireBtnClick::bPressedFireBtn = true;
    std::vector<float> tops;
    for (int i = 0; i < 12; ++i) {
        Frames(1, 0.02);
        tops.push_back(TopY());
    }
    // Spreads on the first frame, closes while the 0.08 s pulse runs down, then spreads again.
    EXPECT_GT(tops[0], 0.0f);
    EXPECT_LT(tops[1], tops[0]);
    EXPECT_LT(tops[4], tops[3]);
    EXPECT_GT(tops[5], tops[4]);
    FireBtnClick::bPressedFireBtn = false;
    // Three seconds, enough for the closing movement to settle within the tolerance.
    for (int i = 0; i < 150; ++i) Frames(1, 0.02);
    EXPECT_NEAR(TopY(), 0.0f, 0.01f);  // back to its rest offset
}

TEST_F(CrosshairTest, HiddenWhilePausedAndAfterTheMission) {
    Frames(1);
    EXPECT_FLOAT_EQ(CanvasAlpha(), 1.0f);
    // A time scale of 0 is what counts as paused here; the play state is left alone.
    eng::Time::SetTimeScale(0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(CanvasAlpha(), 0.0f);
    eng::Time::SetTimeScale(1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(CanvasAlpha(), 1.0f);
    GameR::gameManager->bGameOver = true;
    Frames(1);
    EXPECT_FLOAT_EQ(CanvasAlpha(), 0.0f);
}

TEST_F(CrosshairTest, TheMissionStartSpreadsItBy20TimesTheWidthScaleWithoutGloves) {
    AdjustGui::xScale = 1.6f;
    GameR::gameManager->StartGame();
    // 20 * 1.6 = 32, which replaces the starting spread of 30.
    EXPECT_FLOAT_EQ(ArmR::lSize, 32.0f);
    PlayerRManager::GetPlayer()->moveSpeed = 1.0f;  // moving keeps it spread
    // The bar eases towards the spread, so it gets two seconds to come within 0.05 of 32.
    for (int i = 0; i < 100; ++i) Frames(1, 0.02);
    EXPECT_NEAR(TopY(), 32.0f, 0.05f);
}

}  // namespace
