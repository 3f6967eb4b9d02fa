#pragma once
// The scale factors of layouts made for an 800 x 480 screen. They stay 0 until the scene's AdjustGui
// has woken, which the mission start relies on for the crosshair spread. Stand-in: it rescales no
// layout itself until the screens are built.

#include "engine/scene/Scene.h"

class AdjustGui : public eng::Component {
    ENG_COMPONENT(AdjustGui);

    inline static float xScale = 0.0f;  // screen width / 800
    inline static float yScale = 0.0f;  // screen height / 480
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

protected:
    void Awake() override;
};
