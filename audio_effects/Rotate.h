#pragma once
// A prop that keeps turning in yaw at 100 degrees per second of game time.

#include "engine/scene/Scene.h"

class Rotate : public eng::Component {
    ENG_COMPONENT(Rotate);

    glm::vec3 angle{0.0f};  // euler angles (degrees), recorded when it starts

protected:
    void Start() override;
    void Update() override;
};
