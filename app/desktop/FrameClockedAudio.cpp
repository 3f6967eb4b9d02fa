/*
 * Sends every command to two devices, the real one and the silent one, while the answers come from
 * the silent one. Callers hold only the silent device's voice ids; `pairs` translates them for the
 * real device. An entry is made in CreateVoice, looked up by Sound() and emptied in DestroyVoice.
 */
#include "app/desktop/FrameClockedAudio.h"

#include <utility>

FrameClockedAudio::FrameClockedAudio(std::unique_ptr<eng::IAudio> soundDevice)
    : sound(std::move(soundDevice)) {}

eng::VoiceId FrameClockedAudio::Sound(eng::VoiceId voice) const {
    // Compares the whole id and not just the index, so an old id whose slot now belongs to another
    // voice gives the null voice and cannot steer the newer sound.
    if (!voice.valid() || voice.index >= pairs.size() || !(pairs[voice.index].timing == voice)) return {};
    return pairs[voice.index].sound;
}

eng::VoiceId FrameClockedAudio::CreateVoice() {
    const eng::VoiceId voice = timing.CreateVoice();
    if (!voice.valid()) return voice;
    // Slots are addressed by index, so the table may grow by several at once: index 4 on a table
    // of two makes it five long, with empty pairs between.
    if (pairs.size() <= voice.index) pairs.resize(voice.index + 1);
    pairs[voice.index] = {voice, sound->CreateVoice()};
    return voice;
}

void FrameClockedAudio::DestroyVoice(eng::VoiceId voice) {
    if (const eng::VoiceId s = Sound(voice); s.valid()) sound->DestroyVoice(s);
    // Cleared only if the slot still belongs to this voice; a late call with an old id must not
    // cut a newer voice off from its sound.
    if (voice.valid() && voice.index < pairs.size() && pairs[voice.index].timing == voice)
        pairs[voice.index] = {};
    timing.DestroyVoice(voice);
}

void FrameClockedAudio::SetClip(eng::VoiceId voice, eng::AudioClipPtr clip) {
    sound->SetClip(Sound(voice), clip);
    // The clip is moved only at this last use; moving it in the call above would leave the silent
    // device without it.
    timing.SetClip(voice, std::move(clip));
}

void FrameClockedAudio::SetParams(eng::VoiceId voice, const eng::VoiceParams& params) {
    sound->SetParams(Sound(voice), params);
    timing.SetParams(voice, params);
}

void FrameClockedAudio::Play(eng::VoiceId voice, double fromSeconds) {
    sound->Play(Sound(voice), fromSeconds);
    timing.Play(voice, fromSeconds);
}

void FrameClockedAudio::Stop(eng::VoiceId voice) {
    sound->Stop(Sound(voice));
    timing.Stop(voice);
}

void FrameClockedAudio::SetPaused(eng::VoiceId voice, bool paused) {
    sound->SetPaused(Sound(voice), paused);
    timing.SetPaused(voice, paused);
}

void FrameClockedAudio::SetTime(eng::VoiceId voice, double seconds) {
    sound->SetTime(Sound(voice), seconds);
    timing.SetTime(voice, seconds);
}

void FrameClockedAudio::SetListener(const eng::ListenerPose& pose) {
    sound->SetListener(pose);
    timing.SetListener(pose);
}

void FrameClockedAudio::SetMasterVolume(float volume) {
    sound->SetMasterVolume(volume);
    timing.SetMasterVolume(volume);
}

void FrameClockedAudio::SetGlobalPause(bool paused) {
    sound->SetGlobalPause(paused);
    timing.SetGlobalPause(paused);
}

void FrameClockedAudio::Reset() {
    sound->Reset();
    timing.Reset();
    // The ids kept here date from before the reset; without them Sound() answers with the null
    // voice until voices are created again.
    pairs.clear();
}
