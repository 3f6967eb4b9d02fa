#pragma once
// Removes a short-lived effect object (an impact burst, a blood spray) a fixed time after it started,
// so that a burst of fire does not leave its effects behind in the scene.

#include "engine/scene/Scene.h"

class DestroyEffect : public eng::Component {
    ENG_COMPONENT(DestroyEffect);

    float startTime = 0.0f;  // game time when it started
    float duration = 0.0f;   // seconds it lives, set on the effect template

protected:
    void Start() override;
    void Update() override;
};
