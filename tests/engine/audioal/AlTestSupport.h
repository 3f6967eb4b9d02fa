#pragma once
// Shared pieces of the OpenAL backend tests: WAV files with real sample values in a scratch data
// folder, clips loaded from them, and the path of the committed OGG fixtures.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace altest {

/// Bytes of a WAV file holding `samples` (already in the file's layout). `format` 1 is PCM, 3 float.
std::vector<uint8_t> WavBytes(const std::vector<uint8_t>& samples, int sampleRate, int channels, int bits,
                              int format = 1);
/// 16-bit little-endian sample bytes.
std::vector<uint8_t> Int16Bytes(const std::vector<int16_t>& samples);
/// The bytes of a file next to the tests ("fixtures/tone_mono.ogg").
std::vector<uint8_t> FixtureBytes(const std::string& name);

/// A fresh engine and a scratch data folder; clips written there load through AudioClip::Load.
class ClipTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    /// Writes a WAV file under the scratch folder and loads it as a clip.
    eng::AudioClipPtr WavClip(const std::string& name, const std::vector<uint8_t>& samples, int sampleRate,
                              int channels, int bits, int format = 1);
    /// A clip of `seconds` of a quiet 16-bit 8 kHz mono tone (real samples, unlike a generated clip).
    eng::AudioClipPtr ToneClip(const std::string& name, double seconds);

private:
    std::string scratch;
    std::string previousDataDir;
};

}  // namespace altest
