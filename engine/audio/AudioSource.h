#pragma once
// AudioSource: a component that plays clips through the audio device, in 2D or positioned at its
// object. Timing is real time (the time scale does not slow sounds; set the pitch for that).

#include <glm/vec3.hpp>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudio.h"
#include "engine/scene/Component.h"

namespace eng {

/// Playback rules:
/// - Play starts `clip` from the beginning; a source that is playing restarts, one that was paused
///   resumes where it stopped. It plays for clip length / |pitch| real seconds; loop keeps it going.
/// - PlayOneShot plays a clip once on top of whatever plays, at volume x volumeScale, and is not cut by
///   a later Play. Stop ends both; Pause and UnPause hold and resume both.
/// - isPlaying is true while the clip or a one-shot sounds (also during a global listener pause),
///   false while paused with Pause.
/// - A source only plays while enabled on an active object: disabling it or deactivating its object
///   stops it; enabling it again plays `clip` again when playOnAwake is set.
/// - Field changes (volume, pitch, loop, distances, mute, position) reach the device at the next
///   play call and at the end of each frame's late update.
class AudioSource : public Component {
    ENG_COMPONENT(AudioSource);

    // ---- Content fields ---------------------------------------------------------------------------
    AudioClipPtr clip;    // played by Play; null plays nothing
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // speed factor; the playing time is length / |pitch|; 0 holds the sound
    bool loop = false;
    bool playOnAwake = true;     // play `clip` each time the source becomes enabled on an active object
    bool mute = false;           // silences without changing the timing
    float spatialBlend = 0.0f;   // 0: 2D sound, 1: positioned at the object and attenuated by distance
    float minDistance = 1.0f;    // metres of full volume
    float maxDistance = 500.0f;  // metres where the roll-off ends; kept above minDistance when sent
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;

    // ---- Playback ---------------------------------------------------------------------------------
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// Plays `oneShotClip` once at volume x volumeScale (volumeScale >= 0). Null plays nothing.
    void PlayOneShot(const AudioClipPtr& oneShotClip, float volumeScale = 1.0f);
    bool isPlaying() const;
    /// Position of `clip` in seconds (0 when stopped).
    float time() const;
    void SetTime(float seconds);

    /// Plays `clip` once at a world point from a temporary object ("One shot audio", fully 3D), which
    /// removes itself when the sound has ended. Null plays nothing.
    static void PlayClipAtPoint(const AudioClipPtr& clip, const glm::vec3& position, float volume = 1.0f);

    /// Distance attenuation of a fully 3D source, 1 at or inside minDistance:
    ///   Linear: falls in a straight line to 0 at maxDistance.
    ///   Logarithmic: minDistance / distance (inverse distance), held at its maxDistance value beyond it.
    /// A maxDistance not above minDistance (content left both at 0, say) is read as minDistance + 0.01:
    /// a linear source is then heard inside minDistance only, a logarithmic one does not fade.
    static float DistanceGain(AudioRolloffMode mode, float minDistance, float maxDistance, float distance);
    /// The values sent to the device, with the guards above applied.
    VoiceParams CurrentParams() const;

    /// One-shots sounding at once on one source; the oldest makes way for a new one.
    static constexpr size_t kMaxOneShots = 16;
    /// Least gap kept between minDistance and maxDistance.
    static constexpr float kMinDistanceRange = 0.01f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale = 1.0f;
    };

    /// Drops voices of a device that has since been replaced.
    bool VoicesCurrent() const;
    void ForgetStaleVoices();
    bool CanPlay(const char* what) const;
    void PushParams();
    void ReapOneShots();
    void ReleaseVoices();

    VoiceId mainVoice;
    AudioClipPtr mainVoiceClip;  // the clip the main voice holds
    std::vector<OneShot> oneShots;
    uint32_t deviceGeneration = 0;
    bool removeWhenDone = false;  // the temporary object of PlayClipAtPoint
};

}  // namespace eng
