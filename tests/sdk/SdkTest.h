#pragma once
// Shared fixture of the SDK's tests: a clean engine with the SDK and UI types registered, the shipped
// data folder, the log on and kept off stderr, and frames of a fixed real length.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/RegisterUi.h"
#include "sdk/RegisterSdk.h"
#include "tests/support/ScratchDataDir.h"

namespace sdktest {

/// Points the user's data folder ($XDG_DATA_HOME) at a scratch folder of the test's own while it lives.
class UserDataHome {
public:
    UserDataHome() : folder("sdk_home") {
        if (const char* old = std::getenv("XDG_DATA_HOME")) previous = old;
        setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
    }
    ~UserDataHome() {
        if (previous)
            setenv("XDG_DATA_HOME", previous->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }
    const std::filesystem::path& Path() const { return folder.Path(); }
    /// The game's own folder inside it.
    std::string GameFile(const std::string& name) const {
        return (folder.Path() / "strikesquad" / name).string();
    }

private:
    testsupport::ScratchFolder folder;
    std::optional<std::string> previous;
};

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
