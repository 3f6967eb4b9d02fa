#pragma once
// A whole game on the null platform, entered into a mission map by the screens' protocol, for the
// tests that play the scenery of the real maps.

#include <gtest/gtest.h>

#include <string>

#include "app/GameSetup.h"
#include "core/AsyncSceneLoad.h"
#include "core/GameR.h"
#include "core/MapManagerR.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"

namespace audiotest {

class MissionFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        eng::SetLogToStderr(false);
        RegisterGame();
        eng::SetDataDir(GAME_DATA_DIR);
        eng::Engine::Reset();
        eng::Store().Close();
        eng::SceneManager::LoadBuildList();
        ASSERT_TRUE(InstallPlatform("null"));
    }
    void TearDown() override {
        eng::Engine::Reset();
        eng::Store().Close();
        eng::SetLogToStderr(true);
    }
    static void Frame() {
        eng::Engine::Frame(kFrame);
        if (GameR::gameState() == GameState::PROGRESS) AsyncSceneLoad::Poll();
    }
    static void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) Frame();
    }
    /// From the menu into mission scene "map<n>", then one second of play.
    static void EnterMission(int map) {
        ASSERT_TRUE(eng::SceneManager::LoadScene("UI2"));
        Frame();
        GameR::mapManager->SetCurMapIndex(map);
        const std::string scene = "map" + std::to_string(map);
        ASSERT_TRUE(AsyncSceneLoad::Begin(scene));
        for (int i = 0; i < 120 && eng::SceneManager::ActiveSceneName() != scene; ++i) Frame();
        ASSERT_EQ(eng::SceneManager::ActiveSceneName(), scene);
        Run(1.0);
    }
};

}  // namespace audiotest
