#pragma once
// VorbisReader: decodes an Ogg Vorbis file held in memory (stb_vorbis) into 16-bit samples, the form
// a clip keeps its sound in, so an OGG clip plays and times exactly like a WAV one.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace eng {

/// A decoded OGG file: the fields a clip is built from.
struct VorbisAudio {
    int channels = 0;    // 1..8, as the file has them
    int sampleRate = 0;  // frames per second
    /// Interleaved signed 16-bit samples, little-endian (the layout of a 16-bit WAV's data chunk).
    std::vector<uint8_t> samples;

    size_t frameCount() const {
        return channels > 0 ? samples.size() / (2u * static_cast<size_t>(channels)) : 0;
    }
    double lengthSeconds() const {
        return sampleRate > 0 ? static_cast<double>(frameCount()) / sampleRate : 0.0;
    }
};

class VorbisReader {
public:
    /// Decodes `bytes` as a whole Ogg Vorbis file. Absent, with `error` saying what is wrong ("not an
    /// Ogg stream (no \"OggS\" page)", "the file is truncated" ...), when the bytes are not a file this
    /// engine can play. The caller adds the file name.
    static std::optional<VorbisAudio> Decode(std::span<const uint8_t> bytes, std::string& error);

    /// True when the bytes start like an Ogg stream, to tell OGG content from WAV content.
    static bool LooksLikeOgg(std::span<const uint8_t> bytes);

    /// Packaged clips are short effects; a stream that decodes to more samples than this (about six
    /// minutes of 44.1 kHz stereo) is refused before it eats the memory.
    static constexpr size_t kMaxSamples = 32u * 1024u * 1024u;
    static constexpr int kMaxChannels = 8;
};

}  // namespace eng
