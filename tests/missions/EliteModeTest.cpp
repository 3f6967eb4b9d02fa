// The elite mission: mixed waves of zombies and elite gangsters that grow with the wave number, the
// elite numbers and the zombies' looks, a check that reads both kinds through one interface, hands
// out roles only after a kill, and never ends the mission by kills.

#include <gtest/gtest.h>

#include "WaveTestSupport.h"
#include "missions/EliteQModeManager.h"
#include "missions/Terrorist.h"
#include "missions/ZombieQ.h"

namespace {

using wavetest::WaveWorld;

class EliteModeTest : public WaveWorld {
protected:
    void SetUp() override {
        WaveWorld::SetUp();
        GameR::modeManager->curMode = GameMode::EliteMode;
        Points(8);
        data->Write("templates/fixture/Zombie2.json",
                    wavetest::EnemyTemplate("Zombie2", "Zombie", "ZombieQ"));
        manager = AddManager<EliteQModeManager>();
        manager->gangsterAK47 = {Template("Terrorist")};
        manager->gangsterM4 = {Template("Terrorist")};
        manager->zombies = {Template("ZombieQ"), Template("Zombie2")};
    }
    void Kill(IRoleStateHolder* enemy) {
        ++EliteQModeManager::killedCount;
        enemy->ChangeRoleState(RoleState::Die);
        manager->CheckQAndC();
    }
    void KillWave() {
        for (IRoleStateHolder* enemy : Alive(manager->gzList)) Kill(enemy);
    }
    std::vector<IRoleStateHolder*> Wave() const { return Alive(manager->gzList); }

    EliteQModeManager* manager = nullptr;
};

TEST_F(EliteModeTest, WavesGrowWithTheWaveNumber) {
    const struct {
        uint32_t draws;
        std::vector<size_t> sizes;  // waves 1 to 4
        bool zombies;               // the top draws field zombies, the bottom ones gangsters
    } cases[] = {{kTop, {4, 5, 6, 6}, true}, {kBottom, {2, 2, 2, 2}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draws);
        AllDraws(c.draws);
        manager->CreateQGAndZ();
        for (size_t wave = 0; wave < c.sizes.size(); ++wave) {
            EXPECT_EQ(manager->curWave, static_cast<int>(wave) + 1);
            const std::vector<IRoleStateHolder*> enemies = Wave();
            ASSERT_EQ(enemies.size(), c.sizes[wave]) << "wave " << wave + 1;
            EXPECT_EQ(manager->gzCountOneWave, static_cast<int>(c.sizes[wave]));
            for (IRoleStateHolder* enemy : enemies)
                EXPECT_EQ(dynamic_cast<ZombieQ*>(enemy) != nullptr, c.zombies);
            KillWave();
            Seconds(3.1f);
        }
        EXPECT_FALSE(Over());
    }
}

TEST_F(EliteModeTest, GangstersTakeTheEliteNumbersAndZombiesTheLookOfTheirTemplate) {
    AllDraws(kBottom);  // a wave of 2 gangsters with the AK47
    manager->CreateQGAndZ();
    for (IRoleStateHolder* enemy : Wave()) {
        const auto* gangster = dynamic_cast<Terrorist*>(enemy);
        ASSERT_NE(gangster, nullptr);
        EXPECT_EQ(gangster->gtType, GType::GTAK47);
        EXPECT_FLOAT_EQ(gangster->attackforce, 7.0f * (1.0f + 0.1f + 0.2f));  // 2 enemies, wave 1
        EXPECT_FLOAT_EQ(gangster->blood, 100.0f);
        EXPECT_FLOAT_EQ(gangster->defense, 1.0f);
        EXPECT_FLOAT_EQ(gangster->attackTimeInterval, 0.1173333f);
        EXPECT_FLOAT_EQ(gangster->hitPlayRandom, 0.2f);
    }
    KillWave();
    AllDraws(kTop);  // the next wave: zombies of the last template
    Seconds(3.1f);
    ASSERT_FALSE(Wave().empty());
    for (IRoleStateHolder* enemy : Wave()) {
        const auto* zombie = dynamic_cast<ZombieQ*>(enemy);
        ASSERT_NE(zombie, nullptr);
        EXPECT_EQ(zombie->zType, 1);
        EXPECT_EQ(zombie->gameObject()->name, "Zombie2");
    }
}

TEST_F(EliteModeTest, OnlyTheFirstWaveIsCheckedAsItSpawnsLaterOnesAtTheirFirstKill) {
    AllDraws(kTop);  // waves of all zombies, quotas one, one and one
    manager->CreateQGAndZ();
    std::vector<IRoleStateHolder*> wave = Wave();
    EXPECT_EQ(CountIn(wave, RoleState::FindingPlayer), 1);
    EXPECT_EQ(CountIn(wave, RoleState::RandomWalk), 1);
    EXPECT_EQ(CountIn(wave, RoleState::Hide), 1);
    KillWave();
    Seconds(3.1f);
    wave = Wave();
    ASSERT_EQ(wave.size(), 5u);
    EXPECT_EQ(CountIn(wave, RoleState::Idle), 5);  // no roles yet
    Kill(wave[0]);
    wave = Wave();
    EXPECT_EQ(CountIn(wave, RoleState::FindingPlayer), 1);
    EXPECT_EQ(CountIn(wave, RoleState::RandomWalk), 1);
    EXPECT_EQ(CountIn(wave, RoleState::Hide), 1);
    EXPECT_EQ(CountIn(wave, RoleState::Idle), 1);
}

TEST_F(EliteModeTest, TheCheckReadsAndSetsTheRolesOfGangstersAndZombiesAlike) {
    using S = RoleState;
    const struct {
        const char* what;
        S gangster, zombie;
        S gangsterAfter, zombieAfter;
    } cases[] = {
        {"fresh", S::Idle, S::Idle, S::FindingPlayer, S::RandomWalk},
        // A fighter is not counted as finding the player, and is passed over.
        {"a fighter", S::Fighting, S::Idle, S::Fighting, S::FindingPlayer},
        // One finding the player fills the quota, and the first gangster the roaming quota reaches roams.
        {"a finder", S::FindingPlayer, S::Idle, S::RandomWalk, S::Idle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* gangster = eng::Instantiate(Template("Terrorist"))->GetComponent<Terrorist>();
        auto* zombie = eng::Instantiate(Template("ZombieQ"))->GetComponent<ZombieQ>();
        gangster->roleState = c.gangster;
        zombie->roleState = c.zombie;
        manager->gzList = {gangster->transform(), zombie->transform()};
        manager->fightingGZCount = 1;
        manager->randomWalkGZCount = 1;
        manager->hideGZCount = 0;
        manager->CheckQAndC();
        EXPECT_EQ(gangster->roleState, c.gangsterAfter);
        EXPECT_EQ(zombie->roleState, c.zombieAfter);
    }
}

TEST_F(EliteModeTest, KillsNeverEndTheMissionUnlessTheyReachItsEnemyCount) {
    AllDraws(kBottom);
    manager->CreateQGAndZ();
    EXPECT_EQ(EliteQModeManager::gzCount, 10'000'000);
    EliteQModeManager::killedCount = 9'999'990;
    KillWave();
    EXPECT_FALSE(Over());
    EXPECT_TRUE(manager->IsInvoking("CreateQGZ"));
    Seconds(3.1f);
    EXPECT_EQ(manager->curWave, 2);
    // Were the count ever reached, the last kill would win, once, through the one ending path.
    EliteQModeManager::gzCount = EliteQModeManager::killedCount + 2;
    KillWave();
    EXPECT_TRUE(Won());
    EXPECT_FALSE(manager->IsInvoking("CreateQGZ"));
}

}  // namespace
