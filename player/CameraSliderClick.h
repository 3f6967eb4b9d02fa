#pragma once
// The HUD's zoom slider: keeps the class-level flag that says the slider is touched, so the move zone
// ignores that finger.

#include "engine/scene/Scene.h"
#include "engine/ui/IPressListener.h"

class CameraSliderClick : public eng::Component, public eng::IPressListener {
    ENG_COMPONENT(CameraSliderClick);

    /// The button's press events (the finger going down or lifting, and the click after a lift).
    void OnPress(bool pressed) override;
    void OnClick() override;
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static bool bClickCameraSlider = false;
};
