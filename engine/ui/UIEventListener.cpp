/*
 * Forwards a button's press and click events to methods named in content on another object. Start
 * only warns about a half-filled binding. The two handlers resolve their target again at each
 * event, so what counts is the target at that moment, not the one found at start.
 */
#include "engine/ui/UIEventListener.h"

#include "engine/log/Log.h"

namespace eng {

ENG_DESCRIBE(UIEventListener) {
    d.Field("pressTarget", &UIEventListener::pressTarget);
    d.Field("pressMethod", &UIEventListener::pressMethod);
    d.Field("clickTarget", &UIEventListener::clickTarget);
    d.Field("clickMethod", &UIEventListener::clickMethod);
}

void UIEventListener::Start() {
    const auto check = [this](const Ref<GameObject>& target, const std::string& method, const char* what) {
        // A target without a method name passes silently; only a method name with nothing to
        // receive it is reported.
        if (!method.empty() && !target)
            LogWarning("UIEventListener on \"" + gameObject()->name + "\": " + what + " \"" + method +
                       "\" has no target; it calls nothing");
    };
    check(pressTarget, pressMethod, "pressMethod");
    check(clickTarget, clickMethod, "clickMethod");
}

void UIEventListener::OnPress(bool pressed) {
    if (GameObject* target = pressTarget.Get(); target && !pressMethod.empty())
        target->SendMessage(pressMethod, MessageArg(pressed), SendMessageOptions::RequireReceiver);
}

void UIEventListener::OnClick() {
    if (GameObject* target = clickTarget.Get(); target && !clickMethod.empty())
        target->SendMessage(clickMethod, MessageArg(gameObject()), SendMessageOptions::RequireReceiver);
}

}  // namespace eng
