#pragma once
// The floating move stick: placed under the finger that touched the move zone, its knob follows that
// finger within 120 pixels of the background, and its offset is the walker's move input.

#include <glm/vec2.hpp>

#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"

namespace eng {
class UIRect;
}

class Joystick : public eng::Component {
    ENG_COMPONENT(Joystick);

    /// The knob follows its finger (pulled back onto the 120-pixel circle); no finger: it returns.
    void Move();
    /// Places the stick under `touch` and gives it that finger, when no finger owns it yet.
    void JoystickAdjust(const eng::Touch& touch);
    /// Kept for content; does nothing.
    void ResetJoystick() {}

    glm::vec2 position{0.0f};     // knob offset from the background x 0.01: each axis in -1.2..1.2
    eng::Ref<eng::Transform> bg;  // the background, the sibling named "StickBg"
    int touchID = -1;             // the finger that owns the stick, -1 when none

    static constexpr float kRadius = 120.0f;  // pixels
    static constexpr float kOffsetScale = 0.01f;

protected:
    void Start() override;
    void Update() override;

private:
    eng::UIRect* KnobRect() const;
    eng::UIRect* BgRect() const;
    /// Screen pixel positions of the knob and the background (y up).
    glm::vec2 KnobPixels() const;
    glm::vec2 BgPixels() const;
    void SetKnobPixels(const glm::vec2& p);
    void SetBgPixels(const glm::vec2& p);
};
