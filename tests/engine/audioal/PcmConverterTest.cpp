// Clip samples in every layout a WAV file may carry reach the device as the same 16-bit values.

#include <gtest/gtest.h>

#include "AlTestSupport.h"
#include "engine/audio/openal/PcmConverter.h"

namespace {

using altest::ClipTest;
using eng::PcmConverter;

// Each layout encodes the same four values, so one set of expectations serves them all.
TEST_F(ClipTest, EveryWavLayoutConvertsToTheSameSixteenBitValues) {
    // Full scale down, half scale down, silence, half scale up, in each file layout.
    const struct {
        const char* name;
        // Sample width in bits; together with `format` it selects how the bytes are read.
        int bits;
        // The WAV format tag: 1 for integer samples, 3 for floating point.
        int format;
        // Little-endian bytes. Eight-bit samples are unsigned with silence at 0x80, the wider
        // integers are signed.
        std::vector<uint8_t> samples;
    } layouts[] = {
        {"u8.wav", 8, 1, {0x00, 0x40, 0x80, 0xC0}},
        {"s16.wav", 16, 1, {0x00, 0x80, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x40}},
        {"s24.wav", 24, 1, {0x00, 0x00, 0x80, 0x00, 0x00, 0xC0, 0, 0, 0, 0x00, 0x00, 0x40}},
        {"s32.wav", 32, 1, {0, 0, 0, 0x80, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0, 0x40}},
        {"f32.wav", 32, 3, {0, 0, 0x80, 0xBF, 0, 0, 0, 0xBF, 0, 0, 0, 0, 0, 0, 0, 0x3F}},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.name);
        const auto clip = WavClip(layout.name, layout.samples, 8000, 1, layout.bits, layout.format);
        ASSERT_TRUE(clip);
        const eng::Pcm16 pcm = PcmConverter::ToPcm16(*clip);
        EXPECT_EQ(pcm.channels, 1);
        EXPECT_EQ(pcm.sampleRate, 8000);
        ASSERT_EQ(pcm.samples.size(), 4u);
        // The scale is symmetric: -1.0 becomes -32767, and -32768 is not produced.
        EXPECT_EQ(pcm.samples[0], -32767);
        // Half of 32767 is 16383.5, so rounding either way is accepted.
        EXPECT_NEAR(pcm.samples[1], -16384, 1);
        EXPECT_EQ(pcm.samples[2], 0);
        EXPECT_NEAR(pcm.samples[3], 16384, 1);
    }
}

TEST_F(ClipTest, StereoKeepsItsChannelsAndSurroundIsMixedToMono) {
    const auto stereo = WavClip("st.wav", altest::Int16Bytes({1000, -1000, 2000, -2000}), 22050, 2, 16);
    const auto quad =
        WavClip("quad.wav", altest::Int16Bytes({400, 800, 1200, 1600, -400, -400, -400, -400}), 22050, 4, 16);
    ASSERT_TRUE(stereo && quad);
    const eng::Pcm16 s = PcmConverter::ToPcm16(*stereo);
    EXPECT_EQ(s.channels, 2);
    EXPECT_EQ(s.samples, (std::vector<int16_t>{1000, -1000, 2000, -2000}));
    const eng::Pcm16 q = PcmConverter::ToPcm16(*quad);
    EXPECT_EQ(q.channels, 1);
    ASSERT_EQ(q.frameCount(), 2u);
    // The four channels are averaged: (400 + 800 + 1200 + 1600) / 4 = 1000. A sum would give 4000.
    EXPECT_NEAR(q.samples[0], 1000, 1);
    EXPECT_NEAR(q.samples[1], -400, 1);
}

TEST_F(ClipTest, AGeneratedClipBecomesSilenceOfItsLengthAtALowRate) {
    const auto clip = eng::AudioClip::Create("beep", 1.5, 44100, 2);
    ASSERT_TRUE(clip);
    // The second argument sets the rate of the silence. The clip's own 44100 Hz and two channels
    // are not carried over, which keeps the buffer small.
    const eng::Pcm16 pcm = PcmConverter::ToPcm16(*clip, 8000);
    EXPECT_EQ(pcm.channels, 1);
    EXPECT_EQ(pcm.sampleRate, 8000);
    // 1.5 s at 8000 Hz is 12000 frames: the length in seconds survives the change of rate.
    EXPECT_EQ(pcm.frameCount(), 12000u);
    EXPECT_EQ(std::count(pcm.samples.begin(), pcm.samples.end(), 0), 12000);
    EXPECT_EQ(PcmConverter::ToPcm16(*eng::AudioClip::Create("empty", 0.0)).frameCount(), 0u);
}

TEST(PcmConverterTest, OutOfRangeAndNonFiniteValuesAreClampedOrSilenced) {
    EXPECT_EQ(PcmConverter::ToInt16(2.0f), 32767);
    EXPECT_EQ(PcmConverter::ToInt16(-7.0f), -32767);
    EXPECT_EQ(PcmConverter::ToInt16(std::numeric_limits<float>::quiet_NaN()), 0);
    // Infinity becomes silence and not full scale, so the test for finite values must come before
    // the clamp.
    EXPECT_EQ(PcmConverter::ToInt16(std::numeric_limits<float>::infinity()), 0);
}

}  // namespace
