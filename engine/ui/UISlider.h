#pragma once
// UISlider: a value from 0 to 1 shown by a filled foreground sprite. With a UIButton on the same
// object it is draggable: the finger that presses it sets the value from its position along the rect.

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/IPressListener.h"

namespace eng {

class UISprite;

/// Without a UIButton it is a plain bar (a health bar). Each change of the value (by a finger or by
/// SetValue) sets the foreground's fill amount and sends `changeMethod` (no argument) to
/// `changeTarget`, when both are set.
class UISlider : public Component, public IPressListener {
    ENG_COMPONENT(UISlider);

    float value = 1.0f;        // 0..1; the content value is clamped when the slider wakes
    bool vertical = false;     // false: 0 at the left edge; true: 0 at the bottom edge
    Ref<UISprite> foreground;  // its fill amount follows the value
    Ref<GameObject> changeTarget;
    std::string changeMethod;

    /// Clamps to 0..1; a change updates the foreground and notifies.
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
    void ShowValue();

    int touchingFingers = 0;
};

}  // namespace eng
