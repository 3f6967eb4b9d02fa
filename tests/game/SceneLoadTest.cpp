// The screens' scene-change protocol: held activation, the 0.1 s delay, and loads that fail.

#include "GameTestSupport.h"
#include "core/AsyncSceneLoad.h"
#include "core/GameR.h"
#include "engine/scene/Scene.h"

using gametest::GameTest;
using gametest::Lines;

TEST_F(GameTest, AMissionLoadWaitsInProgressThenActivatesOnceAfterTheDelay) {
    BootMenu();
    ASSERT_TRUE(AsyncSceneLoad::Begin("map1"));
    EXPECT_EQ(GameR::gameState(), GameState::PROGRESS);
    EXPECT_TRUE(GameR::async);
    // Parsed but held: the menu stays while the progress sits at 0.9.
    for (int i = 0; i < 3 && GameR::async.progress() < 0.9f; ++i) eng::Engine::Frame(1.0 / 60.0);
    EXPECT_FLOAT_EQ(GameR::async.progress(), 0.9f);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "UI2");
    EXPECT_FLOAT_EQ(AsyncSceneLoad::Poll(), 1.0f);
    EXPECT_TRUE(AsyncSceneLoad::ActivationScheduled());
    EXPECT_FALSE(GameR::async.allowSceneActivation());
    // Polling every frame does not push the activation back: it comes 0.1 s after 90 %.
    for (int i = 0; i < 12 && eng::SceneManager::ActiveSceneName() == "UI2"; ++i) Frames(1);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "map1");
    Frames(2);
    EXPECT_EQ(GameR::gameState(), GameState::GAMEPLAY);
}

TEST_F(GameTest, AnUnknownSceneLeavesTheStateAndTheSceneAsTheyWere) {
    BootMenu();
    Lines log;
    EXPECT_FALSE(AsyncSceneLoad::Begin("map9"));
    EXPECT_EQ(GameR::gameState(), GameState::MENU);
    EXPECT_TRUE(log.Contains("cannot load scene \"map9\""));
    Frames(3);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "UI2");
}

TEST_F(GameTest, ASceneFileThatFailsToParseGivesTheScreenBack) {
    BootMenu();
    // A scene file that cannot be read or parsed fails after the load has started.
    Lines log;
    ASSERT_TRUE(AsyncSceneLoad::Begin("map2"));
    GameR::async = {};  // what a failed parse leaves: a failed handle
    AsyncSceneLoad::Poll();
    EXPECT_EQ(GameR::gameState(), GameState::MENU);
    EXPECT_TRUE(log.Contains("the scene load failed"));
}
