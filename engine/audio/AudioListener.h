#pragma once
// AudioListener: the ear of the scene, usually on the main camera; each frame it gives the device its
// pose. Also the process-wide master volume and pause of every sound.

#include "engine/scene/Component.h"

namespace eng {

/// One listener should be enabled at a time; with several, the last to update wins and a warning names
/// the second one when it is enabled.
class AudioListener : public Component {
    ENG_COMPONENT(AudioListener);

    /// Master volume 0..1 of every source (values outside are clamped).
    static float volume();
    static void SetVolume(float volume);
    /// While set, every source holds where it is (isPlaying stays true) and resumes when cleared.
    static bool pause();
    static void SetPause(bool paused);

    /// Enabled listeners on active objects.
    static int ActiveCount();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void PushPose() const;
};

}  // namespace eng
