#pragma once
// The HUD's fire button: keeps the class-level flag that says the button is held; the weapon fires
// while it is set.

#include "engine/scene/Scene.h"
#include "engine/ui/IPressListener.h"

class FireBtnClick : public eng::Component, public eng::IPressListener {
    ENG_COMPONENT(FireBtnClick);

    /// The button's press events (the finger going down or lifting, and the click after a lift).
    void OnPress(bool pressed) override;
    void OnClick() override;
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static bool bPressedFireBtn = false;
};
