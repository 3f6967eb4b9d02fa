// The mission overlay as the content puts it into map 1, run headless through the runner: every
// screen registers, the HUD drives the touch controls' zoom slider, the decoy button throws the
// scene's decoy from the live player, the pause button pauses and "Resume" plays on, and the
// countdown of the level mission ends it when its time is up.

#include <gtest/gtest.h>

#include "app/runner/RunnerCore.h"
#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "core/PropManagerR.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/UISlider.h"
#include "missions/LevelModeManager.h"
#include "player/PlayerRManager.h"
#include "screens/BtnClick.h"
#include "screens/OverUI.h"
#include "screens/PauseUI.h"
#include "screens/PlayUI.h"
#include "screens/QDT.h"

namespace {

TEST(HudInMissionTest, TheOverlayOfMapOneRegistersAndItsButtonsWork) {
    RunnerOptions options;
    options.headless = true;
    options.scene = "map1";
    options.mode = 8;  // LevelMode
    options.level = 1;
    options.memoryStore = true;
    RunnerCore core(options);
    RunOutcome outcome;
    ASSERT_TRUE(core.Boot(outcome)) << outcome.message;
    for (int i = 0; i < 120; ++i) ASSERT_TRUE(core.Step(1.0 / 60.0, outcome)) << outcome.message;
    ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "map1");

    PlayUI* hud = PlayUI::playUIScript.Get();
    ASSERT_TRUE(hud && QDT::qdt && OverUI::overUIScript && PauseUI::pauseUIScript);
    EXPECT_TRUE(hud->shown);
    ASSERT_TRUE(hud->cameraFovS);
    EXPECT_EQ(hud->cameraFovS->name, "ZoomSlider");
    const eng::UISlider* zoom = hud->cameraFovS->GetComponent<eng::UISlider>();
    ASSERT_TRUE(zoom);
    EXPECT_EQ(zoom->changeMethod, "DoCameraFovS");
    EXPECT_EQ(zoom->changeTarget.Get(), hud->gameObject());

    PropR& decoys = *GameR::propManager->getDecoy();
    decoys.setCount(2, false);
    const eng::GameObject* player = PlayerRManager::GetPlayer()->playerController.Get();
    ASSERT_TRUE(player) << "the live player registers the object the decoy is thrown from";
    BtnClick::OnClick("Decoy");
    core.Step(1.0 / 60.0, outcome);
    EXPECT_EQ(decoys.getCount(), 1);
    EXPECT_TRUE(eng::GameObject::FindWithTag("Egg"));

    BtnClick::OnClick("Pause");
    EXPECT_EQ(GameR::gameState(), GameState::PAUSE);
    for (int i = 0; i < 30; ++i) core.Step(1.0 / 60.0, outcome);
    BtnClick::OnClick("Resume");
    EXPECT_EQ(GameR::gameState(), GameState::GAMEPLAY);
    EXPECT_TRUE(hud->shown);

    // The countdown reads the level mission's own clock, paused time left out: with half a second
    // of the limit left, the mission ends as lost by time.
    ASSERT_GT(LevelModeManager::timeLimit, 0.0f);
    LevelModeManager::playTime = eng::Time::time() - LevelModeManager::timeLimit + 0.5f;
    for (int i = 0; i < 150 && GameR::gameState() == GameState::GAMEPLAY; ++i) core.Step(1.0 / 60.0, outcome);
    EXPECT_EQ(GameR::gameState(), GameState::QGAMEOVER);
    EXPECT_EQ(OverUI::lastReason, 1);
    EXPECT_FALSE(GameR::gameManager->bWin);

    core.Finish(outcome);
    EXPECT_EQ(core.errorLines(), 0);
}

}  // namespace
