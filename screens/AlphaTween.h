#pragma once
// The panel fade every screen opens and closes with: a linear alpha ramp on one panel, from `from`
// towards `to` (forward) or back down, at (to - from) / time per second. The alpha is clamped to
// 0..1, so a ramp ends at the limit and keeps pressing against it until the next play.

#include "engine/scene/Scene.h"

namespace eng {
class UIPanel;
}

class AlphaTween : public eng::Component {
    ENG_COMPONENT(AlphaTween);

    /// Fades in from now, starting at `from`.
    void PlayForwardNow();
    /// Holds `from` for one fade time, then fades in (a screen that opens while another one fades out).
    void PlayForward();
    /// Fades out, starting at `to`.
    void PlayBack();
    /// Stops every ramp with the panel blank.
    void PlayHide();

    eng::Ref<eng::UIPanel> panel;  // the panel whose alpha is driven
    float from = 0.0f;             // alpha at the start of the fade-in
    float to = 1.0f;               // alpha at its end
    float time = 0.5f;             // the fade time in seconds; 0 or less jumps at once
    bool bForward = false;
    bool bBack = false;
    float fjg = 0.0f;        // alpha change per second; infinite for a fade time of 0
    float startTime = 0.0f;  // game time from which the forward ramp runs

protected:
    void Start() override;
    void Update() override;

private:
    void SetAlpha(float alpha);
    float Alpha() const;
    /// This frame's change of alpha, never NaN (an infinite rate jumps whatever the frame time).
    float Step() const;
};
