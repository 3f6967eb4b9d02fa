#pragma once
// A turntable prop: it plays its "idle1" clip in a loop and turns about its own up axis; a tap or click
// on it stops it, and the next one starts it again the other way round.

#include "engine/scene/Scene.h"

class AutoRotateObject : public eng::Component {
    ENG_COMPONENT(AutoRotateObject);

    int dir = 1;  // 1 or -1: which way it turns
    bool rotating = false;
    float speed = 50.0f;  // varied by up to 10 either way when it starts; the turn rate is fixed

    /// The object was tapped or clicked (the "OnMouseDown" message): stop, or start the other way round.
    void OnMouseDown();

protected:
    void Start() override;
    void Update() override;
};
