// Touch dispatch: which button a finger reaches, what it hears and in which order, presses by name,
// and the "over UI" marks that keep view turning off the HUD.

#include <functional>
#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UISprite.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/LogCapture.h"

namespace uitest {
namespace {

using eng::TouchPhase;
using eng::UIEventSystem;
using Events = std::vector<std::string>;

// Low covers 100 to 300 both ways, High 150 to 350, and SameDepthLater 100 to 150. So (200, 200)
// lies in Low and High, where depth 5 beats 1, while (120, 120) lies in Low and SameDepthLater,
// which tie at depth 1.
TEST_F(UiTest, TheTopVisibleInteractiveButtonTakesTheTouch) {
    eng::GameObject* root = MakeRoot();
    eng::GameObject* low = MakeButton("Low", {100, 100}, {200, 200}, 1, root);
    eng::GameObject* high = MakeButton("High", {150, 150}, {200, 200}, 5, root);
    eng::GameObject* same = MakeButton("SameDepthLater", {100, 100}, {50, 50}, 1, root);

    // The cases run in order on the same objects and their changes add up: High stays inactive
    // from the fifth case on, which is why later touches at (200, 200) can reach Low. Moving or
    // removing a case changes what the following ones test.
    const struct {
        const char* what;
        std::function<void()> change;
        glm::vec2 at;
        const char* expected;  // null: no button
    } cases[] = {
        {"overlap goes to the higher depth", [] {}, {200, 200}, "High"},
        {"equal depths: the later woken is on top", [] {}, {120, 120}, "SameDepthLater"},
        {"edges count as inside", [] {}, {100, 300}, "Low"},
        {"outside every button", [] {}, {50, 50}, nullptr},
        {"an inactive button is skipped", [&] { high->SetActive(false); }, {200, 200}, "Low"},
        {"a disabled button is skipped",
         [&] { low->GetComponent<eng::UIButton>()->enabled = false; },
         {200, 200},
         nullptr},
        {"a fully transparent parent hides it",
         [&] {
             // Undoes the previous case, so that the parent's zero alpha is the one reason left
             // for the miss.
             low->GetComponent<eng::UIButton>()->enabled = true;
             root->GetComponent<eng::UIRect>()->alpha = 0.0f;
         },
         {200, 200},
         nullptr},
        {"a transparent tint still takes touches",
         [&] {
             root->GetComponent<eng::UIRect>()->alpha = 1.0f;
             // Tint alpha and rect alpha differ for touches: a rect alpha of zero takes the button
             // out, a tint alpha of zero merely makes it invisible. Content can thus have unseen
             // touch areas.
             low->GetComponent<eng::UISprite>()->color.a = 0.0f;
         },
         {200, 200},
         "Low"},
    };
    (void)same;
    for (const auto& c : cases) {
        c.change();
        // Reset for each case, so a hit from the case before cannot be mistaken for a new one.
        eng::UIButton* hit = nullptr;
        UIEventSystem::HitTest(c.at, &hit);
        if (c.expected) {
            ASSERT_NE(hit, nullptr) << c.what;
            EXPECT_EQ(hit->gameObject()->name, c.expected) << c.what;
        } else {
            EXPECT_EQ(hit, nullptr) << c.what;
        }
    }
}

// The same full-screen sprite is tried with blocking off and then on. A sprite above a button does
// not take touches by itself, so decoration can cover a button; setting blocksTouches makes it
// stop them.
TEST_F(UiTest, ABlockingRectAboveAButtonSwallowsTheTouch) {
    eng::GameObject* root = MakeRoot();
    MakeButton("Fire", {600, 50}, {100, 100}, 1, root);
    eng::GameObject* backdrop = eng::GameObject::Create("Backdrop");
    backdrop->transform()->SetParent(root->transform(), false);
    auto* rect = backdrop->AddComponent<eng::UISprite>();
    // Anchors from 0 to 1 with a size of zero stretch the rect over its whole parent, so it covers
    // Fire, and depth 10 puts it above Fire's 1.
    rect->anchorMin = {0, 0, 0};
    rect->anchorMax = {1, 1, 0};
    rect->size = {0, 0, 0};
    rect->depth = 10;

    Tap(0, {650, 100}, {650, 100});
    EXPECT_EQ(Recorder::events, (Events{"Fire:press", "Fire:release", "Fire:click"})) << "not blocking yet";

    Recorder::events.clear();
    rect->blocksTouches = true;
    Dispatch({At(1, {650, 100}, TouchPhase::Began)});
    // The finger counts as over the UI although no button took it, so a blocking backdrop also
    // keeps the touch from acting on the view behind it.
    EXPECT_TRUE(UIEventSystem::IsTouchOverUI(1));
    Dispatch({At(1, {650, 100}, TouchPhase::Ended)});
    EXPECT_TRUE(Recorder::events.empty());
}

// A press belongs to the button where the finger went down. Drags and the release go to that
// button wherever the finger is, and the release point decides about the click. Reload covers 100
// to 200 across and Jump 300 to 400, so x 350 is on Jump.
TEST_F(UiTest, APressIsCapturedUntilReleaseAndClicksOnlyInside) {
    eng::GameObject* root = MakeRoot();
    MakeButton("Reload", {100, 100}, {100, 100}, 0, root);
    MakeButton("Jump", {300, 100}, {100, 100}, 0, root);
    std::vector<std::string> clicked;
    // The callback gets the button's name; it is checked beside the recorded events because the
    // two are separate ways to learn of a click.
    UIEventSystem::SetClickCallback([&](const std::string& name) { clicked.push_back(name); });

    // Pressed on Reload, dragged over Jump and released there: Reload keeps the finger, no click.
    Dispatch({At(0, {150, 150}, TouchPhase::Began)});
    Dispatch({At(0, {350, 150}, TouchPhase::Moved, {200, 0})});
    Dispatch({At(0, {350, 150}, TouchPhase::Ended)});
    EXPECT_EQ(Recorder::events, (Events{"Reload:press", "Reload:drag", "Reload:release"}));
    EXPECT_TRUE(clicked.empty());

    // Dragged out and back in before lifting: a click.
    Recorder::events.clear();
    Dispatch({At(0, {150, 150}, TouchPhase::Began)});
    // The deltas are written by hand to match the points: 150 to 500 is 350, and back to 160 is
    // -340.
    Dispatch({At(0, {500, 400}, TouchPhase::Moved, {350, 250})});
    Dispatch({At(0, {160, 150}, TouchPhase::Moved, {-340, -250})});
    Dispatch({At(0, {160, 150}, TouchPhase::Ended)});
    EXPECT_EQ(Recorder::events,
              (Events{"Reload:press", "Reload:drag", "Reload:drag", "Reload:release", "Reload:click"}));
    EXPECT_EQ(clicked, (Events{"Reload"}));
    // The Recorder notes that a current button was set while it handled an event, so a handler can
    // ask which button it is serving. Outside a delivery there is none.
    EXPECT_TRUE(Recorder::sawCurrentButton);
    EXPECT_EQ(UIEventSystem::currentButton(), nullptr) << "only during delivery";

    // A touch that began on nothing never reaches a button it moves onto.
    Recorder::events.clear();
    // The touch goes down at (50, 50), outside both buttons, and ends on Reload. Capture is
    // decided when the touch begins, so there is neither a press nor a click.
    Dispatch({At(2, {50, 50}, TouchPhase::Began)});
    Dispatch({At(2, {150, 150}, TouchPhase::Moved, {100, 100})});
    Dispatch({At(2, {150, 150}, TouchPhase::Ended)});
    EXPECT_TRUE(Recorder::events.empty());
}

// A press must be paired with a release however the touch ends, or a held action such as firing
// would stay on. Cancelled, lost and hidden presses all give the pair, and none gives a click,
// even though the finger never left the button's rectangle.
TEST_F(UiTest, CancelledVanishedAndDeactivatedPressesStillRelease) {
    eng::GameObject* root = MakeRoot();
    eng::GameObject* fire = MakeButton("Fire", {600, 50}, {100, 100}, 0, root);
    auto* button = fire->GetComponent<eng::UIButton>();

    Dispatch({At(0, {650, 100}, TouchPhase::Began)});
    EXPECT_TRUE(button->isPressed());
    Dispatch({At(0, {650, 100}, TouchPhase::Canceled)});
    EXPECT_FALSE(button->isPressed());

    Dispatch({At(1, {650, 100}, TouchPhase::Began)});
    // The touch list is the full set of fingers for the frame, so one that is absent from it
    // counts as gone.
    Dispatch({});  // the backend lost the finger without an end
    EXPECT_FALSE(button->isPressed());

    Dispatch({At(2, {650, 100}, TouchPhase::Began)});
    fire->SetActive(false);  // the HUD hid while the finger was down
    Dispatch({At(2, {650, 100}, TouchPhase::Ended)});
    // Three press and release pairs, one for each way of ending. The last pair shows that the
    // release still reaches a button that has become inactive.
    EXPECT_EQ(Recorder::events, (Events{"Fire:press", "Fire:release", "Fire:press", "Fire:release",
                                        "Fire:press", "Fire:release"}));
}

// Captures are kept by finger id, so lifting finger 4 completes Jump while Fire stays held. Within
// a frame the touches are handled in the order of the list.
TEST_F(UiTest, TwoFingersPressTwoButtonsAtOnce) {
    eng::GameObject* root = MakeRoot();
    MakeButton("Fire", {600, 50}, {100, 100}, 0, root);
    MakeButton("Jump", {600, 200}, {100, 100}, 0, root);
    Dispatch({At(3, {650, 100}, TouchPhase::Began), At(4, {650, 250}, TouchPhase::Began)});
    // The resting finger has to be listed too; leaving it out would read as a lost finger and
    // release Fire early. A stationary touch sends no event.
    Dispatch({At(3, {650, 100}, TouchPhase::Stationary), At(4, {650, 250}, TouchPhase::Ended)});
    Dispatch({At(3, {650, 100}, TouchPhase::Ended)});
    EXPECT_EQ(Recorder::events, (Events{"Fire:press", "Jump:press", "Jump:release", "Jump:click",
                                        "Fire:release", "Fire:click"}));
}

// The mark follows the captured press and not the finger's present position. The touch moves from
// (650, 100) by (-550, 300) to (100, 400), far from Fire, and stays marked.
TEST_F(UiTest, TouchesOverButtonsAreMarkedUntilTheyAreGone) {
    eng::GameObject* root = MakeRoot();
    MakeButton("Fire", {600, 50}, {100, 100}, 0, root);
    Dispatch({At(0, {650, 100}, TouchPhase::Began), At(1, {300, 300}, TouchPhase::Began)});
    EXPECT_TRUE(UIEventSystem::IsTouchOverUI(0));
    EXPECT_FALSE(UIEventSystem::IsTouchOverUI(1));
    Dispatch({At(0, {100, 400}, TouchPhase::Moved, {-550, 300}), At(1, {300, 300}, TouchPhase::Stationary)});
    EXPECT_TRUE(UIEventSystem::IsTouchOverUI(0)) << "a press stays over the UI wherever it goes";
    Dispatch({At(0, {100, 400}, TouchPhase::Ended), At(1, {300, 300}, TouchPhase::Ended)});
    // Code that reads touches after dispatch can still tell in the lifting frame that this one
    // belonged to the UI. The mark goes with the next dispatch that no longer lists the finger.
    EXPECT_TRUE(UIEventSystem::IsTouchOverUI(0)) << "still marked in the frame it lifts";
    Dispatch({});
    EXPECT_FALSE(UIEventSystem::IsTouchOverUI(0));
}

// A press by name runs the full sequence of a tap without a touch point. The bound method is
// called after the button's own listeners have heard the click, and with a binding in place the
// general click callback is left out.
TEST_F(UiTest, PressButtonByNameTapsTheNamedInteractiveButton) {
    eng::GameObject* root = MakeRoot();
    eng::GameObject* pause = MakeButton("Pause", {10, 400}, {50, 50}, 0, root);
    eng::GameObject* target = eng::GameObject::Create("Router");
    target->AddComponent<Recorder>();
    auto* button = pause->GetComponent<eng::UIButton>();
    button->clickTarget = target;
    button->clickMethod = "Clicked";
    std::vector<std::string> clicked;
    UIEventSystem::SetClickCallback([&](const std::string& name) { clicked.push_back(name); });

    EXPECT_TRUE(eng::PressButtonByName("Pause"));
    EXPECT_EQ(Recorder::events, (Events{"Pause:press", "Pause:release", "Pause:click", "Router:bound"}));
    EXPECT_TRUE(clicked.empty()) << "the binding is the bound button's one handler";
    EXPECT_FALSE(button->isPressed());

    Recorder::events.clear();
    EXPECT_FALSE(eng::PressButtonByName("pause")) << "names are case-sensitive";
    // Inactive and disabled are tested one at a time: the object is made active again before the
    // button is disabled, so either state alone is enough to refuse the press.
    pause->SetActive(false);
    EXPECT_FALSE(eng::PressButtonByName("Pause"));
    pause->SetActive(true);
    button->enabled = false;
    EXPECT_FALSE(eng::PressButtonByName("Pause"));
    // A refused press returns false before anything is sent, not even a press without its release.
    EXPECT_TRUE(Recorder::events.empty());
}

class Thrower : public eng::Component, public eng::IPressListener {
    ENG_COMPONENT(Thrower);
    // Throws on the press and on the release alike, since it ignores the argument.
    void OnPress(bool) override { throw std::runtime_error("broken handler"); }
};
ENG_DESCRIBE(Thrower) {}

// Two faults in one tap. The Thrower sits on the same object as the Recorder and throws twice, and
// the binding names a method that root does not have. Both must end up in the log, while the
// release and the click still follow and the button does not stay pressed.
TEST_F(UiTest, ABindingWithoutReceiverIsReportedAndAThrowingListenerDoesNotStopTheOthers) {
    eng::GameObject* root = MakeRoot();
    eng::GameObject* jump = MakeButton("Jump", {10, 10}, {50, 50}, 0, root);
    jump->AddComponent<Thrower>();
    auto* button = jump->GetComponent<eng::UIButton>();
    button->clickTarget = root;
    button->clickMethod = "NoSuchMethod";

    testsupport::LogCapture log;
    Tap(0, {20, 20}, {20, 20});
    EXPECT_EQ(Recorder::events, (Events{"Jump:press", "Jump:release", "Jump:click"}));
    EXPECT_TRUE(log.Contains("broken handler")) << log.All();
    EXPECT_TRUE(log.Contains("NoSuchMethod")) << log.All();
    EXPECT_FALSE(button->isPressed());
}

/// A handler written for content: no listener base, only described methods.
class NamedHandler : public eng::Component {
    // With no IPressListener base there is nothing to override, so these methods are found by the
    // names registered in the description below. A method left out of it would not be heard.
    ENG_COMPONENT(NamedHandler);
    void OnPress(bool pressed) { Recorder::events.push_back(pressed ? "named:press" : "named:release"); }
    void OnClick() { Recorder::events.push_back("named:click"); }
    // The delta is cut to a whole number to give a stable string: 10.0 becomes "10".
    void OnDrag(glm::vec3 delta) { Recorder::events.push_back("named:drag " + std::to_string(int(delta.x))); }
};
ENG_DESCRIBE(NamedHandler) {
    // The string is what the event system looks up, so it has to match the event name and not
    // merely the method it points to.
    d.Message("OnPress", &NamedHandler::OnPress);
    d.Message("OnClick", &NamedHandler::OnClick);
    d.Message("OnDrag", &NamedHandler::OnDrag);
}

// Events are delivered one at a time to all listeners on the object: both hear the press before
// either hears the drag, and both hear the release before the click. The move from x 650 to 660
// gives the 10 in the drag entry.
TEST_F(UiTest, ComponentsWithoutTheListenerBaseHearEventsByMethodName) {
    eng::GameObject* root = MakeRoot();
    eng::GameObject* fire = MakeButton("Fire", {600, 50}, {100, 100}, 0, root);
    fire->AddComponent<NamedHandler>();
    Dispatch({At(0, {650, 100}, TouchPhase::Began)});
    Dispatch({At(0, {660, 100}, TouchPhase::Moved, {10, 0})});
    Dispatch({At(0, {660, 100}, TouchPhase::Ended)});
    EXPECT_EQ(Recorder::events, (Events{"Fire:press", "named:press", "Fire:drag", "named:drag 10",
                                        "Fire:release", "named:release", "Fire:click", "named:click"}));
}

/// A component that samples the fire button in its Update, as the player does.
class FireReader : public eng::Component, public eng::IPressListener {
    ENG_COMPONENT(FireReader);
    void OnPress(bool pressed) override { held = pressed; }
    bool held = false;
    // Shared by all instances and kept between tests, so the test clears it before its first
    // frame.
    inline static std::vector<bool> seen;

protected:
    // Adds one sample per frame, so the position in the list is the frame number.
    void Update() override { seen.push_back(held); }
};
ENG_DESCRIBE(FireReader) {}

// Checks the order inside a frame by its effect. With touches first, the frame of the touch
// already samples true, giving false, true, false. If updates ran first, the samples would lag by
// one frame: false, false, true.
TEST_F(UiTest, FramesDeliverTouchesBeforeUpdatesAndScriptsPressThroughTheInputModule) {
    eng::Input::Install();
    eng::Input::Reset();
    eng::GameObject* root = MakeRoot();
    eng::GameObject* fire = MakeButton("Fire", {600, 50}, {100, 100}, 0, root);
    fire->AddComponent<FireReader>();
    FireReader::seen.clear();

    // Runs before any touch, which gives the first false sample and gets the start of the
    // components out of the way.
    eng::Engine::Frame(1.0 / 60.0);  // starts run
    eng::Input::state().TouchDown(0, {650, 100});
    eng::Engine::Frame(1.0 / 60.0);
    eng::Input::state().TouchUp(0);
    eng::Engine::Frame(1.0 / 60.0);
    EXPECT_EQ(FireReader::seen, (std::vector<bool>{false, true, false}));

    // The touch above also left entries in the Recorder on Fire; they are dropped so that the
    // scripted press is judged alone.
    Recorder::events.clear();
    EXPECT_TRUE(eng::Input::PressButton("Fire"));
    EXPECT_EQ(Recorder::events, (Events{"Fire:press", "Fire:release", "Fire:click"}));
    EXPECT_FALSE(eng::Input::PressButton("Missing"));
}

}  // namespace
}  // namespace uitest
