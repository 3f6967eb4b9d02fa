#pragma once
// AlClipBuffers: the device's copy of each clip's sound (one OpenAL buffer per clip), made on first
// use and shared by every voice that plays the clip, deleted once no voice holds it and it is gone.

#include <cstddef>
#include <map>
#include <memory>
#include <set>

#include "engine/audio/AudioClip.h"

namespace eng {

/// Needs the device's context current on the calling thread (OpenAlAudio makes it so).
class AlClipBuffers {
public:
    AlClipBuffers() = default;
    AlClipBuffers(const AlClipBuffers&) = delete;
    AlClipBuffers& operator=(const AlClipBuffers&) = delete;
    ~AlClipBuffers();

    /// The buffer holding `clip`'s sound, uploaded now when it has none yet; each call counts one
    /// more user. 0 when the clip is null or has nothing the device can play (logged once per clip).
    unsigned Acquire(const AudioClipPtr& clip);
    /// One user of `clip`'s buffer fewer (call after detaching the buffer from the voice).
    void Release(const AudioClip* clip);
    /// Deletes every buffer; no voice may hold one any more.
    void Clear();

    /// Buffers the device holds now.
    size_t size() const { return entries.size(); }

private:
    struct Entry {
        std::weak_ptr<const AudioClip> clip;
        unsigned buffer = 0;
        int users = 0;
    };

    /// Drops the buffers of clips that are gone and no voice holds; a clip's address may be reused
    /// by a later clip, so an entry only stands for the clip while its weak handle is alive.
    void Sweep();
    static unsigned Upload(const AudioClip& clip);

    std::map<const AudioClip*, Entry> entries;
    std::set<std::string> reported;  // clip keys whose upload failure was logged
};

}  // namespace eng
