#pragma once
// SilentAudio: the audio device of the headless runner and the tests. It makes no sound but keeps
// every voice's timing exactly as a real device would, so "is it still playing" reads the same.

#include <functional>
#include <vector>

#include "engine/audio/IAudio.h"

namespace eng {

class SilentAudio final : public IAudio {
public:
    /// `clock` gives real seconds; by default the engine's real time since start-up, which the frame
    /// loop advances by each frame's real duration (so fixed-clock runs are deterministic).
    explicit SilentAudio(std::function<double()> clock = {});

    std::string_view Name() const override { return "silent"; }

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

    void SetListener(const ListenerPose& pose) override { listener = pose; }
    ListenerPose Listener() const override { return listener; }
    void SetMasterVolume(float volume) override { masterVolume = volume; }
    float MasterVolume() const override { return masterVolume; }
    void SetGlobalPause(bool paused) override;
    bool GlobalPause() const override { return globalPaused; }
    void Reset() override;

    // ---- What a real device would be playing (tests) --------------------------------------------
    /// The clip and parameters a voice was last given; null for a dead voice.
    const AudioClip* ClipOf(VoiceId voice) const;
    const VoiceParams* ParamsOf(VoiceId voice) const;
    /// Plays started since construction or the last Reset (restarts count).
    int PlayCount() const { return plays; }

    /// No device has unlimited voices; this one refuses more than this many at once.
    static constexpr size_t kMaxVoices = 4096;

private:
    enum class State { Stopped, Playing, Paused };
    struct Voice {
        uint32_t generation = 1;
        bool alive = false;
        AudioClipPtr clip;
        VoiceParams params;
        State state = State::Stopped;
        double anchorPosition = 0;  // clip seconds at anchorTime
        double anchorTime = 0;      // device time when anchorPosition held
    };

    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    /// Real time minus the time spent in a global pause.
    double Now() const;
    /// Unwrapped position of a playing voice (may run past the clip's end).
    double RawPosition(const Voice& v, double now) const;
    bool Ended(const Voice& v, double now) const;
    double Length(const Voice& v) const;

    std::function<double()> clock;
    std::vector<Voice> voices;
    std::vector<uint32_t> freeSlots;
    size_t liveVoices = 0;
    int plays = 0;
    ListenerPose listener;
    float masterVolume = 1.0f;
    bool globalPaused = false;
    double pausedAt = 0;     // clock reading when the global pause began
    double pausedTotal = 0;  // clock seconds spent in finished global pauses
};

}  // namespace eng
