#pragma once
// A shot's tracer: a short-lived line from where it is placed (the muzzle, looking at the aimed point)
// along its forward to the first thing it meets, fading out over its time and then given back.

#include <glm/vec4.hpp>

#include "engine/scene/Scene.h"

namespace eng {
class LineRenderer;
}

/// Needs a LineRenderer on the same object (without one it draws nothing and still ends on time).
/// Works as a pooled object: each activation starts a new tracer. When its time is up it goes back to
/// its pool (ObjectPool::Return), or is destroyed when it was not taken from one.
class TracerLine : public eng::Component {
    ENG_COMPONENT(TracerLine);

    /// Game seconds since this tracer was last shown.
    float Age() const;
    /// Shown and its time not yet up.
    bool IsShowing() const { return showing; }

    float duration = 0.08f;      // seconds the line shows, fading from its colours to clear; 0 = one frame
    float maxDistance = 200.0f;  // metres drawn when the ray meets nothing
    int layerMask = ~0;          // layers that end the line

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override { Aim(); }

private:
    void Aim();
    void Fade(float remaining);

    eng::Ref<eng::LineRenderer> line;
    glm::vec4 startColor{1.0f};  // the content's colours, faded from on every showing
    glm::vec4 endColor{1.0f};
    float shownAt = 0.0f;  // game time of the activation
    int shownFrame = -1;   // frame of the activation
    bool showing = false;
};
