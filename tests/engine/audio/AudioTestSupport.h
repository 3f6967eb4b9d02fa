#pragma once
// Shared fixture of the audio tests: a fresh engine, a fresh silent device, a scratch data folder to
// write WAV files into, and a capture of warning and error lines.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/silent/SilentAudio.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "tests/support/ScratchDataDir.h"

namespace audiotest {

/// Bytes of a WAV file: `seconds` of silence in the given layout. `format` 1 is PCM, 3 float.
std::vector<uint8_t> Wav(double seconds, int sampleRate = 8000, int channels = 1, int bits = 16,
                         int format = 1);

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Writes `bytes` to `name` under the scratch data folder.
    void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) const;
    bool Logged(const std::string& part) const;
    int CountLogged(const std::string& part) const;
    /// Runs frames of `dt` real seconds.
    void Frames(int count, double dt = 1.0 / 60.0);
    /// Runs frames until `seconds` of real time have passed (rounded to whole frames).
    void RunFor(double seconds, double dt = 1.0 / 60.0);

    eng::SilentAudio* device = nullptr;
    std::vector<std::string> problems;

private:
    std::optional<testsupport::ScratchDataDir> scratch;
    eng::LogSink previousSink;
};

}  // namespace audiotest
