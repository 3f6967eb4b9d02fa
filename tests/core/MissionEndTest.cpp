#include <gtest/gtest.h>

#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "screens/OverUI.h"
#include "tests/core/CoreTestSupport.h"

namespace {

class MissionEndTest : public coretest::CoreTest {};

// Every win and loss goes through EndMission: the first one decides the result, a later one (a
// TIME UP after the last kill, a death after the defuse) neither flips it nor opens the screen again.
TEST_F(MissionEndTest, AMissionEndsOnceAndTheFirstEndingHolds) {
    GameManagerR manager;
    GameR::SetGameState(GameState::GAMEPLAY);

    EXPECT_TRUE(manager.EndMission(true, 0));
    EXPECT_TRUE(manager.bGameOver);
    EXPECT_TRUE(manager.bWin);
    EXPECT_EQ(GameR::tmpgameState, GameState::QGAMEOVER);
    EXPECT_EQ(OverUI::lastReason, 0);

    EXPECT_FALSE(manager.EndMission(false, 1));
    EXPECT_TRUE(manager.bWin);
    EXPECT_EQ(OverUI::lastReason, 0);
}

TEST_F(MissionEndTest, ANewMissionCanEndAgainOnceTheFlagIsCleared) {
    GameManagerR manager;
    ASSERT_TRUE(manager.EndMission(false, 1));
    EXPECT_FALSE(manager.bWin);
    EXPECT_EQ(OverUI::lastReason, 1);
    manager.SetbGameOver(false);
    EXPECT_TRUE(manager.EndMission(true, 0));
    EXPECT_TRUE(manager.bWin);
}

}  // namespace
