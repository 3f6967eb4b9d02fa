#pragma once
// UIButton: makes its object's UIRect touchable. Presses, releases, clicks and drags go to the
// IPressListener components of the object, a click also to its content binding and the click callback.

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace eng {

class UIRect;

/// The hit area is the UIRect (or UISprite, UILabel) on the same object; a button without one can be
/// pressed only by name (UIEventSystem::PressButtonByName). The button's command is its object's
/// name. Handlers are IPressListener components or components describing "OnPress" / "OnClick" /
/// "OnDrag" (IPressListener.h). The click binding is optional: on each click the message
/// `clickMethod` goes to `clickTarget`'s components (with the pressed object, for receivers that
/// take one), a missing receiver logged. Each click has one handler: a bound button (this binding
/// or a UIEventListener's click binding) does not reach the click callback, the game's router.
/// UIEventSystem::currentButton() names the pressed button during every call.
class UIButton : public Component {
    ENG_COMPONENT(UIButton);

    Ref<GameObject> clickTarget;
    std::string clickMethod;

    /// Held by at least one finger (or inside a scripted press).
    bool isPressed() const { return pressCount > 0; }
    /// The UIRect on the same object, or null.
    UIRect* rect() const;
    /// Active in the hierarchy and enabled.
    virtual bool isInteractive() const;
    /// Every live button that has woken, in wake order; valid this frame.
    static std::vector<UIButton*> AllButtons();

protected:
    /// Runs on each click before its handler (the content binding or the router): subtypes with
    /// listeners of their own (the canvas Button) call them here.
    virtual void OnClicked() {}
    /// True when the click has a handler of its own, so the router does not hear it. A method bound
    /// to no target (warned at start) leaves the click to the router.
    virtual bool takesOwnClicks() const { return !clickMethod.empty() && clickTarget; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    friend class UIEventSystem;
    int pressCount = 0;  // fingers (and scripted presses) holding it now
};

}  // namespace eng
