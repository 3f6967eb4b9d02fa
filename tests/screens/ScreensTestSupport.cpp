/*
 * SetUp resets the engine and copies the operations table, and TearDown writes the copy back, so
 * what Spy binds does not outlive its test.
 */
#include "ScreensTestSupport.h"

#include "app/GameSetup.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace screenstest {

void ScreensTest::SetUp() {
    eng::SetLogToStderr(false);
    RegisterGame();
    eng::Engine::Reset();
    saved = ScreenOps::table();
}

void ScreensTest::TearDown() {
    ScreenOps::table() = saved;
    eng::Engine::Reset();
    eng::SetLogToStderr(true);
}

void ScreensTest::Frames(int count, double dt) {
    for (int i = 0; i < count; ++i) eng::Engine::Frame(dt);
}

// The small tolerance keeps float rounding just short of `t` from costing one more frame.
void ScreensTest::RunUntil(float t, double dt) {
    while (eng::Time::time() < t - 1e-4f) Frames(1, dt);
}

void ScreensTest::Spy(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // "X.ShowMenu" called with true logs "X.ShowMenu(1)"; a name ending in ShowQPause is
        // logged bare.
        const bool takesFlag = (name.find(".Show") != std::string::npos && !name.ends_with("ShowQPause")) ||
                               name.ends_with("SetPanelActive");
        ScreenOps::Bind(name, [this, name, takesFlag](bool arg) {
            calls.push_back(takesFlag ? name + (arg ? "(1)" : "(0)") : name);
        });
    }
}

}  // namespace screenstest
