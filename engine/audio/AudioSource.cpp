/*
 * Plays a component's clip on one reusable main voice and overlapping one-shots on voices of their
 * own. Play calls create voices on the shared device, and each late update drops finished
 * one-shots and sends the fields again. Voice handles mean something only to the device that made
 * them, so the source remembers that device's generation and compares it before using a handle.
 * After a device change the old handles are forgotten, not destroyed. Stopping keeps the main
 * voice for reuse; destroying the component gives back all its voices.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace eng {

// These strings are the names content uses, as in {"clip": "sounds/shot.wav"}, so renaming one
// breaks content that mentions it. The temporary-object flag is left out and can be set from code
// only.
ENG_DESCRIBE(AudioSource) {
    d.Field("clip", &AudioSource::clip);
    d.Field("volume", &AudioSource::volume);
    d.Field("pitch", &AudioSource::pitch);
    d.Field("loop", &AudioSource::loop);
    d.Field("playOnAwake", &AudioSource::playOnAwake);
    d.Field("mute", &AudioSource::mute);
    d.Field("spatialBlend", &AudioSource::spatialBlend);
    d.Field("minDistance", &AudioSource::minDistance);
    d.Field("maxDistance", &AudioSource::maxDistance);
    d.Field("rolloffMode", &AudioSource::rolloffMode);
    d.Method("Play", &AudioSource::Play);
    d.Method("Stop", &AudioSource::Stop);
    d.Method("Pause", &AudioSource::Pause);
    d.Method("UnPause", &AudioSource::UnPause);
}

namespace {
float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
}  // namespace

// ---- Parameters -------------------------------------------------------------------------------------

float AudioSource::DistanceGain(AudioRolloffMode mode, float minDistance, float maxDistance, float distance) {
    // The limits are repaired before use, so far is never below near. A distance that is not
    // finite counts as far.
    const float near = std::max(0.0f, Finite(minDistance, 0.0f));
    const float far = std::max(Finite(maxDistance, near), near + kMinDistanceRange);
    const float d = std::isfinite(distance) ? std::max(0.0f, distance) : far;
    if (d <= near) return 1.0f;
    // With near 1 and far 5, a distance of 3 gives 1 - 2/4 = 0.5.
    if (mode == AudioRolloffMode::Linear) return d >= far ? 0.0f : 1.0f - (d - near) / (far - near);
    // Inverse distance from the full-volume radius; a zero radius cannot be divided by, so the
    // smallest radius that keeps the curve finite stands in for it.
    const float reference = std::max(near, kMinDistanceRange);
    return reference / std::clamp(d, reference, far);
}

VoiceParams AudioSource::CurrentParams() const {
    VoiceParams p;
    // A volume that is not finite turns silent, while such a pitch below falls back to normal
    // speed.
    p.volume = mute ? 0.0f : std::clamp(Finite(volume, 0.0f), 0.0f, 1.0f);
    p.pitch = Finite(pitch, 1.0f);
    p.loop = loop;
    p.spatialBlend = std::clamp(Finite(spatialBlend, 0.0f), 0.0f, 1.0f);
    p.minDistance = std::max(0.0f, Finite(minDistance, 0.0f));
    // Both distances at 0 are sent as 0 and 0.01, which keeps the minimum below the maximum as the
    // device expects.
    p.maxDistance = std::max(Finite(maxDistance, p.minDistance), p.minDistance + kMinDistanceRange);
    p.rolloff = rolloffMode;
    if (const GameObject* go = gameObject()) p.position = go->transform()->position();
    return p;
}

// ---- Voices -----------------------------------------------------------------------------------------

bool AudioSource::VoicesCurrent() const { return deviceGeneration == AudioSystem::DeviceGeneration(); }

// Clears handles without destroying them: the device that made them is gone, and the same numbers
// could name another source's voice on the new one. A new source starts at generation 0 and the
// system at 1, so the first play always passes through here.
void AudioSource::ForgetStaleVoices() {
    if (VoicesCurrent()) return;
    mainVoice = {};
    mainVoiceClip.reset();
    oneShots.clear();
    deviceGeneration = AudioSystem::DeviceGeneration();
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    const GameObject* go = gameObject();
    LogWarning(std::string("AudioSource on \"") + (go ? go->name : std::string("?")) + "\": " + what +
               " refused: the source is disabled or its object is inactive");
    return false;
}

void AudioSource::PushParams() {
    if (!VoicesCurrent()) return;
    IAudio& device = AudioSystem::Device();
    const VoiceParams p = CurrentParams();
    if (mainVoice.valid()) device.SetParams(mainVoice, p);
    // One-shots share the source's settings except for two. The scaled volume is capped at 1, so
    // 0.5 x 3 is sent as 1, and looping is forced off so that the sound ends and can be reaped.
    for (const OneShot& shot : oneShots) {
        VoiceParams q = p;
        q.volume = std::min(1.0f, p.volume * shot.volumeScale);
        q.loop = false;
        device.SetParams(shot.voice, q);
    }
}

void AudioSource::ReapOneShots() {
    if (!VoicesCurrent()) return;
    IAudio& device = AudioSystem::Device();
    std::erase_if(oneShots, [&](const OneShot& shot) {
        // A paused one-shot is not playing either, so both states are asked; otherwise Pause would
        // lose it at the next late update.
        if (device.IsPlaying(shot.voice) || device.IsPaused(shot.voice)) return false;
        device.DestroyVoice(shot.voice);
        return true;
    });
}

void AudioSource::ReleaseVoices() {
    // Only the device that issued the voices is asked to destroy them. The handles are cleared
    // either way.
    if (VoicesCurrent()) {
        IAudio& device = AudioSystem::Device();
        device.DestroyVoice(mainVoice);
        for (const OneShot& shot : oneShots) device.DestroyVoice(shot.voice);
    }
    mainVoice = {};
    mainVoiceClip.reset();
    oneShots.clear();
}

// ---- Playback ---------------------------------------------------------------------------------------

void AudioSource::Play() {
    // A missing clip returns quietly, before CanPlay can log its warning.
    if (!clip || !CanPlay("Play")) return;
    ForgetStaleVoices();
    IAudio& device = AudioSystem::Device();
    // Resuming needs the same clip as when it was paused; after a clip change the new one starts
    // from the beginning. UnPause also resumes paused one-shots.
    if (mainVoice.valid() && device.IsPaused(mainVoice) && mainVoiceClip == clip) {
        UnPause();
        return;
    }
    if (!mainVoice.valid()) mainVoice = device.CreateVoice();
    if (mainVoiceClip != clip) {
        device.SetClip(mainVoice, clip);
        mainVoiceClip = clip;
    }
    device.SetParams(mainVoice, CurrentParams());
    device.Play(mainVoice, 0.0);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShotClip, float volumeScale) {
    if (!oneShotClip || !CanPlay("PlayOneShot")) return;
    ForgetStaleVoices();
    // Finished sounds are cleared first, so a sounding one is cut only when 16 are truly in use.
    // New entries go to the back, which makes the front the oldest.
    ReapOneShots();
    IAudio& device = AudioSystem::Device();
    if (oneShots.size() >= kMaxOneShots) {
        device.DestroyVoice(oneShots.front().voice);
        oneShots.erase(oneShots.begin());
    }
    const VoiceId voice = device.CreateVoice();
    if (!voice.valid()) return;  // the device has no voice left; this sound is dropped
    // Stored before PushParams, which walks this list and so gives the new voice its volume and
    // position before it starts. A negative scale becomes 0, one that is not finite becomes 1.
    oneShots.push_back({voice, std::max(0.0f, Finite(volumeScale, 1.0f))});
    device.SetClip(voice, oneShotClip);
    PushParams();
    device.Play(voice, 0.0);
}

void AudioSource::Stop() {
    if (!VoicesCurrent()) return;
    IAudio& device = AudioSystem::Device();
    // The main voice is stopped but kept for the next Play; one-shots cannot be restarted, so
    // theirs are destroyed.
    device.Stop(mainVoice);
    for (const OneShot& shot : oneShots) device.DestroyVoice(shot.voice);
    oneShots.clear();
}

void AudioSource::Pause() {
    if (!VoicesCurrent()) return;
    IAudio& device = AudioSystem::Device();
    device.SetPaused(mainVoice, true);
    for (const OneShot& shot : oneShots) device.SetPaused(shot.voice, true);
}

void AudioSource::UnPause() {
    if (!VoicesCurrent()) return;
    // Sends the fields first, so the sound resumes with the current values and not those from
    // before the pause.
    PushParams();
    IAudio& device = AudioSystem::Device();
    device.SetPaused(mainVoice, false);
    for (const OneShot& shot : oneShots) device.SetPaused(shot.voice, false);
}

bool AudioSource::isPlaying() const {
    if (!VoicesCurrent()) return false;
    const IAudio& device = AudioSystem::Device();
    if (device.IsPlaying(mainVoice)) return true;
    return std::any_of(oneShots.begin(), oneShots.end(),
                       [&](const OneShot& shot) { return device.IsPlaying(shot.voice); });
}

float AudioSource::time() const {
    // Follows the main voice alone; one-shots do not show in it.
    return VoicesCurrent() ? static_cast<float>(AudioSystem::Device().GetTime(mainVoice)) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (VoicesCurrent()) AudioSystem::Device().SetTime(mainVoice, seconds);
}

void AudioSource::PlayClipAtPoint(const AudioClipPtr& clip, const glm::vec3& position, float volume) {
    if (!clip) return;
    GameObject* holder = GameObject::Create("One shot audio");
    holder->transform()->SetPosition(position);
    AudioSource* source = holder->AddComponent<AudioSource>();
    source->clip = clip;
    source->volume = volume;
    source->spatialBlend = 1.0f;
    source->removeWhenDone = true;
    // Play comes last because it sends the fields set above to the device.
    source->Play();
}

// ---- Lifecycle --------------------------------------------------------------------------------------

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { ReleaseVoices(); }

void AudioSource::Update() {
    // The temporary object goes once nothing sounds, which includes the case where the device had
    // no voice to give. A global pause does not end it, since isPlaying stays true then.
    if (removeWhenDone && !isPlaying()) Destroy(gameObject());
}

void AudioSource::LateUpdate() {
    // Reaping first spares finished voices a pointless update. Running late lets the push pick up
    // movement made in this frame's Update.
    ReapOneShots();
    PushParams();
}

}  // namespace eng
