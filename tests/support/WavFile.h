#pragma once
// Writes a PCM (format 1) or float (format 3) WAV file in memory around the given sample bytes.
// Header-only, shared by the audio test folders.

#include <cstdint>
#include <vector>

namespace testsupport {

inline void PutLe(std::vector<uint8_t>& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

inline std::vector<uint8_t> WavFile(const std::vector<uint8_t>& samples, int sampleRate, int channels,
                                    int bits, int format) {
    const auto block = static_cast<uint32_t>(channels * bits / 8);
    const auto dataSize = static_cast<uint32_t>(samples.size());
    std::vector<uint8_t> b;
    const auto tag = [&b](const char* t) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
    };
    tag("RIFF");
    PutLe(b, 36 + dataSize, 4);
    tag("WAVE");
    tag("fmt ");
    PutLe(b, 16, 4);
    PutLe(b, static_cast<uint32_t>(format), 2);
    PutLe(b, static_cast<uint32_t>(channels), 2);
    PutLe(b, static_cast<uint32_t>(sampleRate), 4);
    PutLe(b, static_cast<uint32_t>(sampleRate) * block, 4);
    PutLe(b, block, 2);
    PutLe(b, static_cast<uint32_t>(bits), 2);
    tag("data");
    PutLe(b, dataSize, 4);
    b.reserve(b.size() + samples.size());
    for (const uint8_t byte : samples) b.push_back(byte);
    return b;
}

}  // namespace testsupport
