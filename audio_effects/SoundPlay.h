#pragma once
// Small helpers the sound banks, the music players and the weapon-model sound controllers share:
// making their own sources, playing a clip on one, and picking a clip from a list.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace eng {
class GameObject;
}

namespace soundplay {

/// Adds a non-looping source that does not play on wake, at volume 1, to `host`. The sources of the
/// banks and the music are heard everywhere (2D); distances are kept for content that blends them in.
eng::AudioSource* AddSource(eng::GameObject* host, eng::AudioRolloffMode rolloff, float minDistance = 1.0f,
                            float maxDistance = 500.0f);
/// Gives `source` the clip and starts it, cutting what it played. A missing source or clip plays
/// nothing (and leaves the source's clip alone).
void PlayOn(eng::AudioSource* source, const eng::AudioClipPtr& clip);
/// True while `source` sounds; a missing source is idle.
bool Busy(const eng::AudioSource* source);
/// A uniform pick over the whole list; null for an empty list (nothing to play).
eng::AudioClipPtr RandomOf(const std::vector<eng::AudioClipPtr>& clips);

}  // namespace soundplay
