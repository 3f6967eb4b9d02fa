#pragma once
// What a component on a button's object implements to hear that button: presses, releases, clicks and
// drags of the finger that pressed it. The event system calls these during the UI-dispatch phase.

#include <glm/vec2.hpp>

namespace eng {

/// A component inheriting this (beside eng::Component) on the same object as a UIButton receives:
///   OnPress(true)   a finger went down on the button (or a scripted press); the button then owns
///                   that finger until it lifts, wherever it moves
///   OnDrag(delta)   the owning finger moved, by `delta` pixels this frame
///   OnPress(false)  the owning finger lifted or was cancelled (always paired with the press, also
///                   when the object has been deactivated meanwhile)
///   OnClick()       right after OnPress(false), when the finger lifted inside the button and the
///                   button is still active and enabled
/// While a call runs, UIEventSystem::currentButton() is the button and currentTouch() the touch
/// (null for a scripted press).
///
/// A component that does not inherit this hears the same events through the methods its type
/// describes by these names: "OnPress" (bool), "OnClick" (no argument) and "OnDrag" (a vec3 of the
/// delta, z 0), so content-only handlers need no C++ base. A component never hears an event both ways.
class IPressListener {
public:
    virtual ~IPressListener() = default;
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnClick() {}
    virtual void OnDrag(glm::vec2 /*deltaPixels*/) {}
};

}  // namespace eng
