// The window's events as the game reads them: the mouse as finger 0, touch-screen fingers, keys,
// high-DPI scaling, events SDL makes up, and nothing left held when the window loses the focus.

#include <gtest/gtest.h>

#include "engine/input/InputState.h"
#include "engine/input/sdl/SdlInputBackend.h"

namespace {

using eng::KeyCode;
using eng::TouchPhase;

// SDL_Event is a union, so it is zeroed first and then filled through the member its type selects.
// Coordinates are window units from the top left. The default `which` stands for an ordinary
// mouse; SDL_TOUCH_MOUSEID marks an event SDL derived from a touch.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// Finger positions are fractions of the window from 0 to 1, with y counted from the top. The
// default touch id just has to differ from SDL_MOUSE_TOUCHID, which marks a finger SDL derived
// from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

class SdlInputBackendTest : public ::testing::Test {
protected:
    /// Hands the events to the backend and runs one frame's input step.
    void Frame(std::initializer_list<SDL_Event> events) {
        // The whole batch is handled before the single Poll, so events passed together land in the
        // same frame. The tests put a press and its release in separate calls so that both phases
        // can be read.
        for (const SDL_Event& e : events) backend.HandleEvent(e);
        backend.Poll(state, 1.0f / 60.0f);
        state.ApplyFrame();
    }
    // Null means the current frame lists no touch with this id. Look the finger up again after
    // another Frame call, because the list changes between frames.
    const eng::Touch* TouchOf(int fingerId) const {
        for (const eng::Touch& t : state.touches())
            if (t.fingerId == fingerId) return &t;
        return nullptr;
    }

    eng::SdlInputBackend backend;
    eng::InputState state;
};

TEST_F(SdlInputBackendTest, TheLeftButtonIsFingerZeroInPixelsFromTheBottomLeft) {
    backend.SetViewSize({640, 360}, {1280, 720});  // a high-DPI screen: two pixels per window unit
    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 60)});
    const eng::Touch* t = TouchOf(0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->phase, TouchPhase::Began);
    // Window point (100, 60) is pixel (200, 120) from the top at two pixels per unit; flipping y
    // in a 720-pixel view gives 720 - 120 = 600.
    EXPECT_EQ(t->position, glm::vec2(200, 600));
    EXPECT_FALSE(state.GetKey(KeyCode::Mouse0)) << "a finger, not the fire key";
    EXPECT_EQ(state.mousePosition(), glm::vec2(0, 0)) << "a press alone does not move the cursor";

    Frame({MouseMotion(110, 50)});
    ASSERT_NE(TouchOf(0), nullptr);
    EXPECT_EQ(TouchOf(0)->phase, TouchPhase::Moved);
    // The pointer went 10 units right and 10 up, which is 20 pixels on both axes: from (200, 600)
    // to (220, 620).
    EXPECT_EQ(TouchOf(0)->deltaPosition, glm::vec2(20, 20));
    EXPECT_EQ(state.mousePosition(), glm::vec2(220, 620));

    Frame({MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 110, 50)});
    EXPECT_EQ(TouchOf(0)->phase, TouchPhase::Ended);
    Frame({MouseMotion(10, 10)});
    EXPECT_TRUE(state.touches().empty()) << "motion without the button moves no finger";
}

TEST_F(SdlInputBackendTest, TouchScreenFingersGetTheirOwnIdsAndPixelPositions) {
    backend.SetViewSize({800, 400}, {800, 400});
    Frame({Finger(SDL_FINGERDOWN, 501, 0.25f, 0.25f), Finger(SDL_FINGERDOWN, 502, 1.0f, 1.0f),
           MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0)});
    ASSERT_EQ(state.touches().size(), 3u);
    EXPECT_EQ(state.touches()[0].fingerId, 1);
    // 0.25 of 800 is 200 across; 0.25 of 400 is 100 down from the top, so y is 400 - 100 = 300
    // from the bottom.
    EXPECT_EQ(state.touches()[0].position, glm::vec2(200, 300));
    EXPECT_EQ(state.touches()[1].fingerId, 2);
    EXPECT_EQ(state.touches()[1].position, glm::vec2(800, 0));
    EXPECT_EQ(state.touches()[2].fingerId, 0);

    Frame({Finger(SDL_FINGERUP, 501, 0.25f, 0.25f), Finger(SDL_FINGERMOTION, 502, 0.5f, 0.5f)});
    EXPECT_EQ(TouchOf(1)->phase, TouchPhase::Ended);
    EXPECT_EQ(TouchOf(2)->position, glm::vec2(400, 200));
    // The freed id goes to the next finger down; a finger the window never saw go down is ignored.
    Frame({Finger(SDL_FINGERDOWN, 503, 0.0f, 0.0f), Finger(SDL_FINGERMOTION, 999, 0.1f, 0.1f)});
    ASSERT_NE(TouchOf(1), nullptr);
    EXPECT_EQ(TouchOf(1)->phase, TouchPhase::Began);
    // The three are the new finger 1, plus finger 2 and the mouse's finger 0, which are both still
    // held; finger 999 adds nothing.
    EXPECT_EQ(state.touches().size(), 3u);
}

TEST_F(SdlInputBackendTest, EventsSdlMakesUpFromOtherEventsCountOnce) {
    // SDL can send mouse events for a touch and finger events for a mouse. The special ids tell
    // these copies apart; counting them would turn one tap into several touches and move the
    // cursor. No view size is set here, so finger positions are not checked.
    Frame({Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f),
           MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, 360, SDL_TOUCH_MOUSEID),
           MouseMotion(700, 300, SDL_TOUCH_MOUSEID),
           Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f, SDL_MOUSE_TOUCHID)});
    ASSERT_EQ(state.touches().size(), 1u);
    EXPECT_EQ(state.touches()[0].fingerId, 1);
    EXPECT_FALSE(state.GetKey(KeyCode::Mouse0));
    EXPECT_EQ(state.mousePosition(), glm::vec2(0, 0));
}

TEST_F(SdlInputBackendTest, KeysAndTheOtherButtonsAreDesktopKeysWithoutRepeats) {
    Frame({Key(SDL_KEYDOWN, SDLK_w), Key(SDL_KEYDOWN, SDLK_LSHIFT), Key(SDL_KEYDOWN, SDLK_KP_ENTER),
           MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5)});
    EXPECT_TRUE(state.GetKeyDown(KeyCode::W));
    EXPECT_TRUE(state.GetKeyDown(KeyCode::LeftShift));
    EXPECT_TRUE(state.GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(state.GetKeyDown(KeyCode::Mouse1));
    EXPECT_TRUE(state.touches().empty()) << "only the left button is a finger";
    Frame({Key(SDL_KEYDOWN, SDLK_w, true)});
    EXPECT_TRUE(state.GetKey(KeyCode::W));
    EXPECT_FALSE(state.GetKeyDown(KeyCode::W)) << "a key repeat is not a new press";
    Frame({Key(SDL_KEYUP, SDLK_w)});
    EXPECT_TRUE(state.GetKeyUp(KeyCode::W));

    // An absent key marks an SDL key that has no code here, so KeyFromSdl must return nullopt for
    // it. The letter and digit rows check both ends of their ranges.
    const struct {
        SDL_Keycode sdl;
        std::optional<KeyCode> key;
    } keys[] = {{SDLK_a, KeyCode::A},
                {SDLK_z, KeyCode::Z},
                {SDLK_0, KeyCode::Alpha0},
                {SDLK_9, KeyCode::Alpha9},
                {SDLK_ESCAPE, KeyCode::Escape},
                {SDLK_TAB, KeyCode::Tab},
                {SDLK_RCTRL, KeyCode::RightControl},
                {SDLK_F12, KeyCode::F12},
                {SDLK_UP, KeyCode::UpArrow},
                {SDLK_CAPSLOCK, std::nullopt}};
    for (const auto& k : keys)
        EXPECT_EQ(eng::SdlInputBackend::KeyFromSdl(k.sdl), k.key) << SDL_GetKeyName(k.sdl);
}

TEST_F(SdlInputBackendTest, TheWheelGivesNotchesAwayFromTheUserWhicheverWayTheSystemScrolls) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    // SDL negates y when the system scrolls in the flipped direction, so the same 2 here means two
    // notches toward the user, hence -2.
    SDL_Event flipped = wheel;
    flipped.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Frame({wheel});
    EXPECT_FLOAT_EQ(state.mouseWheel(), 2.0f);
    // Reading -2 and not 0 also shows that the wheel value belongs to one frame and does not add
    // up across frames.
    Frame({flipped});
    EXPECT_FLOAT_EQ(state.mouseWheel(), -2.0f);
}

TEST_F(SdlInputBackendTest, LosingTheFocusLiftsEverythingThatWasHeld) {
    Frame({Key(SDL_KEYDOWN, SDLK_d), MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10),
           Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f)});
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Frame({focus});
    EXPECT_TRUE(state.GetKeyUp(KeyCode::D));
    // These are finger 0 from the mouse and the touch-screen finger. Canceled instead of Ended
    // lets a reader of the touches tell a lost focus from a real lift.
    ASSERT_EQ(state.touches().size(), 2u);
    for (const eng::Touch& t : state.touches()) EXPECT_EQ(t.phase, TouchPhase::Canceled) << t.fingerId;
    // The button's release after the focus came back does not lift it a second time.
    Frame({MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 10), Key(SDL_KEYUP, SDLK_d)});
    EXPECT_FALSE(state.GetKeyUp(KeyCode::D));
    EXPECT_TRUE(state.touches().empty());
}

TEST_F(SdlInputBackendTest, WhileTheLookButtonIsHeldTheLeftButtonFiresInsteadOfTouching) {
    // The right button comes first in the batch because the left button's role is settled at its
    // press, by whether the look button is down at that moment.
    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 700, 300),
           MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 700, 300)});
    EXPECT_TRUE(state.GetKey(KeyCode::Mouse1));
    EXPECT_TRUE(state.GetKeyDown(KeyCode::Mouse0));
    EXPECT_TRUE(state.touches().empty()) << "no finger while looking";
    // Letting go of the look button first: the left button still ends as the key it began as.
    Frame({MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 700, 300)});
    // If the role were looked up again at release, this key would stay held and a finger that
    // never began would end.
    EXPECT_TRUE(state.GetKey(KeyCode::Mouse0));
    Frame({MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 700, 300)});
    EXPECT_TRUE(state.GetKeyUp(KeyCode::Mouse0));
    EXPECT_TRUE(state.touches().empty());
    // Without the look button the next press is finger 0 again.
    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 700, 300)});
    ASSERT_NE(TouchOf(0), nullptr);
    EXPECT_FALSE(state.GetKey(KeyCode::Mouse0));
}

}  // namespace
