/*
 * Maps a clip's address to an OpenAL buffer and a count of its users. Acquire raises the count of
 * a live entry, or else sweeps, uploads and records a new one. Release only lowers the count;
 * deletion waits for Clear or for the Sweep of a later Acquire that finds no entry, so a clip that
 * is still alive keeps its buffer even with no users.
 */
#include "engine/audio/openal/AlClipBuffers.h"

#include <AL/al.h>

#include <climits>

#include "engine/audio/openal/PcmConverter.h"
#include "engine/log/Log.h"

namespace eng {

AlClipBuffers::~AlClipBuffers() { Clear(); }

unsigned AlClipBuffers::Upload(const AudioClip& clip) {
    const Pcm16 pcm = PcmConverter::ToPcm16(clip);
    const size_t bytes = pcm.samples.size() * sizeof(int16_t);
    if (pcm.samples.empty() || pcm.sampleRate < 1 || bytes > static_cast<size_t>(INT_MAX)) return 0;
    // Clears any error left by earlier calls, so the check below speaks for alGenBuffers alone.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    alBufferData(buffer, pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.samples.data(),
                 static_cast<ALsizei>(bytes), pcm.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    return buffer;
}

unsigned AlClipBuffers::Acquire(const AudioClipPtr& clip) {
    if (!clip) return 0;
    if (auto it = entries.find(clip.get()); it != entries.end() && !it->second.clip.expired()) {
        ++it->second.users;
        return it->second.buffer;
    }
    // An expired entry without users may sit under this same address; sweeping deletes its buffer
    // before the assignment below would overwrite the handle.
    Sweep();
    const unsigned buffer = Upload(*clip);
    if (buffer == 0) {
        // A zero-length clip has nothing to play and is not an error; anything else is.
        if (clip->length() > 0 && reported.insert(clip->key()).second)
            LogError("audio: clip \"" + clip->key() + "\" (" + std::to_string(clip->channels()) +
                     " channels, " + std::to_string(clip->bitsPerSample()) + "-bit, " +
                     std::to_string(clip->frequency()) +
                     " Hz) cannot be given to the audio device; it plays silently");
        return 0;
    }
    entries[clip.get()] = Entry{clip, buffer, 1};
    return buffer;
}

void AlClipBuffers::Release(const AudioClip* clip) {
    if (!clip) return;
    const auto it = entries.find(clip);
    if (it != entries.end() && it->second.users > 0) --it->second.users;
}

void AlClipBuffers::Sweep() {
    std::erase_if(entries, [](auto& e) {
        if (e.second.users > 0 || !e.second.clip.expired()) return false;
        alDeleteBuffers(1, &e.second.buffer);
        return true;
    });
}

void AlClipBuffers::Clear() {
    for (auto& [clip, entry] : entries) alDeleteBuffers(1, &entry.buffer);
    entries.clear();
}

}  // namespace eng
