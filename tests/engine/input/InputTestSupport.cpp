/*
 * Gives each input test a reset engine and collects every log line above Info level in `problems`,
 * which Logged and CountLogged search by substring.
 */
#include "InputTestSupport.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"

namespace inputtest {

void InputTest::SetUp() {
    eng::Input::Install();
    eng::Engine::Reset();
    // Engine::Reset keeps the button handler, so it has to be cleared separately.
    eng::Input::SetButtonPressHandler({});
    eng::SetLogToStderr(false);
    previousSink = eng::SetLogSink([this](eng::LogLevel level, std::string_view line) {
        if (level != eng::LogLevel::Info) problems.emplace_back(line);
    });
}

void InputTest::TearDown() {
    eng::Engine::Reset();
    // The test's sink captures this fixture, so it must be replaced before the fixture is
    // destroyed.
    eng::SetLogSink(previousSink);
    eng::SetLogToStderr(true);
}

void InputTest::Frame(double dt) { eng::Engine::Frame(dt); }

void InputTest::Frames(int count, double dt) {
    for (int i = 0; i < count; ++i) Frame(dt);
}

bool InputTest::Logged(const std::string& part) const { return CountLogged(part) > 0; }

int InputTest::CountLogged(const std::string& part) const {
    return static_cast<int>(std::count_if(problems.begin(), problems.end(), [&](const std::string& line) {
        return line.find(part) != std::string::npos;
    }));
}

}  // namespace inputtest
