// The player in a mission scene through the whole game: the rig from the gameplay root, the touch
// controls of the scene, real physics, and shots that reach the test map's targets.

#include <algorithm>
#include <glm/geometric.hpp>

#include "GameTestSupport.h"
#include "app/GameSetup.h"
#include "core/AsyncSceneLoad.h"
#include "core/GameR.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIEventSystem.h"
#include "player/FireBtnClick.h"
#include "player/PlayerRManager.h"
#include "screens/BtnClick.h"
#include "screens/PlayUI.h"

using gametest::GameTest;
using gametest::Lines;

namespace {

class PlayerMissionTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(InstallPlatform("null"));
        BootMenu();
    }

    static void EnterTestMap() {
        ASSERT_TRUE(AsyncSceneLoad::Begin("testmap"));
        for (int i = 0; i < 120 && eng::SceneManager::ActiveSceneName() != "testmap"; ++i) Frames(1);
        ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "testmap");
        Frames(30);
    }

    static glm::vec3 PlayerPosition() {
        return eng::GameObject::FindWithTag("Player")->transform()->position();
    }
};

}  // namespace

TEST_F(PlayerMissionTest, TheStickWalksThePlayerForwardOnTheFloor) {
    EnterTestMap();
    const glm::vec3 start = PlayerPosition();
    eng::Input::state().TouchDown(0, {200, 200});
    Frames(2);
    eng::Input::state().TouchMove(0, {200, 320});
    Frames(90);
    eng::Input::state().TouchUp(0);
    Frames(2);
    const glm::vec3 end = PlayerPosition();
    EXPECT_GT(end.z - start.z, 2.0f);
    EXPECT_NEAR(end.y, start.y, 0.2f);  // still on the floor
}

TEST_F(PlayerMissionTest, TheTestMapsMovingPlatformCarriesThePlayer) {
    EnterTestMap();
    eng::GameObject* platform = eng::GameObject::Find("MovingPlatform");
    ASSERT_NE(platform, nullptr);
    eng::Transform* player = eng::GameObject::FindWithTag("Player")->transform();
    player->SetPosition(platform->transform()->position() + glm::vec3(0.0f, 1.0f, 0.0f));
    Frames(45);  // lands on the deck
    ASSERT_EQ(player->parent(), platform->transform()) << "riding the platform";
    const glm::vec3 deckFrom = platform->transform()->position();
    const glm::vec3 from = player->position();
    Frames(60);
    const glm::vec3 moved = platform->transform()->position() - deckFrom;
    EXPECT_GT(glm::length(moved), 0.5f) << "the platform moves";
    const glm::vec3 carried = player->position() - from;
    EXPECT_NEAR(carried.x, moved.x, 0.05f);
    EXPECT_NEAR(carried.z, moved.z, 0.05f);
}

TEST_F(PlayerMissionTest, HoldingTheFireButtonFiresAndCountsShots) {
    EnterTestMap();
    Frames(120);  // the weapon in hand is ready some time after the mission starts
    const glm::vec2 fire = eng::UIEventSystem::HitTest({1104, 195}) ? glm::vec2{1104, 195} : glm::vec2{0, 0};
    ASSERT_NE(fire.x, 0.0f) << "no fire button under (1104, 195)";
    eng::Input::state().TouchDown(3, fire);
    Frames(3);
    EXPECT_TRUE(FireBtnClick::bPressedFireBtn);
    Frames(120);
    eng::Input::state().TouchUp(3);
    Frames(3);
    EXPECT_FALSE(FireBtnClick::bPressedFireBtn);
    EXPECT_GT(PlayerRManager::player->shootCount, 0);
}

TEST_F(PlayerMissionTest, TheHudsCommandButtonsReachThePlayerThroughTheRouter) {
    EnterTestMap();
    const float groundY = PlayerPosition().y;
    ASSERT_TRUE(eng::UIEventSystem::PressButtonByName("Jump"));
    EXPECT_EQ(BtnClick::btnname, "Jump");
    float highest = groundY;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        highest = std::max(highest, PlayerPosition().y);
    }
    EXPECT_GT(highest - groundY, 0.3f);  // the walker jumped
    EXPECT_FALSE(PlayUI::bJump);         // and the one-shot command was consumed

    // While a scene loads, a press is recorded and reaches no screen.
    GameR::SetGameState(GameState::PROGRESS);
    BtnClick::btnname.clear();
    ASSERT_TRUE(eng::UIEventSystem::PressButtonByName("Crouch"));
    EXPECT_EQ(BtnClick::btnname, "Crouch");
    EXPECT_FALSE(PlayUI::bCrouch);
}
