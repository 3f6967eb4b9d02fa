#include "RenderTestSupport.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/platform/Screen.h"
#include "engine/render/RegisterRender.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"

namespace rendertest {

void RenderTest::SetUp() {
    eng::RegisterRenderComponents();
    eng::Engine::Reset();
    eng::Screen::SetSize(1280, 720);
    auto null = std::make_unique<eng::NullRenderer>();
    renderer = null.get();
    eng::RenderSystem::Install(std::move(null));
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    scratch = (std::filesystem::temp_directory_path() /
               ("render_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name()))
                  .string();
    std::filesystem::create_directories(scratch);
    previousDataDir = eng::DataDir();
    eng::SetDataDir(scratch);
    eng::SetLogToStderr(false);
    previousSink = eng::SetLogSink([this](eng::LogLevel level, std::string_view line) {
        if (level != eng::LogLevel::Info) problems.emplace_back(line);
    });
}

void RenderTest::TearDown() {
    eng::Engine::Reset();
    eng::RenderSystem::Install(nullptr);
    eng::SetLogSink(previousSink);
    eng::SetLogToStderr(true);
    eng::SetDataDir(previousDataDir);
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
}

void RenderTest::WriteFile(const std::string& name, const std::string& text) const {
    const auto path = std::filesystem::path(scratch) / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

bool RenderTest::Logged(const std::string& part) const { return CountLogged(part) > 0; }

int RenderTest::CountLogged(const std::string& part) const {
    return static_cast<int>(std::count_if(problems.begin(), problems.end(), [&](const std::string& line) {
        return line.find(part) != std::string::npos;
    }));
}

void RenderTest::Frames(int count, double dt) {
    for (int i = 0; i < count; ++i) eng::Engine::Frame(dt);
}

}  // namespace rendertest
