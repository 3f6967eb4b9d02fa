#pragma once
// A fan blade that turns about its own right axis at a fixed speed.

#include "engine/scene/Scene.h"

class FanRotate2 : public eng::Component {
    ENG_COMPONENT(FanRotate2);

    float m_Speed = 10.0f;  // degrees per second of game time

protected:
    void FixedUpdate() override;
};
