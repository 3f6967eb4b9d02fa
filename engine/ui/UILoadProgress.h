#pragma once
// UILoadProgress: shows a scene load on a progress bar from the GUI pass of each frame, and lets the
// loaded scene replace the current one a moment after the load is ready.

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace eng {

class UISlider;

/// Track(load) holds the load's activation back. Each GUI pass while tracking: the bar shows the
/// load's progress; once the progress is at least 0.9 or the load is done, the bar is filled and,
/// `activationDelay` seconds of real time later (so a paused game still leaves), the activation is
/// allowed and tracking ends. A failed load stops tracking at once and leaves the bar where it is,
/// so a failure never reads as a finished load.
class UILoadProgress : public Component {
    ENG_COMPONENT(UILoadProgress);

    Ref<UISlider> bar;
    float activationDelay = 0.1f;  // seconds

    void Track(AsyncOperation load);
    bool tracking() const { return static_cast<bool>(load.shared()); }
    /// True from the frame the bar is filled until the activation is allowed.
    bool completing() const { return completeAt >= 0.0f; }

protected:
    void OnGUI() override;

private:
    AsyncOperation load;
    float completeAt = -1.0f;  // real time of the activation; negative: not yet ready
};

}  // namespace eng
