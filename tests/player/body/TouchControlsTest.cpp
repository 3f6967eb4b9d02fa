// The move zone, the floating stick, the fire button and the zoom slider flags, with real touches
// through the input state and the UI event system.

#include "BodyTestSupport.h"
#include "core/GameR.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIRect.h"
#include "player/CameraSliderClick.h"
#include "player/FireBtnClick.h"
#include "player/Joystick.h"
#include "player/MoveR.h"
#include "screens/AdjustGui.h"

namespace {

using bodytest::BodyTest;

// Plays touches into the on-screen controls and checks which finger the stick takes, the stick
// value that results and the flags that are set. Make builds the controls and runs one frame
// before it fetches the stick from MoveR, so screen size and scale are set before it is called.
// After a touch changes, a frame has to run before its effect is read.
class TouchControlsTest : public BodyTest {
protected:
    MoveR* move = nullptr;
    Joystick* stick = nullptr;

    void Make() {
        move = TouchControls()->GetComponent<MoveR>();
        Frames(1);
        stick = move->leftJoystick.Get();
        ASSERT_NE(stick, nullptr);
    }
    static glm::vec2 Knob() {
        return eng::GameObject::Find("StickKnob")->GetComponent<eng::UIRect>()->screenPosition();
    }
};

TEST_F(TouchControlsTest, TheMoveZoneScalesWithTheScreen) {
    eng::Screen::SetSize(1600, 960);
    AdjustGui::xScale = 2.0f;
    Make();
    EXPECT_FLOAT_EQ(move->xLeftJoyStick, 560.0f);
    EXPECT_FLOAT_EQ(move->yBtn, 600.0f);
    // The edges belong to the zone: 560 and 600 are inside, one pixel more on either axis is
    // outside.
    EXPECT_TRUE(move->InMoveZone(560, 600));
    EXPECT_FALSE(move->InMoveZone(561, 100));
    EXPECT_FALSE(move->InMoveZone(100, 601));
}

TEST_F(TouchControlsTest, TheStickFollowsItsFingerWithin120Pixels) {
    Make();
    TouchDown(5, {100, 100});
    Frames(1);
    EXPECT_EQ(stick->touchID, 5);
    EXPECT_TRUE(eng::GameObject::Find("StickKnob")->activeSelf());
    // Offsets count from where the finger went down, at 100 px per unit: 60 gives 0.6, while 200
    // is cut to 120 and gives 1.2.
    const struct {
        float dx;
        glm::vec2 expected;
    } cases[] = {{60, {0.6f, 0.0f}}, {200, {1.2f, 0.0f}}, {-30, {-0.3f, 0.0f}}};
    for (const auto& c : cases) {
        TouchMove(5, {100 + c.dx, 100});
        Frames(1);
        EXPECT_NEAR(stick->position.x, c.expected.x, 1e-3f) << c.dx;
        EXPECT_NEAR(stick->position.y, c.expected.y, 1e-3f) << c.dx;
    }
    TouchUp(5);
    Frames(2);
    EXPECT_EQ(stick->touchID, -1);
    EXPECT_NEAR(stick->position.x, 0.0f, 1e-4f);
    EXPECT_NEAR(Knob().x, 100.0f, 1e-3f);  // the widgets stay where they were placed
}

TEST_F(TouchControlsTest, TheStickTakesTheFingerThatBeganInItsZone) {
    Make();
    TouchDown(1, {120, 100});  // in the zone
    TouchDown(2, {600, 300});  // on the right, later in the same frame: the last touch of the list
    Frames(1);
    // Taking the last touch of the list would give finger 2 and put the knob at 600.
    EXPECT_EQ(stick->touchID, 1);
    EXPECT_NEAR(Knob().x, 120.0f, 1e-3f);

    TouchDown(3, {150, 150});  // a second finger in the zone does not steal the stick
    Frames(1);
    EXPECT_EQ(stick->touchID, 1);
}

TEST_F(TouchControlsTest, NoStickWhileTheZoomSliderIsHeldOrOutsidePlay) {
    Make();
    CameraSliderClick::bClickCameraSlider = true;
    TouchDown(1, {100, 100});
    Frames(1);
    EXPECT_EQ(stick->touchID, -1);
    // The finger is lifted before the flag is cleared, so finger 2 tests the pause alone.
    TouchUp(1);
    Frames(1);
    CameraSliderClick::bClickCameraSlider = false;
    GameR::tmpgameState = GameState::PAUSE;
    TouchDown(2, {100, 100});
    Frames(1);
    EXPECT_EQ(stick->touchID, -1);
}

TEST_F(TouchControlsTest, DirectionsGoToTheLargerAxis) {
    Make();
    const struct {
        glm::vec2 p;
        bool forward, back, left, right;
    } cases[] = {{{0.5f, 0.6f}, true, false, false, false},
                 {{0.6f, 0.5f}, false, false, false, true},
                 {{-0.6f, 0.5f}, false, false, true, false},
                 {{0.5f, -0.6f}, false, true, false, false},
                 {{0.005f, 0.0f}, false, false, false, false}};
    for (const auto& c : cases) {
        // No frame runs before the queries, so they see exactly this value. Positive y is forward
        // and positive x is right. Only the larger axis counts, so (0.5, 0.6) is forward alone,
        // and 0.005 is too small to give a direction.
        stick->position = c.p;
        EXPECT_EQ(move->bForward(), c.forward) << c.p.x << "," << c.p.y;
        EXPECT_EQ(move->bBack(), c.back) << c.p.x << "," << c.p.y;
        EXPECT_EQ(move->bLeft(), c.left) << c.p.x << "," << c.p.y;
        EXPECT_EQ(move->bRight(), c.right) << c.p.x << "," << c.p.y;
    }
}

TEST_F(TouchControlsTest, TheFireButtonFlagFollowsItsFinger) {
    Make();
    // Read from the widget, so the touch still hits the button if the layout moves it.
    const glm::vec2 fire = eng::GameObject::Find("FireBtn")->GetComponent<eng::UIRect>()->screenPosition();
    TouchDown(9, fire);
    Frames(1);
    EXPECT_TRUE(FireBtnClick::bPressedFireBtn);
    TouchMove(9, fire + glm::vec2(300, 0));  // dragged off the button it stays held
    Frames(1);
    EXPECT_TRUE(FireBtnClick::bPressedFireBtn);
    TouchUp(9);
    Frames(1);
    EXPECT_FALSE(FireBtnClick::bPressedFireBtn);
}

}  // namespace
