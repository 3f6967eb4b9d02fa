#pragma once
// Reads the header and sample data of a RIFF/WAVE file held in memory (PCM 8/16/24/32-bit or
// 32-bit float, plain or extensible format chunk). No decoding beyond locating the samples.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace eng {

/// What a WAV file holds, in the file's own sample layout.
struct WavFormat {
    int channels = 0;       // 1..8
    int sampleRate = 0;     // frames per second, > 0
    int bitsPerSample = 0;  // 8, 16, 24 or 32
    bool isFloat = false;   // 32-bit IEEE float samples instead of integer PCM
    int blockAlign = 0;     // bytes per frame = channels x bitsPerSample / 8
    size_t dataOffset = 0;  // byte offset of the first sample in the file
    size_t dataSize = 0;    // bytes of sample data (a whole number of frames)

    size_t frameCount() const { return blockAlign > 0 ? dataSize / static_cast<size_t>(blockAlign) : 0; }
    /// Seconds of sound: frames / sample rate.
    double lengthSeconds() const {
        return sampleRate > 0 ? static_cast<double>(frameCount()) / sampleRate : 0.0;
    }
};

class WavReader {
public:
    /// Parses `bytes` as a whole WAV file. Absent, with `error` saying what is wrong ("no \"data\"
    /// chunk", "unsupported sample format 2 (expected PCM 1, float 3 or extensible)" ...), when the
    /// bytes are not a WAV file this engine can play. The caller adds the file name.
    static std::optional<WavFormat> Parse(std::span<const uint8_t> bytes, std::string& error);
};

}  // namespace eng
