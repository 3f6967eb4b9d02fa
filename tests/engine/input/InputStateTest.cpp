// The frame update: touch phases, the one-edge-per-frame rule, keys, the mouse, named keys and axes,
// and the engine hook.

#include <gtest/gtest.h>

#include "InputTestSupport.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/scene/Engine.h"

namespace {

using eng::Input;
using eng::KeyCode;
using eng::TouchPhase;
using inputtest::InputTest;

// Events go into one shared input state between frames, and the tests check what the Input queries
// report after each Frame(). Touch, key and mouse button events wait in a queue until a frame
// applies them, which is why a down and an up sent together take two frames to show. The fixture
// resets the engine around each test, so no held key or queued event carries over. Misuse such as
// a wrong name or index is checked through the captured log lines.
eng::InputState& State() { return Input::state(); }

TEST_F(InputTest, TouchGoesThroughEveryPhaseAndIsGoneAfterEnded) {
    State().TouchDown(3, {100, 50});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(100, 50));

    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    State().TouchMove(3, {110, 50});
    State().TouchMove(3, {130, 40});  // two moves in one frame add up
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Measured from the position of the last frame: (130, 40) less (100, 50), not just the second
    // move of (20, -10).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(30, -10));
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(130, 40));

    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0, 0));

    State().TouchUp(3);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An up event brings no position, so the ended touch keeps the last one it had.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(130, 40));

    Frame();
    // Ended is reported for one frame; after it index 0 is no longer a valid touch.
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, EachFingerChangesEdgeOncePerFrame) {
    // A tap between two frames: Began in one frame, Ended in the next, never lost.
    State().TouchDown(1, {10, 10});
    State().TouchMove(1, {20, 10});
    State().TouchUp(1);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The move is held back along with the up, so the touch begins where the finger landed and not
    // at (20, 10).
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(10, 10));

    State().TouchDown(1, {50, 50});  // the same finger again, behind its waiting up
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(20, 10));
    // The held move is applied in the same frame as the up, so an Ended touch can still have a
    // delta: (20, 10) less (10, 10).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(10, 0));

    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(50, 50));
    // Three frames emptied the queue: the first down, then the move with the up, then the second
    // down.
    EXPECT_EQ(State().queuedEvents(), 0u);
}

TEST_F(InputTest, TouchesListInOrderOfTouchDownAndIgnoreStrayEvents) {
    State().TouchDown(7, {1, 1});
    Frame();
    State().TouchDown(2, {2, 2});
    State().TouchMove(9, {5, 5});  // never down: dropped
    State().TouchUp(9);
    // Finger 7 began in an earlier frame, so its cancel doesn't have to wait and shows in the next
    // one.
    State().TouchCancel(7);
    Frame();
    ASSERT_EQ(Input::touches().size(), 2u);
    // Finger 7 went down first, so it stays ahead of finger 2 although its id is higher.
    EXPECT_EQ(Input::touches()[0].fingerId, 7);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::touches()[1].fingerId, 2);
    EXPECT_EQ(Input::touches()[1].phase, TouchPhase::Began);

    // A bad index gives back a touch with finger id -1 and a log line, so callers can test the id.
    EXPECT_EQ(Input::GetTouch(5).fingerId, -1);
    EXPECT_TRUE(Logged("index 5 out of range (2 touches)"));
}

TEST_F(InputTest, KeysAreHeldPressedAndReleasedOnTheirOwnFrames) {
    State().KeyDown(KeyCode::Space);
    State().KeyDown(KeyCode::Space);  // a repeat
    State().KeyUp(KeyCode::Space);    // released before the frame saw it held: waits a frame
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    // The frame of the press counts as held too, whereas in the frame of the release GetKey is
    // already false.
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));

    State().KeyUp(KeyCode::C);  // not held: nothing
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::C));
}

TEST_F(InputTest, KeysByContentName) {
    State().KeyDown(KeyCode::LeftShift);
    State().KeyDown(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKey("left shift"));
    EXPECT_TRUE(Input::GetKeyDown("Escape"));
    EXPECT_FALSE(Input::GetKey(""));  // an unbound key
    EXPECT_FALSE(Input::GetKey("none"));
    EXPECT_FALSE(Input::GetKey("spcae"));
    EXPECT_FALSE(Input::GetKeyUp("spcae"));
    EXPECT_EQ(CountLogged("unknown key name \"spcae\""), 1);  // once per name, not once per frame
    // The misspelt name is the one problem logged, so "" and "none" must both pass silently as
    // names for no key.
    EXPECT_EQ(problems.size(), 1u);
}

TEST_F(InputTest, KeyNamesRoundTripForEveryCode) {
    for (size_t i = 0; i < eng::kKeyCodeCount; ++i) {
        const auto code = static_cast<KeyCode>(i);
        // This also proves the names unique: if two codes shared one, the lookup could give back
        // just one of them and the other would fail here.
        EXPECT_EQ(eng::KeyCodeFromName(eng::KeyCodeName(code)), code) << eng::KeyCodeName(code);
    }
    const struct {
        const char* name;
        KeyCode code;
    } named[] = {{"space", KeyCode::Space},    {"c", KeyCode::C},
                 {"7", KeyCode::Alpha7},       {"F12", KeyCode::F12},
                 {"up", KeyCode::UpArrow},     {"left ctrl", KeyCode::LeftControl},
                 {"mouse 1", KeyCode::Mouse1}, {"RETURN", KeyCode::Return}};
    for (const auto& n : named) EXPECT_EQ(eng::KeyCodeFromName(n.name), n.code) << n.name;
    std::string error;
    // The space is part of the name: "left shift" is known, "leftshift" is not.
    EXPECT_FALSE(eng::KeyCodeFromName("leftshift", &error));
    EXPECT_NE(error.find("unknown key name \"leftshift\""), std::string::npos);
    EXPECT_FALSE(eng::KeyCodeFromName(""));
}

TEST_F(InputTest, MouseMotionWheelAndButtons) {
    State().MouseMoveTo({400, 300});
    // Takes the jump to (400, 300) in a frame of its own, so that the axes below measure the two
    // relative moves alone.
    Frame();
    State().MouseMoveBy({12, -4});
    State().MouseMoveBy({8, 0});
    State().MouseWheel(-1);
    State().MouseButtonDown(0);
    State().MouseButtonDown(5);  // no such button
    Frame();
    // 400 + 12 + 8 = 420 and 300 - 4 + 0 = 296.
    EXPECT_EQ(Input::mousePosition(), glm::vec2(420, 296));
    // The axis covers all the motion of the frame, 12 + 8 = 20, times the scale.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 20 * Input::kMouseAxisScale);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -4 * Input::kMouseAxisScale);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), -1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse0));  // buttons are keys, so a key field may name "mouse 0"
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_TRUE(Logged("mouse button 5 ignored"));
    Frame();
    // Motion and wheel belong to a single frame and fall back to 0, while the button stays held
    // until an up event arrives.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), 0);
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputTest, MovementAxesFromKeys) {
    const struct {
        std::vector<KeyCode> held;
        float horizontal, vertical;
    } cases[] = {
        {{}, 0, 0},
        {{KeyCode::W}, 0, 1},
        {{KeyCode::S, KeyCode::D}, 1, -1},
        {{KeyCode::LeftArrow, KeyCode::UpArrow}, -1, 1},
        {{KeyCode::A, KeyCode::D}, 0, 0},  // both ways cancel
    };
    for (const auto& c : cases) {
        // No case releases its keys, so without the reset the W of one case would still be held in
        // the next.
        eng::Engine::Reset();
        for (KeyCode k : c.held) State().KeyDown(k);
        Frame();
        // The axis has its full value in the first frame after the press; there is no ramp from 0
        // to 1.
        EXPECT_EQ(Input::GetAxis("Horizontal"), c.horizontal);
        EXPECT_EQ(Input::GetAxis("Vertical"), c.vertical);
    }
    EXPECT_EQ(Input::GetAxis("Jump"), 0);
    EXPECT_EQ(Input::GetAxis("Jump"), 0);
    EXPECT_EQ(CountLogged("unknown axis \"Jump\""), 1);
}

TEST_F(InputTest, EngineResetClearsStateAndBackendButKeepsTheButtonHandler) {
    int presses = 0;
    // The && counts a press only when the name matches, so "Other" is refused and leaves the count
    // at 1.
    Input::SetButtonPressHandler([&](const std::string& name) { return name == "MenuBtn" && ++presses; });
    State().TouchDown(0, {1, 1});
    State().KeyDown(KeyCode::A);
    Frame();
    State().TouchUp(0);  // queued, not yet applied
    eng::Engine::Reset();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(State().queuedEvents(), 0u);
    EXPECT_EQ(Input::backend(), nullptr);
    // The handler was set before the reset and still answers after it.
    EXPECT_TRUE(Input::PressButton("MenuBtn"));
    EXPECT_FALSE(Input::PressButton("Other"));
    EXPECT_EQ(presses, 1);
}

TEST_F(InputTest, QueueIsBounded) {
    // A finger that goes down and up hundreds of times between frames cannot grow the queue forever.
    for (size_t i = 0; i < eng::InputState::kMaxQueuedEvents + 10; ++i) {
        State().TouchDown(1, {0, 0});
        State().TouchUp(1);
    }
    // The loop sends two events a turn, twice the limit plus 20 in total, yet the queue stops
    // exactly at the limit.
    EXPECT_EQ(State().queuedEvents(), eng::InputState::kMaxQueuedEvents);
    // Many events are dropped here, but the warning comes once and doesn't flood the log.
    EXPECT_EQ(CountLogged("the oldest are dropped"), 1);
}

}  // namespace
