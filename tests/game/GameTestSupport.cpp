/*
 * Each test is framed by an engine reset and a closed store, while Restart resets the engine
 * without closing the store, so saved values can be read back after it. Scene loads started by
 * EnterMission move forward through Frames.
 */
#include "GameTestSupport.h"

#include "app/GameSetup.h"
#include "core/AsyncSceneLoad.h"
#include "core/GameR.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"

namespace gametest {

void GameTest::SetUp() {
    eng::SetLogToStderr(false);
    RegisterGame();
    eng::SetDataDir(GAME_DATA_DIR);
    eng::Engine::Reset();
    eng::Store().Close();
    eng::SceneManager::LoadBuildList();
}

void GameTest::TearDown() {
    eng::Engine::Reset();
    eng::Store().Close();
    eng::SetLogToStderr(true);
}

void GameTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        eng::Engine::Frame(1.0 / 60.0);
        // Polled after the frame and just while the state is PROGRESS, so ordinary frames leave
        // the loader alone.
        if (GameR::gameState() == GameState::PROGRESS) AsyncSceneLoad::Poll();
    }
}

void GameTest::BootMenu() {
    ASSERT_TRUE(eng::SceneManager::LoadScene("UI2"));
    Frames(1);
}

void GameTest::EnterMission(int mapNumber) {
    GameR::mapManager->SetCurMapIndex(mapNumber);
    const std::string scene = "map" + std::to_string(mapNumber);
    ASSERT_TRUE(AsyncSceneLoad::Begin(scene));
    // At most 120 frames, two seconds of game time; a load that doesn't finish fails the assertion
    // below instead of hanging.
    for (int i = 0; i < 120 && eng::SceneManager::ActiveSceneName() != scene; ++i) Frames(1);
    ASSERT_EQ(eng::SceneManager::ActiveSceneName(), scene);
    Frames(2);  // the gameplay root is made in LoadGame's start and starts the frame after
}

void GameTest::Restart() {
    eng::Engine::Reset();
    eng::SceneManager::LoadBuildList();
}

}  // namespace gametest
