/*
 * Drives the widgets through the real event system and records what they hear. Touches built by At
 * go through Dispatch to the button under the finger, and the Recorder on the same object turns
 * each callback into a line of text. The event list and the current-button flag are static and
 * shared by all recorders, which keeps the order across objects. SetUp clears both, and a test
 * that makes noise while building its scene clears the list again itself.
 */
#include "tests/engine/ui/UiTestSupport.h"

#include "engine/platform/Screen.h"
#include "engine/ui/RegisterUi.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace uitest {

// Makes the method reachable by its name, which is how bindings such as a slider's changeMethod
// refer to it.
ENG_DESCRIBE(Recorder) { d.Method("Clicked", &Recorder::Clicked); }

namespace {
void Note(const Recorder& r, const std::string& what) {
    Recorder::events.push_back(r.gameObject()->name + ":" + what);
    const eng::UIButton* current = eng::UIEventSystem::currentButton();
    // One mismatch keeps the flag false until the next SetUp, so a test can check it once at the
    // end.
    if (!current || current->gameObject() != r.gameObject()) Recorder::sawCurrentButton = false;
}
}  // namespace

void Recorder::OnPress(bool pressed) { Note(*this, pressed ? "press" : "release"); }
void Recorder::OnClick() { Note(*this, "click"); }
void Recorder::OnDrag(glm::vec2) { Note(*this, "drag"); }
// Skips the current-button check in Note, since a binding's target may be an object without a
// button.
void Recorder::Clicked() { events.push_back(gameObject()->name + ":bound"); }

void UiTest::SetUp() {
    eng::Engine::Reset();
    eng::RegisterUi();
    eng::RegisterComponent<Recorder>();
    eng::Screen::SetSize(800, 480);
    eng::UIEventSystem::SetClickCallback({});
    Recorder::events.clear();
    Recorder::sawCurrentButton = true;
}

void UiTest::TearDown() {
    eng::UIEventSystem::SetClickCallback({});
    eng::Engine::Reset();
    eng::Screen::SetSize(1280, 720);
}

eng::GameObject* UiTest::MakeRoot(const std::string& name) {
    eng::GameObject* root = eng::GameObject::Create(name);
    root->AddComponent<eng::UIRoot>();
    return root;
}

eng::GameObject* UiTest::MakeButton(const std::string& name, glm::vec2 position, glm::vec2 size, int depth,
                                    eng::GameObject* parent) {
    eng::GameObject* object = eng::GameObject::Create(name);
    // Without a parent the button stays at the top of the scene.
    if (parent) object->transform()->SetParent(parent->transform(), false);
    auto* sprite = object->AddComponent<eng::UISprite>();
    sprite->anchorMin = sprite->anchorMax = sprite->pivot = glm::vec3(0.0f);
    sprite->size = {size.x, size.y, 0.0f};
    sprite->depth = depth;
    sprite->SetAnchoredPosition(position);
    object->AddComponent<eng::UIButton>();
    object->AddComponent<Recorder>();
    return object;
}

eng::Touch UiTest::At(int finger, glm::vec2 position, eng::TouchPhase phase, glm::vec2 delta) {
    eng::Touch t;
    t.fingerId = finger;
    t.position = position;
    t.deltaPosition = delta;
    t.phase = phase;
    return t;
}

void UiTest::Dispatch(std::vector<eng::Touch> touches) { eng::UIEventSystem::Dispatch(touches); }

void UiTest::Tap(int finger, glm::vec2 press, glm::vec2 release) {
    // Two dispatches, so the press is handled before the release arrives, as on separate frames.
    Dispatch({At(finger, press, eng::TouchPhase::Began)});
    Dispatch({At(finger, release, eng::TouchPhase::Ended)});
}

}  // namespace uitest
