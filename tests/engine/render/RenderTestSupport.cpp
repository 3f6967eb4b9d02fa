/*
 * Builds the engine state around each render test and takes it down again. SetUp installs a null
 * renderer and then a log sink that fills the problems list, which Logged and CountLogged search
 * by substring. Frames advances the engine by a fixed step, so simulated time does not depend on
 * the machine.
 */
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
    eng::RegisterRender();
    eng::Engine::Reset();
    eng::Screen::SetSize(1280, 720);
    auto null = std::make_unique<eng::NullRenderer>();
    // Install takes ownership, so this plain pointer is good only until another renderer is
    // installed.
    renderer = null.get();
    eng::RenderSystem::Install(std::move(null));
    scratch.emplace("render_test");
    eng::SetLogToStderr(false);
    previousSink = eng::SetLogSink([this](eng::LogLevel level, std::string_view line) {
        if (level != eng::LogLevel::Info) problems.emplace_back(line);
    });
}

void RenderTest::TearDown() {
    eng::Engine::Reset();
    eng::RenderSystem::Install(nullptr);
    // The sink captures this fixture, so it has to be replaced before the fixture is destroyed.
    eng::SetLogSink(previousSink);
    eng::SetLogToStderr(true);
    scratch.reset();
}

void RenderTest::WriteFile(const std::string& name, const std::string& text) const {
    scratch->Write(name, text);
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
