// The competitive mission: the chosen number of gangsters and AI level, waves until they have all
// died, and the sniper and knife missions that reach this manager but field nobody.

#include <gtest/gtest.h>

#include "WaveTestSupport.h"
#include "missions/BreakBombModeManager.h"
#include "missions/GangsterQModeManager.h"
#include "missions/HostageRescueModeManager.h"
#include "missions/Terrorist2.h"

namespace {

using wavetest::WaveWorld;

// Plays the competitive mission on fixture enemies: a test sets the static eCount and ai, calls
// CreateQGangsters, and then alternates KillWave with a wait of 3.1 seconds that brings the next
// wave. The settings must be in place before CreateQGangsters, which fields the first wave at
// once. Kills are counted in the static killedCount, and the check after each kill decides between
// a further wave and the win.
class CompetitiveModeTest : public WaveWorld {
protected:
    void SetUp() override {
        WaveWorld::SetUp();
        GameR::modeManager->curMode = GameMode::CompetitiveMode;
        Points(6);
        manager = AddManager<GangsterQModeManager>();
        // Both weapon lists hold the same template, so a wave has the same kind of enemy whichever
        // weapon is drawn.
        manager->gangsterAK47 = {Template("Terrorist2")};
        manager->gangsterM4 = {Template("Terrorist2")};
    }
    // Stands in for the death handler, in its order: count the kill, set the state to Die, then
    // run the check. The check comes after each kill and not once per wave, so the mission's last
    // kill is the one that wins.
    void KillWave() {
        for (IRoleStateHolder* gangster : Alive(manager->gangstersList)) {
            ++GangsterQModeManager::killedCount;
            gangster->ChangeRoleState(RoleState::Die);
            manager->CheckQGangsters();
        }
    }

    GangsterQModeManager* manager = nullptr;
};

TEST_F(CompetitiveModeTest, TheStoreSettingsKeepAtLeastTwoGangstersAndTakeTheAiLevelFromTheSlider) {
    EXPECT_EQ(GangsterQModeManager::eCount, 2);
    // At the floor of two the call changes nothing; from three it goes back to two.
    GangsterQModeManager::ReduceECount();
    EXPECT_EQ(GangsterQModeManager::eCount, 2);
    GangsterQModeManager::AddECount();
    EXPECT_EQ(GangsterQModeManager::eCount, 3);
    GangsterQModeManager::ReduceECount();
    EXPECT_EQ(GangsterQModeManager::eCount, 2);
    for (int i = 0; i < 40; ++i) GangsterQModeManager::AddECount();
    EXPECT_EQ(GangsterQModeManager::eCount, 42);  // no upper bound

    // The slider value is scaled by 100 and cut, not rounded: 0.019 gives 1.9 and so level 1.
    const struct {
        float slider;
        int ai;
    } cases[] = {{0.0f, 0}, {0.019f, 1}, {0.5f, 50}, {1.0f, 100}};
    for (const auto& c : cases) {
        GangsterQModeManager::SetAi(c.slider);
        EXPECT_EQ(GangsterQModeManager::ai, c.ai) << c.slider;
    }
}

TEST_F(CompetitiveModeTest, TheDefaultMissionIsOneWaveOfTwoAndItsLastKillWinsOnce) {
    // Both flags are raised as if left over from other missions, to show that CreateQGangsters
    // clears them.
    BreakBombModeManager::breakingBomb = true;
    HostageRescueModeManager::rescueingHostag = true;
    AllDraws(kTop);  // a drawn wave size of 5
    manager->CreateQGangsters();
    EXPECT_FALSE(BreakBombModeManager::breakingBomb);
    EXPECT_FALSE(HostageRescueModeManager::rescueingHostag);
    EXPECT_EQ(GangsterQModeManager::gangstersCount, 2);
    EXPECT_EQ(Alive(manager->gangstersList).size(), 2u);  // capped by the gangsters of the mission
    KillWave();
    EXPECT_TRUE(Won());
    EXPECT_FALSE(manager->IsInvoking("CreateQG"));
    // A further check after the win must not log a second one.
    manager->CheckQGangsters();
    EXPECT_EQ(Count("GangsterQModeManager: mission won"), 1);
}

TEST_F(CompetitiveModeTest, TwelveGangstersComeInWavesUntilTwelveHaveDied) {
    GangsterQModeManager::eCount = 12;
    // A fixed seed makes the drawn wave sizes the same in each run.
    eng::Random::InitState(7);
    manager->CreateQGangsters();
    int waves = 1;
    // The bound of 20 ends the loop if the mission never does; with at least one gangster a wave,
    // twelve need twelve waves at most.
    while (!Over() && waves < 20) {
        const size_t size = Alive(manager->gangstersList).size();
        EXPECT_GE(size, 1u);
        EXPECT_LE(size, 5u);
        KillWave();
        // Leaving before the wait keeps waves equal to curWave, as no wave follows the last kill.
        if (Over()) break;
        Seconds(3.1f);
        ++waves;
    }
    EXPECT_TRUE(Won());
    EXPECT_EQ(GangsterQModeManager::killedCount, 12);
    EXPECT_EQ(GangsterQModeManager::curWave, waves);
    // Two full waves make only 10 of the 12, so a third is needed.
    EXPECT_GE(waves, 3);  // at most 5 a wave
    EXPECT_EQ(Count("GangsterQModeManager: mission won"), 1);
}

TEST_F(CompetitiveModeTest, AtTheTopAiLevelAWholeWaveMayFightAndAimsBetter) {
    GangsterQModeManager::SetAi(1.0f);
    GangsterQModeManager::eCount = 5;
    GameR::gameManager->ydcount = 5;  // from the fifth mission on the AI level sharpens the aim
    AllDraws(kTop);
    manager->CreateQGangsters();
    const std::vector<IRoleStateHolder*> wave = Alive(manager->gangstersList);
    ASSERT_EQ(wave.size(), 5u);
    // At level 100 the fighting quota equals the wave size, so nobody is left for another role.
    EXPECT_EQ(manager->fightingGCount, 5);
    EXPECT_EQ(CountIn(wave, RoleState::Fighting), 5);
    for (IRoleStateHolder* enemy : wave) {
        const auto* gangster = dynamic_cast<Terrorist2*>(enemy);
        EXPECT_FLOAT_EQ(gangster->roleAi, 100.0f);
        // The level adds 0.006 a point to a base of 0.15, which gives 0.75 here.
        EXPECT_FLOAT_EQ(gangster->hitPlayRandom, 0.15f + 0.006f * 100.0f);
    }
}

TEST_F(CompetitiveModeTest, SniperAndKnifeMissionsFieldNobodyAndWaveOnWithoutAnEnd) {
    for (const int mode : {GameMode::SniperMode, GameMode::KnifeMode}) {
        SCOPED_TRACE(mode);
        GameR::modeManager->curMode = mode;
        manager->CreateQGangsters();
        EXPECT_TRUE(manager->gangstersList.empty());
        // On the second pass the wave number is back at 1 from the 3 of the first, so
        // CreateQGangsters restarts the count.
        EXPECT_EQ(GangsterQModeManager::curWave, 1);
        Seconds(3.1f);
        EXPECT_EQ(GangsterQModeManager::curWave, 2);
        Seconds(3.1f);
        EXPECT_EQ(GangsterQModeManager::curWave, 3);
        // The tag search covers the whole scene, so it would also find a gangster that never got
        // into the list.
        EXPECT_EQ(Tagged("Gangsters"), 0);
        EXPECT_FALSE(Over());
    }
}

}  // namespace
