#pragma once
// The small components effect and decal templates carry: a particle burst scaled to the screen, a
// camera-facing spinning billboard, and a decal that fades and goes with the surface it sits on.

#include "engine/scene/Scene.h"

namespace eng {
class Camera;
class Renderer;
}  // namespace eng

/// Scales its particle system's start size and speed once to the screen, so a burst looks the same
/// size on every phone.
class EffectAdapte : public eng::Component {
    ENG_COMPONENT(EffectAdapte);

protected:
    void Start() override;
};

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
