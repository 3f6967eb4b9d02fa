#pragma once
// Shared set-up of the whole-game tests: a first-start process over an empty in-memory store,
// the real content folder, the menu scene booted, and helpers to run frames and load scenes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LogCapture.h"

namespace gametest {

using Lines = testsupport::LogCapture;

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs frames on the runner's fixed 60 Hz clock.
    static void Frames(int count);
    /// Loads the menu scene at once (outside a frame) and runs one frame so its starts run.
    static void BootMenu();
    /// From the menu, loads mission scene "map<n>" by the screens' protocol until it is active.
    static void EnterMission(int mapNumber);
    /// A new process on the same store: every class-level field back to its first-start value.
    static void Restart();
};

}  // namespace gametest
