#pragma once
// A fan blade that turns about its own forward axis, at a speed drawn afresh each time it is enabled.

#include "engine/scene/Scene.h"

class FanRotate1 : public eng::Component {
    ENG_COMPONENT(FanRotate1);

    float m_Speed = 0.0f;  // degrees per second of game time
    float factor = 2.0f;   // the drawn speed is 1..2 times this

protected:
    void OnEnable() override;
    void FixedUpdate() override;
};
