#pragma once
// FrameClockedAudio: the window game's sound device while a session is recorded. The sound goes out
// through the real device, but what the game reads back (is a voice still playing, where is it) comes
// from a silent device clocked by the frames, as in the headless replay. The real device's voices end
// on the wall clock, and the game acts on their end (a gangster's burst ends with its sound): read
// from it, a slow frame rate would change what the game does and the replay would part from it.

#include <memory>
#include <vector>

#include "engine/audio/IAudio.h"
#include "engine/audio/silent/SilentAudio.h"

class FrameClockedAudio final : public eng::IAudio {
public:
    explicit FrameClockedAudio(std::unique_ptr<eng::IAudio> soundDevice);

    std::string_view Name() const override { return "frame-clocked"; }

    eng::VoiceId CreateVoice() override;
    void DestroyVoice(eng::VoiceId voice) override;
    void SetClip(eng::VoiceId voice, eng::AudioClipPtr clip) override;
    void SetParams(eng::VoiceId voice, const eng::VoiceParams& params) override;
    void Play(eng::VoiceId voice, double fromSeconds = 0.0) override;
    void Stop(eng::VoiceId voice) override;
    void SetPaused(eng::VoiceId voice, bool paused) override;
    bool IsPlaying(eng::VoiceId voice) const override { return timing.IsPlaying(voice); }
    bool IsPaused(eng::VoiceId voice) const override { return timing.IsPaused(voice); }
    double GetTime(eng::VoiceId voice) const override { return timing.GetTime(voice); }
    void SetTime(eng::VoiceId voice, double seconds) override;
    size_t VoiceCount() const override { return timing.VoiceCount(); }

    void SetListener(const eng::ListenerPose& pose) override;
    eng::ListenerPose Listener() const override { return timing.Listener(); }
    void SetMasterVolume(float volume) override;
    float MasterVolume() const override { return timing.MasterVolume(); }
    void SetGlobalPause(bool paused) override;
    bool GlobalPause() const override { return timing.GlobalPause(); }
    void Reset() override;

private:
    /// The sounding voice of a timing voice; the null voice when it has none (the real device may
    /// have fewer voices, and then that one plays silently).
    eng::VoiceId Sound(eng::VoiceId voice) const;

    eng::SilentAudio timing;  // clocked by the engine's real time, which the frames advance
    std::unique_ptr<eng::IAudio> sound;
    struct Pair {
        eng::VoiceId timing;
        eng::VoiceId sound;
    };
    std::vector<Pair> pairs;  // by timing voice index
};
