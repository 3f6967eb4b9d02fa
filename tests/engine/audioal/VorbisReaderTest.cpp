// Ogg Vorbis files decode to the sound they hold; damaged or foreign files are refused with a reason.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "AlTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/openal/VorbisReader.h"
#include "engine/resources/Resources.h"

namespace {

using eng::VorbisReader;

// Reads one sample from interleaved little-endian 16-bit bytes. For stereo, frame 3 and channel 1
// start at byte 2 * (3 * 2 + 1) = 14. The cast back to int16_t restores the sign. The caller keeps
// frame and channel in range.
int16_t SampleAt(const eng::VorbisAudio& audio, size_t frame, int channel) {
    const size_t i = 2 * (frame * static_cast<size_t>(audio.channels) + static_cast<size_t>(channel));
    return static_cast<int16_t>(audio.samples[i] | (audio.samples[i + 1] << 8));
}

/// Rising zero crossings of one channel per second: the tone's frequency.
double MeasuredFrequency(const eng::VorbisAudio& audio, int channel) {
    int crossings = 0;
    // Starts at 1 because each step compares a frame with the one before it. A sample of exactly 0
    // counts as positive, so a crossing that lands on 0 is counted once.
    for (size_t f = 1; f < audio.frameCount(); ++f)
        if (SampleAt(audio, f - 1, channel) < 0 && SampleAt(audio, f, channel) >= 0) ++crossings;
    return crossings / audio.lengthSeconds();
}

double Peak(const eng::VorbisAudio& audio, int channel) {
    // Kept as int, since the magnitude of -32768 does not fit in 16 bits.
    int peak = 0;
    for (size_t f = 0; f < audio.frameCount(); ++f)
        peak = std::max(peak, std::abs(int(SampleAt(audio, f, channel))));
    return peak / 32768.0;
}

TEST(VorbisReaderTest, DecodesTheFixturesTones) {
    // `hertz` holds one tone for each channel. The stereo file has a different one in each, so
    // swapped or blended channels would be noticed.
    const struct {
        const char* file;
        int channels;
        int rate;
        double seconds;
        std::vector<double> hertz;
    } cases[] = {
        {"fixtures/tone_mono.ogg", 1, 22050, 0.5, {440.0}},
        {"fixtures/tone_stereo.ogg", 2, 44100, 0.25, {440.0, 880.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::string error;
        const auto audio = VorbisReader::Decode(altest::FixtureBytes(c.file), error);
        ASSERT_TRUE(audio) << error;
        EXPECT_EQ(audio->channels, c.channels);
        EXPECT_EQ(audio->sampleRate, c.rate);
        // Ten milliseconds of tolerance, so the length need not match to the frame.
        EXPECT_NEAR(audio->lengthSeconds(), c.seconds, 0.01);
        for (int ch = 0; ch < c.channels; ++ch) {
            // One crossing more or less at the ends shifts the result by 2 Hz over 0.5 s and by 4
            // Hz over 0.25 s, well within the 10 allowed.
            EXPECT_NEAR(MeasuredFrequency(*audio, ch), c.hertz[static_cast<size_t>(ch)], 10.0)
                << "channel " << ch;
            // The tones peak at half of full scale; the codec is lossy, so the peak is only near
            // it.
            EXPECT_NEAR(Peak(*audio, ch), 0.5, 0.05) << "channel " << ch;
        }
    }
}

TEST(VorbisReaderTest, RefusesWhatIsNotAWholeVorbisFile) {
    const std::vector<uint8_t> ogg = altest::FixtureBytes("fixtures/tone_mono.ogg");
    // The cases below index up to byte 300 of the fixture, so a short or missing file must stop
    // the test here.
    ASSERT_GT(ogg.size(), 400u);
    std::vector<uint8_t> damagedSetup = ogg;
    // XOR with a nonzero mask changes every byte in the range, whatever it held, while the start
    // of the file stays intact. The refusal therefore has to come from reading the headers and not
    // from the check of the first bytes.
    for (size_t i = 100; i < 300; ++i) damagedSetup[i] ^= 0x5A;  // inside the header pages
    const std::vector<uint8_t> wav = altest::WavBytes(altest::Int16Bytes({0, 1, 2, 3}), 8000, 1, 16);
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"a WAV file", wav},
        {"only the first page", std::vector<uint8_t>(ogg.begin(), ogg.begin() + 58)},
        {"damaged headers", damagedSetup},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(VorbisReader::Decode(c.bytes, error));
        // A refusal without a reason counts as a failure too.
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    VorbisReader::Decode(wav, error);
    // The exact text is checked for one case only; the others need just some message.
    EXPECT_EQ(error, "not an Ogg stream (no \"OggS\" page)");
}

TEST(VorbisReaderTest, TellsOggFromWavByItsFirstBytes) {
    EXPECT_TRUE(VorbisReader::LooksLikeOgg(altest::FixtureBytes("fixtures/tone_stereo.ogg")));
    EXPECT_FALSE(VorbisReader::LooksLikeOgg(altest::WavBytes({}, 8000, 1, 16)));
    // One byte short of the four-byte mark: the answer must be no, without reading past the end.
    EXPECT_FALSE(VorbisReader::LooksLikeOgg(std::vector<uint8_t>{'O', 'g', 'g'}));
}

}  // namespace

TEST(VorbisReaderTest, AudioClipsLoadOggFilesFromTheDataFolder) {
    const std::string previous = eng::DataDir();
    eng::SetDataDir(std::filesystem::path(GAME_TEST_SOURCE_DIR).string());
    const eng::AudioClipPtr clip = eng::AudioClip::Load("fixtures/tone_stereo.ogg");
    // Put back before the first assertion, because a failing ASSERT leaves the test at once and
    // later tests would then look in the wrong folder.
    eng::SetDataDir(previous);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_NEAR(clip->length(), 0.25, 0.01);
    // Two channels of two bytes for each frame: the clip holds 16-bit interleaved data after
    // decoding.
    EXPECT_EQ(clip->samples().size(), clip->frameCount() * 2 * 2);
}
