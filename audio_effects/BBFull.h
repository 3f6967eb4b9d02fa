#pragma once
// A billboard that faces the camera and spins about the line of sight.

#include "engine/scene/Scene.h"

namespace eng {
class Camera;
}

/// A billboard facing the camera, spinning about the line of sight by `RotSpeed` degrees a second.
/// Without a camera set it takes the last one found whose object is named "MainCamera"; with none it
/// never turns.
class BBFull : public eng::Component {
    ENG_COMPONENT(BBFull);

    eng::Ref<eng::Camera> Camera_;
    float Rot = 0.0f;       // degrees, the current spin angle (content: the start angle)
    float RotSpeed = 0.0f;  // degrees per second
    bool animPlayed = false;

protected:
    void Start() override;
    void Update() override;
};
