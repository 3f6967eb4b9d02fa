#pragma once
// OpenAlAudio: the audio device of the desktop game, over OpenAL Soft. Every voice is an OpenAL
// source; the game works out each voice's fade and direction itself (VoiceMix), so it sounds the
// way the silent device times it.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/IAudio.h"
#include "engine/audio/openal/AlClipBuffers.h"
#include "engine/audio/openal/VoiceMix.h"

namespace eng {

/// Main thread only, one instance at a time (its OpenAL context is made current for the process).
/// Timing follows the sound card: a voice plays while the device mixes it, so IsPlaying and GetTime
/// read what is heard. The rules of IAudio hold as the silent device keeps them: |pitch| is the
/// speed, pitch 0 and the global pause hold a voice where it is while it still counts as playing, a
/// finished voice reads as stopped at time 0.
class OpenAlAudio final : public IAudio {
public:
    /// Opens the default output device. Null, with `error` naming what failed, when there is none
    /// (no sound card, no sound server: containers and CI) or it will not take a context.
    static std::unique_ptr<OpenAlAudio> Open(std::string& error);
    /// The device the desktop game plays through: OpenAL when an output device opens, otherwise the
    /// silent device, with one log line saying why.
    static std::unique_ptr<IAudio> OpenOrSilent();

    ~OpenAlAudio() override;
    OpenAlAudio(const OpenAlAudio&) = delete;
    OpenAlAudio& operator=(const OpenAlAudio&) = delete;

    std::string_view Name() const override { return "openal"; }

    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void SetClip(VoiceId voice, AudioClipPtr clip) override;
    void SetParams(VoiceId voice, const VoiceParams& params) override;
    void Play(VoiceId voice, double fromSeconds = 0.0) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    bool IsPlaying(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;
    double GetTime(VoiceId voice) const override;
    void SetTime(VoiceId voice, double seconds) override;
    size_t VoiceCount() const override { return liveVoices; }

    void SetListener(const ListenerPose& pose) override;
    ListenerPose Listener() const override { return listener; }
    void SetMasterVolume(float volume) override;
    float MasterVolume() const override { return masterVolume; }
    void SetGlobalPause(bool paused) override;
    bool GlobalPause() const override { return globalPaused; }
    void Reset() override;

    // ---- What the device is doing (tests) -------------------------------------------------------
    /// The device's name for its output ("OpenAL Soft" ...).
    const std::string& DeviceName() const { return deviceName; }
    /// Whether the OpenAL source behind the voice is mixing now (false while held or paused).
    bool IsSounding(VoiceId voice) const;
    /// The gain and direction last given to the voice's source; null for a dead voice.
    const VoiceMix* MixOf(VoiceId voice) const;
    /// Clip buffers the device holds.
    size_t BufferCount() const { return buffers.size(); }

    /// Sources kept at most; the device may have fewer (then CreateVoice returns the null voice).
    static constexpr size_t kMaxVoices = 256;

private:
    enum class State { Stopped, Playing, Paused };
    struct Voice {
        uint32_t generation = 1;
        bool alive = false;
        unsigned source = 0;  // made with the slot and kept for the slot's later voices
        AudioClipPtr clip;
        bool hasBuffer = false;  // the clip's buffer is attached (and counted in `buffers`)
        VoiceParams params;
        VoiceMix mix;
        State state = State::Stopped;
    };

    struct DeviceContext;  // the OpenAL device and its context (alc.h types stay in the .cpp)

    explicit OpenAlAudio(std::unique_ptr<DeviceContext> device);

    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    /// Playing and not yet at the end of its clip.
    bool Running(const Voice& v) const;
    /// Whether the source should mix: playing, not held by pitch 0 or the global pause.
    bool ShouldSound(const Voice& v) const;
    /// Starts or holds the source to match the voice's state (never restarts a finished one).
    void ApplyRunState(Voice& v) const;
    void ApplyMix(Voice& v) const;
    void ApplyParams(Voice& v) const;
    void DetachClip(Voice& v);
    double Length(const Voice& v) const;
    void StopSource(Voice& v) const;

    std::unique_ptr<DeviceContext> output;
    std::string deviceName;
    AlClipBuffers buffers;
    std::vector<Voice> voices;
    std::vector<uint32_t> freeSlots;
    size_t liveVoices = 0;
    ListenerPose listener;
    float masterVolume = 1.0f;
    bool globalPaused = false;
};

}  // namespace eng
