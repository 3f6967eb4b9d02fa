/*
 * Simulates playback by arithmetic on a clock, with no mixing and no thread. Each voice keeps an
 * anchor, a clip position and the device time at which it held, and its current position is worked
 * out from that on demand. Changes of pitch, state or position therefore have to move the anchor.
 * The natural end of a clip is not stored either: queries derive it from the position. Callers
 * hold handles of slot index and generation, which Find resolves before a voice is touched.
 */
#include "engine/audio/silent/SilentAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"

namespace eng {
namespace {
// Frame times add up with rounding; a 1-s clip started 60 frames of 1/60 s ago has ended.
constexpr double kEndEpsilon = 1e-6;

double EngineRealtime() { return detail::GameClock().realtime; }
}  // namespace

SilentAudio::SilentAudio(std::function<double()> clockFn)
    : clock(clockFn ? std::move(clockFn) : EngineRealtime) {}

SilentAudio::Voice* SilentAudio::Find(VoiceId voice) {
    return const_cast<Voice*>(static_cast<const SilentAudio*>(this)->Find(voice));
}

// A handle resolves only while its slot is alive and the generations match, so one kept after
// DestroyVoice gives null even when the slot is reused. The pointer goes stale when CreateVoice
// grows the vector.
const SilentAudio::Voice* SilentAudio::Find(VoiceId voice) const {
    if (!voice.valid() || voice.index >= voices.size()) return nullptr;
    const Voice& v = voices[voice.index];
    return v.alive && v.generation == voice.generation ? &v : nullptr;
}

// Stands still during a global pause and continues without a jump. Paused at clock 10 with 2 s
// already in `pausedTotal`, it reads 8; resumed at 15, the total becomes 7 and it still reads 8.
double SilentAudio::Now() const { return (globalPaused ? pausedAt : clock()) - pausedTotal; }

double SilentAudio::Length(const Voice& v) const { return v.clip ? v.clip->length() : 0.0; }

// Only the size of the pitch counts, not its sign. Anchored at 1.0 s with pitch 1.5, a voice is at
// 4.0 s two seconds later. A clock that steps back counts as no time passed.
double SilentAudio::RawPosition(const Voice& v, double now) const {
    if (v.state != State::Playing) return v.anchorPosition;
    return v.anchorPosition + std::max(0.0, now - v.anchorTime) * std::fabs(v.params.pitch);
}

// An ended voice keeps the state Playing, so code that cares must ask here as well. Without a clip
// the length is 0 and a non-looping playing voice counts as ended at once.
bool SilentAudio::Ended(const Voice& v, double now) const {
    if (v.state != State::Playing || v.params.loop) return false;
    return RawPosition(v, now) + kEndEpsilon >= Length(v);
}

// Prefers the slot freed last over growing the vector; at the limit it returns a default handle.
VoiceId SilentAudio::CreateVoice() {
    if (liveVoices >= kMaxVoices) return {};
    uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(voices.size());
        voices.emplace_back();
    }
    Voice& v = voices[index];
    const uint32_t generation = v.generation;
    // Wipes what the slot's former voice left behind; the generation is carried over so that old
    // handles stay dead.
    v = Voice{};
    v.generation = generation;
    v.alive = true;
    ++liveVoices;
    return {index, generation};
}

void SilentAudio::DestroyVoice(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v) return;
    v->alive = false;
    v->clip.reset();
    if (++v->generation == 0) v->generation = 1;  // generation 0 is the null voice
    freeSlots.push_back(voice.index);
    --liveVoices;
}

// Stops and rewinds first, because a position in the old clip means nothing in the new one.
void SilentAudio::SetClip(VoiceId voice, AudioClipPtr clip) {
    Voice* v = Find(voice);
    if (!v) return;
    v->state = State::Stopped;
    v->anchorPosition = 0;
    v->clip = std::move(clip);
}

void SilentAudio::SetParams(VoiceId voice, const VoiceParams& params) {
    Voice* v = Find(voice);
    if (!v) return;
    // Banks the distance covered at the old pitch. After 2 s at pitch 1, a change to 2 anchors at
    // 2.0 and one second later reads 4.0; without this, all 3 s would count double and read 6.0.
    if (v->state == State::Playing && params.pitch != v->params.pitch) {
        const double now = Now();
        v->anchorPosition = RawPosition(*v, now);
        v->anchorTime = now;
    }
    v->params = params;
}

void SilentAudio::Play(VoiceId voice, double fromSeconds) {
    Voice* v = Find(voice);
    if (!v || !v->clip) return;
    v->state = State::Playing;
    // A start that is not finite becomes 0, and the rest is clamped to the clip.
    v->anchorPosition = std::clamp(std::isfinite(fromSeconds) ? fromSeconds : 0.0, 0.0, Length(*v));
    v->anchorTime = Now();
    ++plays;
}

void SilentAudio::Stop(VoiceId voice) {
    if (Voice* v = Find(voice)) {
        v->state = State::Stopped;
        v->anchorPosition = 0;
    }
}

void SilentAudio::SetPaused(VoiceId voice, bool paused) {
    Voice* v = Find(voice);
    if (!v) return;
    const double now = Now();
    if (paused && v->state == State::Playing) {
        // A voice that has already run out is stopped, so a later resume cannot revive it.
        if (Ended(*v, now)) {
            Stop(voice);
            return;
        }
        // Must be read while the state is still Playing, since a paused voice reports its anchor.
        // GetTime also wraps a looping position into the clip.
        v->anchorPosition = GetTime(voice);
        v->state = State::Paused;
    } else if (!paused && v->state == State::Paused) {
        v->state = State::Playing;
        // Restarting the anchor time leaves the paused span out of the position.
        v->anchorTime = now;
    }
}

bool SilentAudio::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->state == State::Playing && !Ended(*v, Now());
}

bool SilentAudio::IsPaused(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->state == State::Paused;
}

double SilentAudio::GetTime(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v || v->state == State::Stopped) return 0.0;
    const double now = Now();
    if (Ended(*v, now)) return 0.0;  // a finished voice is stopped
    const double position = RawPosition(*v, now);
    const double length = Length(*v);
    if (!v->params.loop) return std::min(position, length);
    // With a 2.5 s clip, an unwrapped position of 6.0 reads 1.0; the length test avoids fmod by
    // zero.
    return length > 0 ? std::fmod(position, length) : 0.0;
}

void SilentAudio::SetTime(VoiceId voice, double seconds) {
    Voice* v = Find(voice);
    if (!v || v->state == State::Stopped || Ended(*v, Now())) return;
    v->anchorPosition = std::clamp(std::isfinite(seconds) ? seconds : 0.0, 0.0, Length(*v));
    v->anchorTime = Now();
}

void SilentAudio::SetGlobalPause(bool paused) {
    // Repeating the current setting must do nothing: a second pause would move `pausedAt` and lose
    // the time already waited.
    if (paused == globalPaused) return;
    if (paused)
        pausedAt = clock();
    else
        pausedTotal += clock() - pausedAt;
    globalPaused = paused;
}

void SilentAudio::Reset() {
    // Slots keep their generations, so a handle from before the reset never names a new voice.
    for (uint32_t i = 0; i < voices.size(); ++i)
        if (voices[i].alive) DestroyVoice({i, voices[i].generation});
    plays = 0;
    listener = {};
    masterVolume = 1.0f;
    globalPaused = false;
    pausedAt = 0;
    pausedTotal = 0;
}

const AudioClip* SilentAudio::ClipOf(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->clip.get() : nullptr;
}

// The pointer leads into the voice's slot, so do not keep it across CreateVoice.
const VoiceParams* SilentAudio::ParamsOf(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? &v->params : nullptr;
}

}  // namespace eng
