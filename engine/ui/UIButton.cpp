/*
 * Keeps a registry of woken buttons and warns about incomplete setups. Awake adds the button,
 * OnDestroy removes it, and AllButtons turns the stored references into plain pointers for the
 * caller.
 */
#include "engine/ui/UIButton.h"

#include "engine/log/Log.h"
#include "engine/ui/UIRect.h"

namespace eng {

namespace {

std::vector<Ref<UIButton>>& Registry() {
    static std::vector<Ref<UIButton>> buttons;
    return buttons;
}

}  // namespace

ENG_DESCRIBE(UIButton) {
    d.Field("clickTarget", &UIButton::clickTarget);
    d.Field("clickMethod", &UIButton::clickMethod);
}

void UIButton::Awake() { Registry().push_back(Ref<UIButton>(this)); }

void UIButton::Start() {
    // Checked at start, not on wake: code may add the rect right after the button.
    if (!rect())
        LogWarning("UIButton on \"" + gameObject()->name +
                   "\": no UIRect on the object, so no touch can reach it (presses by name still do)");
    if (!clickMethod.empty() && !clickTarget)
        LogWarning("UIButton on \"" + gameObject()->name + "\": clickMethod \"" + clickMethod +
                   "\" has no clickTarget; clicks call nothing");
}

void UIButton::OnDestroy() {
    // Sweeps out references that no longer resolve along with this button's own entry.
    std::erase_if(Registry(), [this](const Ref<UIButton>& b) { return b.Get() == this || !b; });
}

// Builds a fresh list, so buttons may wake or be destroyed while a caller walks it without
// disturbing the iteration; a pointer to a destroyed button must still not be used.
std::vector<UIButton*> UIButton::AllButtons() {
    std::vector<UIButton*> live;
    for (const Ref<UIButton>& b : Registry())
        if (UIButton* button = b.Get()) live.push_back(button);
    return live;
}

UIRect* UIButton::rect() const { return GetComponent<UIRect>(); }

bool UIButton::isInteractive() const { return isActiveAndEnabled(); }

}  // namespace eng
