#pragma once
// Shared set-up of the screen tests: the game registered over a fresh engine, frames on a fixed
// clock, and spies in place of the screens' operations.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/ScreenOps.h"

namespace screenstest {

class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static void Frames(int count, double dt = 1.0 / 60.0);
    /// Runs frames until the game time reaches `t`.
    static void RunUntil(float t, double dt = 1.0 / 60.0);
    /// Binds a spy under every name in `names` that logs "Name(arg)"
    /// (the argument only for the operations that take a show flag) into `calls`.
    void Spy(const std::vector<std::string>& names);

    std::vector<std::string> calls;

private:
    ScreenOps::Table saved;
};

}  // namespace screenstest
