#pragma once
// UISlider: a value from 0 to 1 shown by a filled foreground sprite. With a UIButton on the same
// object it is draggable: the finger that presses it sets the value from its position along the rect.

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/IPressListener.h"

namespace eng {

class UISprite;

/// Without a UIButton it is a plain bar (a health bar). Each change of the value sets the
/// foreground's fill amount; a change by a finger also sends `changeMethod` (no argument) to
/// `changeTarget`, when both are set. Values set by code (SetValue) do not notify, so a screen that
/// shows a stored setting does not hear its own write back as a user's change.
class UISlider : public Component, public IPressListener {
    ENG_COMPONENT(UISlider);

    float value = 1.0f;        // 0..1; the content value is clamped when the slider wakes
    bool vertical = false;     // false: 0 at the left edge; true: 0 at the bottom edge
    Ref<UISprite> foreground;  // its fill amount follows the value
    Ref<GameObject> changeTarget;
    std::string changeMethod;

    /// Clamps to 0..1 and updates the foreground; the change handler is not called.
    void SetValue(float newValue);
    /// A finger holds the slider now.
    bool touched() const { return touchingFingers > 0; }

    void OnPress(bool pressed) override;
    void OnDrag(glm::vec2 deltaPixels) override;

protected:
    void Awake() override;

private:
    /// Sets the value from the current touch's position along the slider's rect.
    void FollowTouch();
    /// A user's change: sets the value and, when it changed, notifies the binding.
    void Change(float newValue);
    void ShowValue();

    int touchingFingers = 0;
};

/// A bar that only shows a value (a scene load's progress): a slider that fingers do not move.
class UIProgressBar : public UISlider {
    ENG_COMPONENT(UIProgressBar);

    void OnPress(bool pressed) override;
    void OnDrag(glm::vec2 deltaPixels) override;
};

}  // namespace eng
