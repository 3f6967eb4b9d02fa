#pragma once
// The audio device the game's sources play through: voices with a clip and parameters, the listener's
// pose, master volume and pause. Backends ("silent" now, OpenAL later) are chosen by name.

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace eng {

/// Handle of one voice of a device. The default value is the null voice; calls with a null or
/// destroyed voice do nothing and queries on it return defaults (not playing, time 0).
struct VoiceId {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool valid() const { return generation != 0; }
    bool operator==(const VoiceId&) const = default;
};

/// How a 3D voice gets quieter with distance from the listener (see AudioSource::DistanceGain).
enum class AudioRolloffMode { Logarithmic = 0, Linear = 1 };

/// Everything a voice plays with besides its clip. The engine sends sane values: volume in 0..1,
/// finite pitch, spatialBlend in 0..1, 0 <= minDistance < maxDistance.
struct VoiceParams {
    float volume = 1.0f;  // 0 while muted
    float pitch = 1.0f;   // playback speed factor; the sign is ignored (|pitch|), 0 holds the voice
    bool loop = false;
    float spatialBlend = 0.0f;   // 0: plain 2D sound, 1: fully positioned and attenuated by distance
    float minDistance = 1.0f;    // metres of full volume
    float maxDistance = 500.0f;  // metres where the roll-off ends
    AudioRolloffMode rolloff = AudioRolloffMode::Logarithmic;
    glm::vec3 position{0.0f};  // world position, for spatialBlend > 0

    bool operator==(const VoiceParams&) const = default;
};

/// The ear: world pose of the active listener.
struct ListenerPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    bool operator==(const ListenerPose&) const = default;
};

/// One audio device. Main thread only. Timing runs on real (unscaled) time: the game's time scale
/// does not slow sounds down, a voice's pitch does. A voice plays its clip for clip length / |pitch|
/// real seconds, looping voices until stopped.
class IAudio {
public:
    virtual ~IAudio() = default;
    virtual std::string_view Name() const = 0;

    // ---- Voices ---------------------------------------------------------------------------------
    /// A stopped voice with no clip, or the null voice when the device has none left.
    virtual VoiceId CreateVoice() = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;
    /// Stops the voice and gives it `clip` (null: nothing to play).
    virtual void SetClip(VoiceId voice, AudioClipPtr clip) = 0;
    /// Takes effect at once; a pitch change keeps the playback position.
    virtual void SetParams(VoiceId voice, const VoiceParams& params) = 0;
    /// Starts the clip at `fromSeconds` (clamped into the clip). Restarts a playing voice.
    virtual void Play(VoiceId voice, double fromSeconds = 0.0) = 0;
    virtual void Stop(VoiceId voice) = 0;
    /// Holds a playing voice at its position; false resumes it. No effect on a stopped voice.
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    /// Playing and not paused. True during a global pause (the voice resumes with it).
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual bool IsPaused(VoiceId voice) const = 0;
    /// Playback position in clip seconds (0 when stopped).
    virtual double GetTime(VoiceId voice) const = 0;
    /// Moves a playing or paused voice to `seconds` (clamped into the clip).
    virtual void SetTime(VoiceId voice, double seconds) = 0;
    /// Voices in existence (created and not destroyed).
    virtual size_t VoiceCount() const = 0;

    // ---- Listener and master -------------------------------------------------------------------
    virtual void SetListener(const ListenerPose& pose) = 0;
    virtual ListenerPose Listener() const = 0;
    /// 0..1, multiplies every voice.
    virtual void SetMasterVolume(float volume) = 0;
    virtual float MasterVolume() const = 0;
    /// Holds every voice where it is; false resumes them all.
    virtual void SetGlobalPause(bool paused) = 0;
    virtual bool GlobalPause() const = 0;

    /// Destroys every voice and restores the master volume, pause and listener (engine reset).
    virtual void Reset() = 0;
};

/// A device by backend name: "silent" (keeps every voice's timing, makes no sound). Null, with a log
/// line listing the known names, for any other name.
std::unique_ptr<IAudio> CreateAudio(std::string_view backend);

}  // namespace eng
