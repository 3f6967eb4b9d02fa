/*
 * Turns finger positions into a value from 0 to 1 and mirrors it in a sprite's fill. Presses and
 * drags go through FollowTouch, which measures the touch against the rect, to Change, where the
 * message is sent; Awake and SetValue bypass Change. UIProgressBar overrides both handlers with
 * empty bodies, which cuts off the finger path.
 */
#include "engine/ui/UISlider.h"

#include <algorithm>

#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISprite.h"

namespace eng {

namespace {

/// NaN fails every comparison and becomes 0, so it never reaches the bar or the listeners.
float Clamp01(float v) { return v >= 0.0f ? std::min(v, 1.0f) : 0.0f; }

}  // namespace

ENG_DESCRIBE(UISlider) {
    d.Field("value", &UISlider::value);
    d.Field("vertical", &UISlider::vertical);
    d.Field("foreground", &UISlider::foreground);
    d.Field("changeTarget", &UISlider::changeTarget);
    d.Field("changeMethod", &UISlider::changeMethod);
}

void UISlider::Awake() {
    value = Clamp01(value);
    ShowValue();
}

void UISlider::SetValue(float newValue) {
    value = Clamp01(newValue);
    ShowValue();
}

void UISlider::Change(float newValue) {
    const float v = Clamp01(newValue);
    // Compared after clamping, so a finger dragged on past an end causes one message on reaching
    // it and no more.
    if (v == value) return;
    value = v;
    ShowValue();
    if (GameObject* target = changeTarget.Get(); target && !changeMethod.empty())
        target->SendMessage(changeMethod, {}, SendMessageOptions::RequireReceiver);
}

void UISlider::ShowValue() {
    if (UISprite* bar = foreground.Get()) bar->SetFillAmount(value);
}

ENG_DESCRIBE(UIProgressBar) { d.Base<UISlider>(); }

void UISlider::OnPress(bool pressed) {
    // Lifting one of two fingers leaves the count at 1, so touched() stays true.
    touchingFingers = std::max(0, touchingFingers + (pressed ? 1 : -1));
    if (pressed) FollowTouch();
}

void UISlider::OnDrag(glm::vec2 /*deltaPixels*/) { FollowTouch(); }

void UISlider::FollowTouch() {
    const Touch* touch = UIEventSystem::currentTouch();
    const UIRect* area = GetComponent<UIRect>();
    if (!touch || !area) return;  // a press by name leaves the value alone
    const UIScreenRect r = area->screenRect();
    const int axis = vertical ? 1 : 0;
    if (r.size[axis] <= 0.0f) return;
    // With min 100 and size 200, a touch at 150 gives 0.25; one at 350 gives 1.25, which Change
    // clamps to 1.
    Change((touch->position[axis] - r.min[axis]) / r.size[axis]);
}

}  // namespace eng

namespace eng {
void UIProgressBar::OnPress(bool /*pressed*/) {}
void UIProgressBar::OnDrag(glm::vec2 /*deltaPixels*/) {}
}  // namespace eng
