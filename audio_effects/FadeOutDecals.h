#pragma once
// A decal that fades after a while and goes with the surface it sits on.

#include "engine/scene/Scene.h"

namespace eng {
class Renderer;
}

/// A decal: after `markDuration` seconds its material fades by one alpha unit a second; when the
/// renderer of the surface it sits on is switched off, it removes the object it was put under.
class FadeOutDecals : public eng::Component {
    ENG_COMPONENT(FadeOutDecals);

    float startTime = 0.0f;
    int markDuration = 10;            // seconds before it fades
    eng::Ref<eng::Renderer> hitMesh;  // the surface's renderer; may be empty

protected:
    void Start() override;
    void Update() override;

private:
    bool rootLogged = false;
};
