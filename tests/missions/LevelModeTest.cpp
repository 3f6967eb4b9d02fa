// The level mission: its level table and time limit, the check as a routine on the dying gangster,
// the win once, and the countdown's loss that no later kill turns into a win.

#include <gtest/gtest.h>

#include "WaveTestSupport.h"
#include "missions/LevelModeManager.h"
#include "missions/Terrorist2.h"

namespace {

using wavetest::WaveWorld;

class LevelModeTest : public WaveWorld {
protected:
    void SetUp() override {
        WaveWorld::SetUp();
        GameR::modeManager->curMode = GameMode::LevelMode;
        Points(6);
        manager = AddManager<LevelModeManager>();
        manager->gangsterAK47 = {Template("Terrorist2")};
        manager->gangsterM4 = {Template("Terrorist2")};
    }

    /// A gangster's death as the level's gangsters report it: the check is a routine on the body.
    void Kill(IRoleStateHolder* gangster) {
        ++LevelModeManager::killedCount;
        auto* body = dynamic_cast<Terrorist2*>(gangster);
        body->gameObject()->tag = "GangstersDeath";
        gangster->ChangeRoleState(RoleState::Die);
        body->StartCoroutine(manager->CheckQGangsters());
    }
    void KillWave() {
        for (IRoleStateHolder* gangster : Alive(manager->gangstersList)) Kill(gangster);
    }

    LevelModeManager* manager = nullptr;
};

TEST_F(LevelModeTest, TheLevelSetsTheGangstersAndTheirTimeLimit) {
    const struct {
        int level, gangsters;
        float seconds;
        int bombs;
    } cases[] = {
        {1, 3, 180.0f, 1}, {2, 4, 240.0f, 2}, {9, 10, 600.0f, 1}, {10, 3, 180.0f, 2}, {18, 10, 600.0f, 2}};
    AllDraws(kTop);  // waves of 5
    Seconds(1.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        LevelModeManager::curSelectLevel = c.level;
        LevelModeManager::killedCount = 4;
        LevelModeManager::curWave = 7;
        manager->CreateQGangsters();
        EXPECT_EQ(LevelModeManager::gangstersCount, c.gangsters);
        EXPECT_FLOAT_EQ(LevelModeManager::timeLimit, c.seconds);
        EXPECT_EQ(LevelModeManager::needBreakBombCount, c.bombs);
        EXPECT_EQ(LevelModeManager::killedCount, 0);
        EXPECT_EQ(LevelModeManager::curWave, 1);
        EXPECT_FLOAT_EQ(LevelModeManager::playTime, eng::Time::time());
        const std::vector<IRoleStateHolder*> wave = Alive(manager->gangstersList);
        EXPECT_EQ(static_cast<int>(wave.size()), std::min(c.gangsters, 5));
        // The first check ran as the wave spawned and handed out the roles.
        EXPECT_EQ(CountIn(wave, RoleState::Fighting), 1);
        EXPECT_EQ(CountIn(wave, RoleState::RandomWalk), 1);
        EXPECT_EQ(CountIn(wave, RoleState::Hide), 1);
    }
}

TEST_F(LevelModeTest, ALevelIsWonOnceWhenItsLastGangsterDies) {
    LevelModeManager::curSelectLevel = 2;  // 4 gangsters
    AllDraws(kBottom);                     // waves of 2
    manager->CreateQGangsters();
    KillWave();
    EXPECT_FALSE(Over());
    Seconds(3.1f);
    ASSERT_EQ(LevelModeManager::curWave, 2);
    const std::vector<IRoleStateHolder*> last = Alive(manager->gangstersList);
    ASSERT_EQ(last.size(), 2u);
    Kill(last[0]);
    EXPECT_FALSE(Over());
    Kill(last[1]);
    EXPECT_TRUE(Won());
    EXPECT_EQ(OverUI::lastReason, 0);
    EXPECT_FALSE(manager->IsInvoking("CreateQG"));  // no wave after the last
    // A further check (another report of the same death) wins nothing more.
    manager->StartCoroutine(manager->CheckQGangsters());
    Seconds(4.0f);
    EXPECT_EQ(Count("LevelModeManager: mission won"), 1);
    EXPECT_EQ(LevelModeManager::killedCount, 4);
}

TEST_F(LevelModeTest, TimeUpIsALossThatNoLaterKillOrWaveTurnsIntoAWin) {
    LevelModeManager::curSelectLevel = 2;
    AllDraws(kBottom);
    manager->CreateQGangsters();
    KillWave();                                // the next wave is pending ...
    GameR::gameManager->EndMission(false, 1);  // ... when the countdown reaches 0
    Seconds(3.1f);
    EXPECT_EQ(LevelModeManager::curWave, 2);  // the pending wave still spawns behind the result screen
    KillWave();
    EXPECT_TRUE(Over());
    EXPECT_FALSE(GameR::gameManager->bWin);
    EXPECT_EQ(OverUI::lastReason, 1);
    EXPECT_EQ(Count("LevelModeManager: mission won"), 0);
}

}  // namespace
