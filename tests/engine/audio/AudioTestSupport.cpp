/*
 * Swaps a silent device and a capturing log sink into the engine's global state for one test and
 * takes the sink out again afterwards. Warnings and errors gather in problems, which Logged and
 * CountLogged search by substring. RunFor turns seconds into whole calls of Engine::Frame with a
 * fixed step.
 */
#include "AudioTestSupport.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/resources/Resources.h"
#include "tests/support/WavFile.h"

namespace audiotest {

std::vector<uint8_t> Wav(double seconds, int sampleRate, int channels, int bits, int format) {
    // Rounds to whole frames: 1.25 s at 11025 Hz is 13781.25, so 13781 frames.
    const auto frames = static_cast<size_t>(std::llround(seconds * sampleRate));
    const std::vector<uint8_t> silence(frames * static_cast<size_t>(channels * bits / 8), 0);
    return testsupport::WavFile(silence, sampleRate, channels, bits, format);
}

void AudioTest::SetUp() {
    eng::RegisterAudioComponents();
    eng::Engine::Reset();
    auto silent = std::make_unique<eng::SilentAudio>();
    // Taken before the move, which leaves silent null; the fixture does not own the device.
    device = silent.get();
    eng::AudioSystem::Use(std::move(silent));
    scratch.emplace("audio_test");
    eng::SetLogToStderr(false);
    previousSink = eng::SetLogSink([this](eng::LogLevel level, std::string_view line) {
        if (level != eng::LogLevel::Info) problems.emplace_back(line);
    });
}

void AudioTest::TearDown() {
    eng::Engine::Reset();
    // The installed sink captures this, so it must be replaced before the fixture is destroyed.
    eng::SetLogSink(previousSink);
    eng::SetLogToStderr(true);
    scratch.reset();
}

void AudioTest::WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
    scratch->Write(name, bytes);
}

bool AudioTest::Logged(const std::string& part) const { return CountLogged(part) > 0; }

int AudioTest::CountLogged(const std::string& part) const {
    return static_cast<int>(std::count_if(problems.begin(), problems.end(), [&](const std::string& line) {
        return line.find(part) != std::string::npos;
    }));
}

void AudioTest::Frames(int count, double dt) {
    for (int i = 0; i < count; ++i) eng::Engine::Frame(dt);
}

void AudioTest::RunFor(double seconds, double dt) {
    // Rounded because dividing by an inexact dt can land just under a whole number, and truncation
    // would drop a frame.
    Frames(static_cast<int>(std::llround(seconds / dt)), dt);
}

}  // namespace audiotest
