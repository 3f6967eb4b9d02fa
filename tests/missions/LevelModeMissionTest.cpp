// A level mission on map1 through the headless runner, on the real content: the gangsters of level 1
// spawn at the map's free points, move, die by the player's hits with their own death handler, and
// the last death wins the mission once; or the HUD's countdown runs out and loses it with "TIME UP".

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/runner/RunnerCore.h"
#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "missions/IRoleStateHolder.h"
#include "missions/LevelModeManager.h"
#include "player/PlayerRManager.h"
#include "screens/OverUI.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

bool LevelTemplatesExist() {
    for (const char* gun : {"AK47", "M4"})
        if (!std::filesystem::exists(std::filesystem::path(GAME_DATA_DIR) / "templates/terrorists" /
                                     (std::string("TerroristForLevel_") + gun + ".json")))
            return false;
    return true;
}

std::vector<IRoleStateHolder*> Living() {
    std::vector<IRoleStateHolder*> alive;
    if (LevelModeManager* m = LevelModeManager::levelModeManager.Get())
        for (const auto& entry : m->gangstersList)
            if (const eng::Transform* t = entry.Get())
                if (IRoleStateHolder* g = IRoleStateHolder::Of(t->gameObject()); g && !g->IsDead())
                    alive.push_back(g);
    return alive;
}

RunnerOptions LevelOne() {
    RunnerOptions options;
    options.headless = true;
    options.scene = "map1";
    options.mode = GameMode::LevelMode;
    options.level = 1;
    options.memoryStore = true;
    return options;
}

/// Boots the runner and steps until the mission's first wave is out.
void StartMission(RunnerCore& core, RunOutcome& outcome) {
    ASSERT_TRUE(core.Boot(outcome)) << outcome.message;
    for (int i = 0; i < 600 && LevelModeManager::curWave == 0; ++i) ASSERT_TRUE(core.Step(kFrame, outcome));
    ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "map1");
    ASSERT_EQ(LevelModeManager::curWave, 1);
}

TEST(LevelModeMissionTest, ALevelOneMissionOnMapOneSpawnsItsGangstersAndIsWonByKillingThem) {
    if (!LevelTemplatesExist()) GTEST_SKIP() << "the level's gangster templates are not generated yet";
    const RunnerOptions options = LevelOne();
    RunnerCore core(options);
    RunOutcome outcome;
    StartMission(core, outcome);
    if (HasFatalFailure()) return;
    EXPECT_EQ(LevelModeManager::gangstersCount, 3);
    EXPECT_FLOAT_EQ(LevelModeManager::timeLimit, 180.0f);

    std::vector<IRoleStateHolder*> gangsters = Living();
    ASSERT_EQ(gangsters.size(), 3u);
    std::vector<glm::vec3> start;
    for (IRoleStateHolder* g : gangsters)
        start.push_back(dynamic_cast<eng::Component*>(g)->transform()->position());
    for (int i = 0; i < 120; ++i) ASSERT_TRUE(core.Step(kFrame, outcome));
    int moved = 0;
    for (size_t i = 0; i < gangsters.size(); ++i)
        if (glm::length(dynamic_cast<eng::Component*>(gangsters[i])->transform()->position() - start[i]) >
            0.2f)
            ++moved;
    EXPECT_GE(moved, 1);  // the roamer at least walks off

    const int coinsBefore = PlayerRManager::player->getCoins();
    // The player's head shots, as the weapon sends them, until every gangster is down.
    for (int shots = 0; shots < 100 && !Living().empty(); ++shots) {
        dynamic_cast<eng::Component*>(Living().front())->gameObject()->SendMessage("ApplyDamage", true);
        ASSERT_TRUE(core.Step(kFrame, outcome));
    }
    EXPECT_TRUE(Living().empty());
    EXPECT_EQ(LevelModeManager::killedCount, 3);
    ASSERT_TRUE(GameR::gameManager);
    EXPECT_TRUE(GameR::gameManager->bGameOver);
    EXPECT_TRUE(GameR::gameManager->bWin);
    EXPECT_EQ(OverUI::lastReason, 0);
    for (int i = 0; i < 240; ++i) core.Step(kFrame, outcome);
    EXPECT_EQ(LevelModeManager::curWave, 1);  // no wave after the last
    // The result screen opened once: the reward paid once and the next level selected once.
    EXPECT_GT(GameManagerR::rewardCoins, 0);
    EXPECT_EQ(PlayerRManager::player->getCoins(), coinsBefore + GameManagerR::rewardCoins);
    EXPECT_EQ(LevelModeManager::curSelectLevel, 2);
    core.Finish(outcome);
    EXPECT_EQ(core.errorLines(), 0);
    eng::Engine::Reset();
}

TEST(LevelModeMissionTest, TheCountdownEndsALevelOneMissionWithTimeUpAndALaterKillWinsNothing) {
    if (!LevelTemplatesExist()) GTEST_SKIP() << "the level's gangster templates are not generated yet";
    const RunnerOptions options = LevelOne();
    RunnerCore core(options);
    RunOutcome outcome;
    StartMission(core, outcome);
    if (HasFatalFailure()) return;
    // The player stands and survives; nobody kills a gangster.
    constexpr double kStep = 0.1;
    for (int i = 0; i < 2000 && !GameR::gameManager->bGameOver; ++i) {
        PlayerRManager::player->blood = 100.0f;
        ASSERT_TRUE(core.Step(kStep, outcome));
    }
    ASSERT_TRUE(GameR::gameManager->bGameOver);
    EXPECT_FALSE(GameR::gameManager->bWin);
    EXPECT_EQ(OverUI::lastReason, 1);
    EXPECT_NEAR(eng::Time::time() - LevelModeManager::playTime, 180.0f, 1.5f);
    EXPECT_EQ(LevelModeManager::killedCount, 0);

    // Killing the survivors afterwards changes nothing.
    for (int shots = 0; shots < 100 && !Living().empty(); ++shots) {
        dynamic_cast<eng::Component*>(Living().front())->gameObject()->SendMessage("ApplyDamage", true);
        ASSERT_TRUE(core.Step(kFrame, outcome));
    }
    EXPECT_FALSE(GameR::gameManager->bWin);
    EXPECT_EQ(OverUI::lastReason, 1);
    core.Finish(outcome);
    EXPECT_EQ(core.errorLines(), 0);
    eng::Engine::Reset();
}

}  // namespace
