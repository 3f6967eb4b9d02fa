#pragma once
// An elevator that shuttles up and down between its start height and the height of `pointB`. It works
// in game time, so it stops while the time scale is 0.

#include "engine/scene/Scene.h"

class MovingElevator : public eng::Component {
    ENG_COMPONENT(MovingElevator);

    eng::Ref<eng::Transform> pointB;  // the lower end
    glm::vec3 pointA{0.0f};           // the start position, recorded when it starts
    float speed = 1.0f;               // units per 1/60 s of game time
    float direction = 1.0f;           // 1 while rising, -1 while falling

protected:
    void Start() override;

private:
    eng::Routine Shuttle();
};
