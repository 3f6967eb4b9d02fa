#pragma once
// Shared fixture of the SDK's tests: a clean engine with the SDK and UI types registered, the shipped
// data folder, the log on and kept off stderr, and frames of a fixed real length.

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/RegisterUi.h"
#include "sdk/RegisterSdk.h"

namespace sdktest {

class SdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SetLogToStderr(false);
        eng::RegisterUi();
        RegisterSdk();
        eng::SetDataDir(GAME_DATA_DIR);
        eng::Engine::Reset();
    }
    void TearDown() override {
        eng::Engine::Reset();
        eng::SetLogEnabled(true);
        eng::SetLogToStderr(true);
    }

    static void Frames(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) eng::Engine::Frame(seconds);
    }
};

}  // namespace sdktest
