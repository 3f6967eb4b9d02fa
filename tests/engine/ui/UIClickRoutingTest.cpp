// Which handler a click reaches: the screen a button is bound to, the canvas button's own
// listeners, or else the router, never more than one of them; the handler learns the pressed object.

#include <functional>

#include "engine/ui/Canvas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIEventSystem.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace uitest {
namespace {

/// A screen that takes its buttons' clicks itself and decides by the pressed object's name.
class Screen : public eng::Component {
    ENG_COMPONENT(Screen);
    // Records "pressed/current", so one entry checks both ways a handler can learn the button: the
    // argument and currentButton(). Nulls become text, so a wrong call shows up as a mismatch such
    // as "null/none" and not as a crash.
    void OnButton(eng::GameObject* pressed) {
        const eng::UIButton* current = eng::UIEventSystem::currentButton();
        heard.push_back(std::string(pressed ? pressed->name : "null") + "/" +
                        (current ? current->gameObject()->name : "none"));
    }
    void OnPressed(bool down) { heard.push_back(down ? "down" : "up"); }
    // Static, so the test can read it without the component instance; it therefore outlives each
    // case's objects and has to be cleared between them.
    inline static std::vector<std::string> heard;
};
// The cases bind these methods by string, so the names registered here must match their
// clickMethod and pressMethod.
ENG_DESCRIBE(Screen) {
    d.Method("OnButton", &Screen::OnButton);
    d.Method("OnPressed", &Screen::OnPressed);
}

TEST_F(UiTest, EachClickReachesExactlyOneHandler) {
    const struct {
        const char* what;
        std::function<void(eng::GameObject& button, eng::GameObject& screen)> bind;
        // The whole expected sequence in order, so a click delivered twice fails just like one
        // that is lost.
        std::vector<std::string> screenHears;
        bool routed;
    } cases[] = {
        {"no binding: the router", [](eng::GameObject&, eng::GameObject&) {}, {}, true},
        {"a button binding: the screen",
         [](eng::GameObject& b, eng::GameObject& s) {
             auto* button = b.GetComponent<eng::UIButton>();
             button->clickTarget = &s;
             button->clickMethod = "OnButton";
         },
         {"Buy/Buy"},
         false},
        {"an event listener: the screen, presses too",
         [](eng::GameObject& b, eng::GameObject& s) {
             // The press method gets true and then false, and the click follows the release, hence
             // "down", "up", "Buy/Buy".
             auto* l = b.AddComponent<eng::UIEventListener>();
             l->clickTarget = l->pressTarget = &s;
             l->clickMethod = "OnButton";
             l->pressMethod = "OnPressed";
         },
         {"down", "up", "Buy/Buy"},
         false},
        {"a button method bound to nothing: the router",
         [](eng::GameObject& b, eng::GameObject&) {
             // A method name without a target does not count as a binding, so the click must go on
             // to the router and not vanish.
             b.GetComponent<eng::UIButton>()->clickMethod = "OnButton";
         },
         {},
         true},
        {"a listener bound to nothing: the router",
         [](eng::GameObject& b, eng::GameObject&) {
             b.AddComponent<eng::UIEventListener>()->clickMethod = "OnButton";
         },
         {},
         true},
    };
    for (const auto& c : cases) {
        // The reset comes before Screen is registered and the objects are built, so a button from
        // an earlier case cannot answer this tap.
        eng::Engine::Reset();
        eng::RegisterComponent<Screen>();
        Screen::heard.clear();
        eng::GameObject* root = MakeRoot();
        eng::GameObject* buy = MakeButton("Buy", {100, 100}, {100, 50}, 0, root);
        eng::GameObject* screen = eng::GameObject::Create("StoreScreen");
        screen->AddComponent<Screen>();
        c.bind(*buy, *screen);
        std::vector<std::string> routed;
        // Set anew on each pass, because it writes to this pass's vector.
        eng::UIEventSystem::SetClickCallback([&](const std::string& name) { routed.push_back(name); });

        Tap(0, {120, 120}, {120, 120});
        EXPECT_EQ(Screen::heard, c.screenHears) << c.what;
        EXPECT_EQ(routed, c.routed ? std::vector<std::string>{"Buy"} : std::vector<std::string>{}) << c.what;
    }
}

TEST_F(UiTest, CanvasButtonsCallTheirListenersAndAreNeverRouted) {
    eng::GameObject* canvas = eng::GameObject::Create("Canvas");
    canvas->AddComponent<eng::Canvas>();
    eng::GameObject* icon = eng::GameObject::Create("PromoIcon");
    icon->transform()->SetParent(canvas->transform(), false);
    auto* rect = icon->AddComponent<eng::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec3(0.0f);
    rect->size = {64, 64, 0};
    auto* button = icon->AddComponent<eng::Button>();
    int clicks = 0;
    button->AddListener([&] {
        ++clicks;
        // Checked inside the listener, because the current button matters while its click is being
        // handled.
        EXPECT_EQ(eng::UIEventSystem::currentButton(), button);
    });
    std::vector<std::string> routed;
    eng::UIEventSystem::SetClickCallback([&](const std::string& name) { routed.push_back(name); });

    Tap(0, {10, 10}, {10, 10});
    EXPECT_EQ(clicks, 1);
    // A button that is not interactable takes neither the tap nor the press by name; the unchanged
    // count is checked together with the last tap.
    button->interactable = false;
    Tap(0, {10, 10}, {10, 10});
    EXPECT_FALSE(eng::PressButtonByName("PromoIcon"));
    // Made interactable again so that the last tap goes uncounted only because the listeners are
    // gone. Even then it must not fall back to the router, unlike the unbound UIButton above.
    button->interactable = true;
    button->RemoveAllListeners();
    Tap(0, {10, 10}, {10, 10});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(routed.empty());
}

}  // namespace
}  // namespace uitest
