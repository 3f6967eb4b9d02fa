/*
 * Drives one OpenAL source per voice slot and keeps the game's own state for it, Stopped, Playing
 * or Paused, beside the device's. A handle carries a slot index and a generation, and Find checks
 * both, so a call on a stale handle has no effect or returns a neutral value. The device does not
 * write a finish back into the voice; Running finds it by comparing the stored state with the
 * source's. Parameter, listener and pause changes reach the sources through ApplyMix, ApplyParams
 * and ApplyRunState.
 */
#include "engine/audio/openal/OpenAlAudio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/silent/SilentAudio.h"
#include "engine/log/Log.h"

namespace eng {

struct OpenAlAudio::DeviceContext {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

namespace {

ALint SourceState(ALuint source) {
    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

double FiniteOr(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

// ---- Device ------------------------------------------------------------------------------------------

std::unique_ptr<OpenAlAudio> OpenAlAudio::Open(std::string& error) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        error = "no audio output device could be opened";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
        error = "the audio device \"" + std::string(alcGetString(device, ALC_DEVICE_SPECIFIER)) +
                "\" refused a playback context (ALC error " + std::to_string(alcGetError(device)) + ")";
        // The context has to go before its device, because alcCloseDevice fails on a device that
        // still has one.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlAudio>(
        new OpenAlAudio(std::make_unique<DeviceContext>(DeviceContext{device, context})));
}

std::unique_ptr<IAudio> OpenAlAudio::OpenOrSilent() {
    std::string error;
    if (auto audio = Open(error)) {
        Log("audio: playing through \"" + audio->DeviceName() + "\"");
        return audio;
    }
    LogWarning("audio: " + error + "; the game plays without sound");
    return std::make_unique<SilentAudio>();
}

// Needs the context current already: the listener and distance model calls take no context
// argument and act on the current one.
OpenAlAudio::OpenAlAudio(std::unique_ptr<DeviceContext> device) : output(std::move(device)) {
    const ALCchar* name = alcGetString(output->device, ALC_DEVICE_SPECIFIER);
    deviceName = name ? name : "OpenAL";
    // Fades and directions are the game's own (VoiceMix): the device neither attenuates nor
    // shifts pitch by motion, and its listener stays at the origin looking down -z.
    alDistanceModel(AL_NONE);
    alDopplerFactor(0.0f);
    alListenerf(AL_GAIN, masterVolume);
}

OpenAlAudio::~OpenAlAudio() {
    // Covers dead slots too, since a slot keeps its source after its voice is destroyed. Sources
    // go before buffers because OpenAL refuses to delete a buffer that is still attached to a
    // source.
    for (Voice& v : voices) {
        StopSource(v);
        DetachClip(v);
        alDeleteSources(1, &v.source);
    }
    // Leaves the map empty while the context still exists, so the destructor of the buffers
    // member, which runs later, has no OpenAL call left to make.
    buffers.Clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(output->context);
    alcCloseDevice(output->device);
}

// ---- Voices ------------------------------------------------------------------------------------------

OpenAlAudio::Voice* OpenAlAudio::Find(VoiceId voice) {
    return const_cast<Voice*>(static_cast<const OpenAlAudio*>(this)->Find(voice));
}

const OpenAlAudio::Voice* OpenAlAudio::Find(VoiceId voice) const {
    if (!voice.valid() || voice.index >= voices.size()) return nullptr;
    const Voice& v = voices[voice.index];
    return v.alive && v.generation == voice.generation ? &v : nullptr;
}

double OpenAlAudio::Length(const Voice& v) const { return v.clip ? v.clip->length() : 0.0; }

// AL_PAUSED counts because a voice held by pitch 0 or the global pause is paused on the device
// while its state stays Playing. A source that has run out reports AL_STOPPED, so a finished voice
// gives false although its state still says Playing.
bool OpenAlAudio::Running(const Voice& v) const {
    if (v.state != State::Playing) return false;
    const ALint state = SourceState(v.source);
    return state == AL_PLAYING || state == AL_PAUSED;
}

bool OpenAlAudio::ShouldSound(const Voice& v) const {
    return v.state == State::Playing && !globalPaused && std::fabs(v.params.pitch) > 0.0f;
}

void OpenAlAudio::ApplyRunState(Voice& v) const {
    const ALint state = SourceState(v.source);
    if (ShouldSound(v)) {
        // alSourcePlay resumes a paused source where it was but starts a stopped one over, hence
        // the test for AL_PAUSED.
        if (state == AL_PAUSED) alSourcePlay(v.source);
    } else if (state == AL_PLAYING) {
        alSourcePause(v.source);
    }
}

void OpenAlAudio::ApplyMix(Voice& v) const {
    v.mix = VoiceMix::Of(v.params, listener);
    alSourcef(v.source, AL_GAIN, v.mix.gain);
    // The source is relative to the listener and the distance model is off, so the position only
    // steers the panning; the fade is all in the gain.
    alSource3f(v.source, AL_POSITION, v.mix.direction.x, v.mix.direction.y, v.mix.direction.z);
}

void OpenAlAudio::ApplyParams(Voice& v) const {
    // The sign is dropped, so a pitch of -2 plays forward at double speed.
    const float pitch = std::fabs(std::isfinite(v.params.pitch) ? v.params.pitch : 1.0f);
    // A held voice (pitch 0) is paused rather than given pitch 0, which the device would still advance.
    alSourcef(v.source, AL_PITCH, pitch > 0.0f ? pitch : 1.0f);
    alSourcei(v.source, AL_LOOPING, v.params.loop ? AL_TRUE : AL_FALSE);
    ApplyMix(v);
}

// Must run before the source's buffer is changed, since OpenAL refuses that on a playing or paused
// source.
void OpenAlAudio::StopSource(Voice& v) const {
    alSourceStop(v.source);
    alSourceRewind(v.source);
}

void OpenAlAudio::DetachClip(Voice& v) {
    alSourcei(v.source, AL_BUFFER, 0);
    // Release looks the entry up by the clip's address, so it runs before the clip reference is
    // dropped, and after the source has let go of the buffer.
    if (v.hasBuffer) buffers.Release(v.clip.get());
    v.hasBuffer = false;
    v.clip.reset();
}

VoiceId OpenAlAudio::CreateVoice() {
    if (liveVoices >= kMaxVoices) return {};
    uint32_t index;
    // A freed slot is reused together with its source. The voices vector never shrinks, so an
    // index held in a handle stays in range.
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        ALuint source = 0;
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) return {};  // the device has no source left
        index = static_cast<uint32_t>(voices.size());
        // This may move every slot in memory, so a Voice pointer must not be kept across
        // CreateVoice.
        voices.push_back(Voice{});
        voices.back().source = source;
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    }
    Voice& v = voices[index];
    v.alive = true;
    v.params = VoiceParams{};
    v.state = State::Stopped;
    // A reused source still has the last voice's pitch, looping and gain; this overwrites them
    // with the defaults.
    ApplyParams(v);
    ++liveVoices;
    return {index, v.generation};
}

void OpenAlAudio::DestroyVoice(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v) return;
    StopSource(*v);
    DetachClip(*v);
    v->alive = false;
    v->state = State::Stopped;
    // Copies of the old handle fail in Find from here on: once generation 1 is destroyed, the
    // slot's next voice answers only to 2.
    if (++v->generation == 0) v->generation = 1;  // generation 0 is the null voice
    freeSlots.push_back(voice.index);
    --liveVoices;
}

void OpenAlAudio::SetClip(VoiceId voice, AudioClipPtr clip) {
    Voice* v = Find(voice);
    if (!v) return;
    StopSource(*v);
    v->state = State::Stopped;
    DetachClip(*v);
    v->clip = std::move(clip);
    // When Acquire returns 0 the clip stays set without a buffer, and Play then ends at once.
    if (const unsigned buffer = buffers.Acquire(v->clip)) {
        alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer));
        v->hasBuffer = true;
    }
}

void OpenAlAudio::SetParams(VoiceId voice, const VoiceParams& params) {
    Voice* v = Find(voice);
    if (!v) return;
    v->params = params;
    ApplyParams(*v);
    // Going from pitch 1 to 0 pauses the source in place here, and going back to 1 resumes it.
    ApplyRunState(*v);
}

void OpenAlAudio::Play(VoiceId voice, double fromSeconds) {
    Voice* v = Find(voice);
    if (!v || !v->clip) return;
    StopSource(*v);
    const double length = Length(*v);
    // Clamping would let NaN through, so it is replaced first. On a 2-second clip a start of 5
    // becomes 2, which then wraps to 0 for a looping voice and ends any other at once.
    double start = std::clamp(FiniteOr(fromSeconds, 0.0), 0.0, length);
    if (v->params.loop && start >= length) start = 0.0;
    // Started at (or past) its end, or with nothing the device holds: over as soon as it begins.
    v->state = State::Playing;
    if (!v->hasBuffer || start >= length) {
        v->state = State::Stopped;
        return;
    }
    if (ShouldSound(*v)) {
        alSourcef(v->source, AL_SEC_OFFSET, static_cast<float>(start));
        alSourcePlay(v->source);
        return;
    }
    // Held from the start (pitch 0 or the global pause): parked at its start, ready to resume.
    alSourcePlay(v->source);
    // Pausing has an effect only on a playing source, hence the play just before it. A source left
    // in its initial state would fail Running, and ApplyRunState would not start it later.
    alSourcePause(v->source);
    alSourcef(v->source, AL_SEC_OFFSET, static_cast<float>(start));
}

void OpenAlAudio::Stop(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v) return;
    StopSource(*v);
    v->state = State::Stopped;
}

void OpenAlAudio::SetPaused(VoiceId voice, bool paused) {
    Voice* v = Find(voice);
    if (!v) return;
    if (paused && v->state == State::Playing) {
        // The clip may have run out while the state still says Playing; stopping it here keeps
        // IsPaused from reporting a voice with nothing left to resume.
        if (!Running(*v)) {
            Stop(voice);
            return;
        }
        v->state = State::Paused;
        ApplyRunState(*v);
    } else if (!paused && v->state == State::Paused) {
        // The state is set first because ApplyRunState reads it through ShouldSound. Under a
        // global pause the source stays held until that pause ends.
        v->state = State::Playing;
        ApplyRunState(*v);
    }
}

bool OpenAlAudio::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && Running(*v);
}

bool OpenAlAudio::IsPaused(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->state == State::Paused;
}

bool OpenAlAudio::IsSounding(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && SourceState(v->source) == AL_PLAYING;
}

const VoiceMix* OpenAlAudio::MixOf(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? &v->mix : nullptr;
}

double OpenAlAudio::GetTime(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v || v->state == State::Stopped) return 0.0;
    if (v->state == State::Playing && !Running(*v)) return 0.0;  // a finished voice is stopped
    ALfloat offset = 0.0f;
    alGetSourcef(v->source, AL_SEC_OFFSET, &offset);
    return std::clamp(static_cast<double>(offset), 0.0, Length(*v));
}

void OpenAlAudio::SetTime(VoiceId voice, double seconds) {
    Voice* v = Find(voice);
    if (!v || v->state == State::Stopped || (v->state == State::Playing && !Running(*v))) return;
    const double length = Length(*v);
    // On a 3-second clip, 4.0 stops a plain voice and sends a looping one to 0; NaN counts as 0.
    double position = std::clamp(FiniteOr(seconds, 0.0), 0.0, length);
    if (position >= length) {
        if (!v->params.loop) {
            Stop(voice);  // moved to its end: it has finished
            return;
        }
        position = 0.0;
    }
    alSourcef(v->source, AL_SEC_OFFSET, static_cast<float>(position));
}

// ---- Listener and master -----------------------------------------------------------------------------

void OpenAlAudio::SetListener(const ListenerPose& pose) {
    listener = pose;
    // Voices with a spatialBlend of 0 keep the mix they were last given.
    for (Voice& v : voices)
        if (v.alive && v.params.spatialBlend > 0.0f) ApplyMix(v);
}

void OpenAlAudio::SetMasterVolume(float volume) {
    masterVolume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    alListenerf(AL_GAIN, masterVolume);
}

// Leaves each voice's state alone, so a voice paused through SetPaused stays paused when the
// global pause ends, while the others resume where they were held.
void OpenAlAudio::SetGlobalPause(bool paused) {
    if (paused == globalPaused) return;
    globalPaused = paused;
    for (Voice& v : voices)
        if (v.alive) ApplyRunState(v);
}

void OpenAlAudio::Reset() {
    // Slots keep their generations, so a handle from before the reset never names a new voice.
    for (uint32_t i = 0; i < voices.size(); ++i)
        if (voices[i].alive) DestroyVoice({i, voices[i].generation});
    // Every voice has let go of its buffer by now, as Clear requires; the slots and their sources
    // remain for reuse.
    buffers.Clear();
    listener = {};
    globalPaused = false;
    SetMasterVolume(1.0f);
}

}  // namespace eng
