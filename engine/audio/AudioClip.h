#pragma once
// AudioClip: one sound, loaded from a WAV file under the data folder or generated at a given length.
// Clips are immutable and shared; component fields hold them as AudioClipPtr (content gives a path).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/TypeBuilder.h"

namespace eng {

class AudioClip;
/// Shared, immutable clip; null means "no clip" (a play with it plays nothing).
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    /// The clip of a WAV file under the data folder ("sounds/shot.wav"), loaded once and shared by
    /// every later call with the same path. Null, with one error line naming the file and what is
    /// wrong, when the file is missing, unreadable or not a playable WAV (the failure is remembered,
    /// so the line is not repeated on every use).
    static AudioClipPtr Load(std::string_view path);
    /// A silent clip of `lengthSeconds` (>= 0) for tests and placeholders. Its samples are not
    /// stored: a device that plays it plays silence of that length.
    static AudioClipPtr Create(std::string name, double lengthSeconds, int sampleRate = 44100,
                               int channels = 1);
    /// The live clip a field value names: a loaded path or a generated clip's key. Null if none.
    static AudioClipPtr FromKey(std::string_view key);

    /// File stem for loaded clips ("shot" for "sounds/shot.wav"), the given name for generated ones.
    const std::string& name() const { return clipName; }
    /// Data-folder path of a loaded clip, or the key of a generated one ("generated:beep#3"), so a
    /// copied component finds the same clip again.
    const std::string& key() const { return clipKey; }
    /// Seconds of sound at pitch 1.
    double length() const { return lengthSeconds; }
    int frequency() const { return sampleRate; }
    int channels() const { return channelCount; }
    int bitsPerSample() const { return bits; }
    bool isFloat() const { return floatSamples; }
    size_t frameCount() const { return frames; }
    /// Interleaved samples in the file's layout (little-endian); empty for generated clips.
    const std::vector<uint8_t>& samples() const { return sampleBytes; }

private:
    AudioClip() = default;
    friend struct AudioClipFactory;

    /// Decodes an OGG Vorbis file's bytes into a clip; null (logged with the file) when it is bad.
    static AudioClipPtr LoadOgg(const std::vector<uint8_t>& bytes, const std::string& key);

    std::string clipName;
    std::string clipKey;
    double lengthSeconds = 0;
    int sampleRate = 44100;
    int channelCount = 1;
    int bits = 16;
    bool floatSamples = false;
    size_t frames = 0;
    std::vector<uint8_t> sampleBytes;
};

namespace detail {
/// Clip fields in content are asset paths: {"clip": "sounds/shot.wav"}.
template <>
struct FieldTraits<AudioClipPtr> {
    static constexpr FieldKind kind = FieldKind::Asset;
    static constexpr bool isArray = false;
    static FieldValue ToValue(const AudioClipPtr& clip) {
        return {AssetPath{clip ? clip->key() : std::string()}};
    }
    static bool FromValue(const FieldValue& value, AudioClipPtr& out) {
        const auto* asset = std::get_if<AssetPath>(&value.value);
        if (!asset) return false;
        // A bad file is reported by Load and leaves the field empty; the rest of the object loads.
        out = asset->empty() ? nullptr : AudioClip::FromKey(asset->path);
        return true;
    }
};
}  // namespace detail

}  // namespace eng
