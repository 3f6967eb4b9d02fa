#include "AudioTestSupport.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/resources/Resources.h"

namespace audiotest {

namespace {
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}
}  // namespace

std::vector<uint8_t> Wav(double seconds, int sampleRate, int channels, int bits, int format) {
    const uint32_t block = static_cast<uint32_t>(channels * bits / 8);
    const uint32_t frames = static_cast<uint32_t>(std::llround(seconds * sampleRate));
    const uint32_t dataSize = frames * block;
    std::vector<uint8_t> b;
    PutTag(b, "RIFF");
    Put32(b, 36 + dataSize);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, static_cast<uint16_t>(format));
    Put16(b, static_cast<uint16_t>(channels));
    Put32(b, static_cast<uint32_t>(sampleRate));
    Put32(b, static_cast<uint32_t>(sampleRate) * block);
    Put16(b, static_cast<uint16_t>(block));
    Put16(b, static_cast<uint16_t>(bits));
    PutTag(b, "data");
    Put32(b, dataSize);
    b.resize(b.size() + dataSize, 0);
    return b;
}

void AudioTest::SetUp() {
    eng::RegisterAudioComponents();
    eng::Engine::Reset();
    auto silent = std::make_unique<eng::SilentAudio>();
    device = silent.get();
    eng::AudioSystem::Use(std::move(silent));
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    scratch = (std::filesystem::temp_directory_path() /
               ("audio_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name()))
                  .string();
    std::filesystem::create_directories(scratch);
    previousDataDir = eng::DataDir();
    eng::SetDataDir(scratch);
    eng::SetLogToStderr(false);
    previousSink = eng::SetLogSink([this](eng::LogLevel level, std::string_view line) {
        if (level != eng::LogLevel::Info) problems.emplace_back(line);
    });
}

void AudioTest::TearDown() {
    eng::Engine::Reset();
    eng::SetLogSink(previousSink);
    eng::SetLogToStderr(true);
    eng::SetDataDir(previousDataDir);
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
}

void AudioTest::WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
    const auto path = std::filesystem::path(scratch) / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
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
    Frames(static_cast<int>(std::llround(seconds / dt)), dt);
}

}  // namespace audiotest
