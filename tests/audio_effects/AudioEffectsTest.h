#pragma once
// The fixture the audio and scenery tests share: the whole game registered, a fresh engine before and
// after each test, the log kept off stderr, and frames on the 60 Hz clock.

#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

namespace audiotest {

constexpr double kFrame = 1.0 / 60.0;

class AudioEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SetLogToStderr(false);
        RegisterGame();
        eng::Engine::Reset();
    }
    void TearDown() override {
        eng::Engine::Reset();
        eng::SetLogToStderr(true);
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) eng::Engine::Frame(kFrame);
    }
    /// Frames for `seconds` of the 60 Hz clock, rounded to the nearest frame.
    static void Run(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
};

}  // namespace audiotest
