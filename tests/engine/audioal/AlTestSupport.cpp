/*
 * Builds WAV bytes from real samples, writes them to a folder of the test's own and loads them
 * back through the engine. ToneClip feeds WavClip, which relies on SetUp having pointed the
 * engine's data folder at the scratch one. TearDown puts the earlier folder back.
 */
#include "AlTestSupport.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>

#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "tests/support/WavFile.h"

namespace altest {

std::vector<uint8_t> WavBytes(const std::vector<uint8_t>& samples, int sampleRate, int channels, int bits,
                              int format) {
    return testsupport::WavFile(samples, sampleRate, channels, bits, format);
}

std::vector<uint8_t> Int16Bytes(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> b;
    // The cast keeps the two's-complement bits of negative samples: -2 becomes 0xFFFE, stored as
    // FE FF.
    for (const int16_t s : samples) testsupport::PutLe(b, static_cast<uint16_t>(s), 2);
    return b;
}

std::vector<uint8_t> FixtureBytes(const std::string& name) {
    const auto path = std::filesystem::path(__FILE__).parent_path() / name;
    std::ifstream in(path, std::ios::binary);
    // Not fatal: a missing file fails the test, but the caller still gets an empty vector.
    EXPECT_TRUE(in) << "missing test fixture " << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ClipTest::SetUp() {
    eng::Engine::Reset();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id and test name keep test processes running side by side out of each other's
    // folders.
    scratch = (std::filesystem::temp_directory_path() /
               ("audioal_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name()))
                  .string();
    std::filesystem::create_directories(scratch);
    previousDataDir = eng::DataDir();
    eng::SetDataDir(scratch);
}

void ClipTest::TearDown() {
    eng::Engine::Reset();
    eng::SetDataDir(previousDataDir);
    std::error_code ec;
    // Passing an error code keeps a failed removal from throwing out of the teardown.
    std::filesystem::remove_all(scratch, ec);
}

eng::AudioClipPtr ClipTest::WavClip(const std::string& name, const std::vector<uint8_t>& samples,
                                    int sampleRate, int channels, int bits, int format) {
    const auto path = std::filesystem::path(scratch) / name;
    const std::vector<uint8_t> bytes = WavBytes(samples, sampleRate, channels, bits, format);
    // The temporary stream closes at the end of this statement, so the bytes are flushed before
    // Load reads the file.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return eng::AudioClip::Load(name);
}

eng::AudioClipPtr ClipTest::ToneClip(const std::string& name, double seconds) {
    constexpr int kRate = 8000;
    std::vector<int16_t> samples(static_cast<size_t>(std::llround(seconds * kRate)));
    // The peak of 1000 stays well inside the int16_t range, so the cast cannot overflow.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(
            1000.0 * std::sin(2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) / kRate));
    return WavClip(name, Int16Bytes(samples), kRate, 1, 16);
}

}  // namespace altest
