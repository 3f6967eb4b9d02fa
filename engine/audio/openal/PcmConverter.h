#pragma once
// PcmConverter: turns a clip's samples, in whatever layout its file had (8/16/24/32-bit integer or
// 32-bit float, any channel count), into the signed 16-bit mono or stereo frames an audio device takes.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class AudioClip;

/// The device-ready samples of one clip.
struct Pcm16 {
    int channels = 1;              // 1 or 2
    int sampleRate = 0;            // frames per second
    std::vector<int16_t> samples;  // interleaved, channels x frames

    size_t frameCount() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

class PcmConverter {
public:
    /// The clip's sound as 16-bit frames. Mono and stereo keep their channels; three or more are mixed
    /// down to mono (the average of every channel), since a device only positions mono sounds and
    /// our packaged clips never carry surround. A generated clip (no samples) gives silence of its
    /// length at `silenceRate` frames per second at most: the device needs the length, not fidelity.
    /// A sample layout the reader could not have produced (odd bit depth) gives no samples.
    static Pcm16 ToPcm16(const AudioClip& clip, int silenceRate = 8000);

    /// One sample in the file's layout at `bytes` as a value in -1..1.
    static float ReadSample(const uint8_t* bytes, int bitsPerSample, bool isFloat);
    /// -1..1 (clamped; NaN is silence) to a 16-bit sample.
    static int16_t ToInt16(float value);
};

}  // namespace eng
