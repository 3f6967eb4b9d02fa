#pragma once
// A fan blade that turns about its own up axis at a fixed speed.

#include "engine/scene/Scene.h"

class FanRotate3 : public eng::Component {
    ENG_COMPONENT(FanRotate3);

    float m_Speed = 10.0f;  // degrees per second of game time

protected:
    void FixedUpdate() override;
};
