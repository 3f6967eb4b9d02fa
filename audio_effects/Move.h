#pragma once
// A prop that keeps moving along its own forward axis.

#include "engine/scene/Scene.h"

class Move : public eng::Component {
    ENG_COMPONENT(Move);

    float moveSpeed = 10.0f;  // metres per second of game time

protected:
    void Update() override;
};
