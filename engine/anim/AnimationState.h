#pragma once
// The playing state of one clip on a clip player: its time, speed, weight, wrap mode and whether it
// plays. Game code reaches it by clip name (Animation::State) to set speeds and jump in time.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

/// Owned by its Animation; a reference stays valid as long as the component lives.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const AnimationClip> clip);

    const std::string& name() const { return source->name(); }
    const AnimationClip& clip() const { return *source; }
    /// The clip's length in seconds.
    float length() const { return source->length(); }

    /// Seconds into the clip at the speed it plays; it grows past the length when the clip loops,
    /// ping-pongs or holds (ClampForever), and below 0 when such a clip plays backwards.
    float time() const { return playhead; }
    /// Jumps to `seconds` (no events fire for the jump; an event exactly there fires when the clip
    /// next moves away from it).
    void SetTime(float seconds);
    /// time / length.
    float normalizedTime() const { return playhead / length(); }
    void SetNormalizedTime(float normalized) { SetTime(normalized * length()); }

    /// Playback rate; negative plays backwards.
    float speed = 1.0f;
    /// Blend weight, 0..1: Play sets 1, CrossFade moves it over the fade, Stop sets 0.
    float weight = 0.0f;
    /// Default: the clip player's wrap mode. Starts as the clip file's.
    WrapMode wrapMode = WrapMode::Default;
    /// Whether it plays (advances and applies). Setting it true starts it at its current time.
    bool enabled = false;

private:
    friend class Animation;

    std::shared_ptr<const AnimationClip> source;
    float playhead = 0.0f;
    bool includeStart = true;  // the next move fires events at the time it starts from
    // Cross-fade: the weight moves to fadeTarget at fadeRate per second; a fade to 0 stops the state.
    bool fading = false;
    float fadeTarget = 0.0f;
    float fadeRate = 0.0f;
    // Index of each curve's channel in the player, -1 for a curve whose target is missing.
    std::vector<int> channels;
    bool bound = false;
};

}  // namespace eng
