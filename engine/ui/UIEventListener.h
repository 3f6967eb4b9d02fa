#pragma once
// UIEventListener: binds a button's events to named methods of another object in content, so a
// screen hears the presses and clicks of its buttons without a component of its own on each.

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/IPressListener.h"

namespace eng {

/// On an object with a UIButton. Each binding sends its method to its target's components, a
/// missing receiver logged: `pressMethod` with the pressed state (true on press, false on release),
/// `clickMethod` with the pressed object. UIEventSystem::currentButton() is the button during both.
/// An empty method or target binds nothing.
class UIEventListener : public Component, public IPressListener {
    ENG_COMPONENT(UIEventListener);

    Ref<GameObject> pressTarget;
    std::string pressMethod;
    Ref<GameObject> clickTarget;
    std::string clickMethod;

    void OnPress(bool pressed) override;
    void OnClick() override;

protected:
    void Start() override;
};

}  // namespace eng
