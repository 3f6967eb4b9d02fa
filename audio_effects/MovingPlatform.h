#pragma once
// A platform that shuttles diagonally between two ends of the scene (x falling while z rises) and turns
// back when it passes either end in z. It works in game time, so it stops while the time scale is 0.

#include "engine/scene/Scene.h"

class MovingPlatform : public eng::Component {
    ENG_COMPONENT(MovingPlatform);

    eng::Ref<eng::Transform> pointB;  // the end with the higher z
    eng::Ref<eng::Transform> pointA;  // the end with the lower z
    float speed = 1.0f;               // units per 1/60 s of game time, along each of x and z
    float direction = 1.0f;           // 1 while z rises, -1 while it falls

protected:
    void Start() override;

private:
    eng::Routine Shuttle();
};
