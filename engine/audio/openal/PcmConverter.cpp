/*
 * Converts a clip's raw bytes to 16-bit samples by way of float. ReadSample scales a stored sample
 * to about -1..1, ToInt16 clamps and rounds it, and ToPcm16 applies both frame by frame, averaging
 * the channels when there are more than two. A clip without samples goes through Silence instead,
 * and a layout that SupportedLayout refuses gives an empty result.
 */
#include "engine/audio/openal/PcmConverter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"

namespace eng {
namespace {

// The count must be 1 to 4. For three bytes 00 00 80 the value is 0x800000; shifting left by 8
// puts its top bit in the sign position, and shifting back gives -8388608.
int32_t ReadLittleEndian(const uint8_t* bytes, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value |= static_cast<uint32_t>(bytes[i]) << (8 * i);
    // Sign-extend from the sample's own width.
    const int shift = 32 - 8 * count;
    return static_cast<int32_t>(value << shift) >> shift;
}

bool SupportedLayout(int bits, bool isFloat) {
    if (isFloat) return bits == 32;
    return bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

Pcm16 Silence(const AudioClip& clip, int silenceRate) {
    Pcm16 pcm;
    pcm.channels = 1;
    // A 44100 Hz clip at the default limit becomes 8000 Hz, so half a second takes 4000 zero
    // samples. The floor of 1 keeps the rate positive.
    pcm.sampleRate = std::max(1, std::min(clip.frequency(), silenceRate));
    const double frames = std::round(clip.length() * pcm.sampleRate);
    pcm.samples.assign(static_cast<size_t>(std::max(0.0, frames)), 0);
    return pcm;
}

}  // namespace

float PcmConverter::ReadSample(const uint8_t* bytes, int bitsPerSample, bool isFloat) {
    if (isFloat) {
        const uint32_t raw = static_cast<uint32_t>(ReadLittleEndian(bytes, 4));
        float value;
        std::memcpy(&value, &raw, sizeof value);
        return value;
    }
    switch (bitsPerSample) {
        case 8:
            // Byte 0 gives -1, 128 gives 0 and 255 gives about 0.992.
            return (static_cast<float>(bytes[0]) - 128.0f) / 128.0f;  // 8-bit WAV is unsigned
        case 16:
            return static_cast<float>(ReadLittleEndian(bytes, 2)) / 32768.0f;
        case 24:
            return static_cast<float>(ReadLittleEndian(bytes, 3)) / 8388608.0f;
        case 32:
            return static_cast<float>(static_cast<double>(ReadLittleEndian(bytes, 4)) / 2147483648.0);
        default:
            return 0.0f;
    }
}

int16_t PcmConverter::ToInt16(float value) {
    // Infinity becomes 0 as well, not full scale. In range, 1 maps to 32767 and -1 to -32767, so
    // -32768 does not occur.
    if (!std::isfinite(value)) return 0;
    const float scaled = std::round(std::clamp(value, -1.0f, 1.0f) * 32767.0f);
    return static_cast<int16_t>(scaled);
}

Pcm16 PcmConverter::ToPcm16(const AudioClip& clip, int silenceRate) {
    if (clip.samples().empty()) return Silence(clip, silenceRate);
    Pcm16 pcm;
    pcm.sampleRate = clip.frequency();
    const int inChannels = std::max(1, clip.channels());
    pcm.channels = inChannels <= 2 ? inChannels : 1;
    // Has to come before the division below: a depth under 8 bits would make frameBytes 0.
    if (!SupportedLayout(clip.bitsPerSample(), clip.isFloat())) return pcm;
    const size_t sampleBytes = static_cast<size_t>(clip.bitsPerSample() / 8);
    const size_t frameBytes = sampleBytes * static_cast<size_t>(inChannels);
    // A clip's byte count is a whole number of frames; a short tail is dropped rather than read past.
    const size_t frames = clip.samples().size() / frameBytes;
    pcm.samples.reserve(frames * static_cast<size_t>(pcm.channels));
    const uint8_t* frame = clip.samples().data();
    for (size_t f = 0; f < frames; ++f, frame += frameBytes) {
        if (pcm.channels == inChannels) {
            for (int c = 0; c < inChannels; ++c)
                pcm.samples.push_back(
                    ToInt16(ReadSample(frame + c * sampleBytes, clip.bitsPerSample(), clip.isFloat())));
            continue;
        }
        // Dividing by the channel count keeps the mix in range: six channels with only one at 0.6
        // give 0.1.
        float sum = 0.0f;
        for (int c = 0; c < inChannels; ++c)
            sum += ReadSample(frame + c * sampleBytes, clip.bitsPerSample(), clip.isFloat());
        pcm.samples.push_back(ToInt16(sum / static_cast<float>(inChannels)));
    }
    return pcm;
}

}  // namespace eng
