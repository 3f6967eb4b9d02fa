// The zombie mission's manager in a small world with the game's zombie templates: the level's zombie
// count, the crystal's health, the waves of 3 to 5, the next wave 3 s after a wave dies, the win once,
// and the crystal's loss.

#include <string>
#include <vector>

#include "core/GameManagerR.h"
#include "missions/NumericalZombieModeManager.h"
#include "missions/TargetCamera.h"
#include "missions/ZombieQ.h"
#include "missions/ZombieQModeManager.h"
#include "screens/OverUI.h"
#include "tests/missions/ZombieTestWorld.h"

namespace {

// Drives the zombie mission's manager frame by frame and checks the static counters, the game
// manager's end flags and the last reported end reason. A test starts a mission with
// CreateQZombies, finds the spawned zombies by tag, then kills them by message or lowers the
// crystal's health and lets time run. The counters are static, so values left by one mission can
// reach the next. The tests write -1 into OverUI::lastReason as a marker: if it is still there
// later, no further end was reported.
class ZombieModeTest : public zombietest::ModeWorld {
protected:
    void SetUp() override {
        ModeWorld::SetUp();
        Frame();
    }

    // Bodies are left out by their state, so a zombie killed a moment ago is not counted even
    // while its object exists. The pointers are raw: once frames have run, a list from before a
    // kill may hold destroyed zombies, and just those known to stand may be used.
    std::vector<ZombieQ*> Living() const {
        std::vector<ZombieQ*> out;
        for (eng::GameObject* o : eng::GameObject::FindGameObjectsWithTag("Zombie"))
            if (ZombieQ* z = o->GetComponent<ZombieQ>(); z && z->roleState != RoleState::Die)
                out.push_back(z);
        return out;
    }
    // With 1 health left, one body hit is enough at the defense of 1 that the waves have. The
    // message is handled within the call, so the kill count can be read with no frame between.
    static void KillAll(const std::vector<ZombieQ*>& zombies) {
        for (ZombieQ* z : zombies) {
            z->blood = 1.0f;
            z->gameObject()->SendMessage("ApplyDamage", false);
        }
    }
};

// The crystal rows fit 100 + 42 per player level: level 2 gives 100 + 2 × 42 = 184. Levels 3 and 5
// share 226, so the gain is capped. The zombie rows fit 4 plus 3 for every three full levels
// passed: level 5 gives 4 + 3 = 7 and level 19 gives 4 + 3 × 6 = 22, but level 20 drops back to 4.
TEST_F(ZombieModeTest, TheLevelSetsTheZombieCountAndThePlayersLevelTheCrystal) {
    const struct {
        int level, playerLevel;
        int zombies;
        float crystal;
    } cases[] = {
        {1, 0, 4, 100.0f}, {4, 1, 7, 142.0f},   {5, 3, 7, 226.0f},
        {3, 5, 4, 226.0f}, {19, 0, 22, 100.0f}, {20, 2, 4, 184.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", player level " << c.playerLevel);
        ZombieQModeManager::curSelectLevel = c.level;
        PlayerRManager::GetPlayer()->level = c.playerLevel;
        // Leftovers that are not zero, so that the checks for 0 below prove a reset by the mission
        // start.
        PlayerRManager::GetPlayer()->shootCount = 9;
        ZombieQModeManager::killedCount = ZombieQModeManager::headshots = 5;
        manager->CreateQZombies();
        EXPECT_EQ(ZombieQModeManager::zombiesCount, c.zombies);
        EXPECT_EQ(ZombieQModeManager::bossCount + ZombieQModeManager::mediumBossCount, 0);
        EXPECT_NEAR(ZombieQModeManager::crystalBlood, c.crystal, 1e-3f);
        EXPECT_FLOAT_EQ(ZombieQModeManager::fullCrystalBlood, ZombieQModeManager::crystalBlood);
        EXPECT_EQ(ZombieQModeManager::killedCount, 0);
        EXPECT_EQ(ZombieQModeManager::headshots, 0);
        EXPECT_EQ(PlayerRManager::GetPlayer()->shootCount, 0);
        EXPECT_EQ(ZombieQModeManager::curWave, 1);
        Frame();
    }
}

TEST_F(ZombieModeTest, WavesComeUntilTheLevelsZombiesAreKilledAndTheWinComesOnce) {
    ZombieQModeManager::curSelectLevel = 1;  // 4 zombies
    Draws(0);                                // a wave of 3, the first template, the first point
    manager->CreateQZombies();
    eng::Random::SetSource({});
    Frame();
    std::vector<ZombieQ*> wave = Living();
    ASSERT_EQ(wave.size(), 3u);
    const float hp = NumericalZombieModeManager::getHp(1, ZMB::Zombie);
    for (ZombieQ* z : wave) {
        EXPECT_EQ(z->roleState, RoleState::FindingPlayer);
        EXPECT_FLOAT_EQ(z->blood, hp);
        EXPECT_FLOAT_EQ(z->fullBlood, hp);
        EXPECT_FLOAT_EQ(z->defense, 1.0f);
        EXPECT_FLOAT_EQ(z->attackTimeInterval, 1.0f);
        EXPECT_FLOAT_EQ(z->attackforce, NumericalZombieModeManager::getAtk(1, ZMB::Zombie));
        EXPECT_FLOAT_EQ(z->hitPlayRandom, 1.0f);
        EXPECT_EQ(z->roarTime, (std::vector<float>{7.0f, 15.0f}));
        EXPECT_EQ(z->zType, ZType::Zombie1);
        EXPECT_NEAR(z->transform()->position().x, 10.0f, 0.5f);  // waves share points
    }
    // Two of three die and 4 s pass, longer than the 3 s gap, so a countdown begun by the first
    // death would show as wave 2.
    KillAll({wave[0], wave[1]});
    Frames(4.0f);
    EXPECT_EQ(ZombieQModeManager::curWave, 1) << "a zombie still stands";
    KillAll({wave[2]});
    EXPECT_EQ(ZombieQModeManager::killedCount, 3);
    // The two waits bracket the gap: nothing at 2.9 s, the new wave by 3.1 s.
    Frames(2.9f);
    EXPECT_EQ(ZombieQModeManager::curWave, 1);
    Frames(0.2f);
    EXPECT_EQ(ZombieQModeManager::curWave, 2);  // 3 s after the last one died
    Frame();
    std::vector<ZombieQ*> last = Living();
    // A wave is 3 to 5 zombies, but 4 - 3 = 1 is all the level has left.
    ASSERT_EQ(last.size(), 1u) << "the last wave is cut to the zombies left";
    EXPECT_FALSE(GameR::gameManager->bGameOver);

    KillAll(last);
    EXPECT_TRUE(GameR::gameManager->bGameOver);
    EXPECT_TRUE(GameR::gameManager->bWin);
    EXPECT_EQ(OverUI::lastReason, 0);
    OverUI::lastReason = -1;
    manager->CheckQZombies();  // a later check changes nothing
    // Longer than the gap between waves, so a third wave would have come by now.
    Frames(4.0f);
    EXPECT_EQ(OverUI::lastReason, -1);
    EXPECT_EQ(ZombieQModeManager::curWave, 2);
    EXPECT_TRUE(GameR::gameManager->bWin);
}

TEST_F(ZombieModeTest, BadContentSpawnsNobodyAndSaysWhy) {
    manager->zombies1 = {eng::LoadTemplate("templates/Decoy.json")};  // no ZombieQ on it
    manager->CreateQZombies();
    Frame();
    EXPECT_TRUE(Living().empty());
    EXPECT_TRUE(log.Contains("has no ZombieQ")) << log.All();
    EXPECT_TRUE(eng::GameObject::FindGameObjectsWithTag("Egg").empty()) << "the stray object is removed";

    manager->zombies1.clear();
    manager->CreateQZombies();
    EXPECT_TRUE(log.Contains("no zombie templates")) << log.All();

    // A good template again, so that the missing points are the one thing left to stop the spawn.
    manager->zombies1 = {eng::LoadTemplate("templates/zombies/Zombie1.json")};
    eng::Destroy(eng::GameObject::FindWithTag("GenerateGangstersPoints"));
    Frame();
    manager->CreateQZombies();
    Frame();
    EXPECT_TRUE(Living().empty());
    EXPECT_TRUE(log.Contains("the map has no free points")) << log.All();
}

TEST_F(ZombieModeTest, TheCrystalBelowZeroLosesTheMissionOnceAsTimeUp) {
    manager->CreateQZombies();
    Frame();
    // Has to follow CreateQZombies, which fills the crystal up again.
    ZombieQModeManager::crystalBlood = 50.0f;
    Frame();
    EXPECT_FLOAT_EQ(TargetCamera::sliderValue, 0.5f);
    ZombieQModeManager::crystalBlood = 0.0f;  // empty but not below 0: it stands
    Frame();
    EXPECT_FALSE(GameR::gameManager->bGameOver);

    // A crystal attacker deals its attack to the crystal.
    ZombieQ* attacker = Living().at(0);
    // Takes the health from 0 to -0.5, just past the limit, which the next frame notices.
    attacker->attackforce = 0.5f;
    attacker->ApplyDamageCrystal();
    Frame();
    EXPECT_TRUE(GameR::gameManager->bGameOver);
    EXPECT_FALSE(GameR::gameManager->bWin);
    EXPECT_EQ(OverUI::lastReason, TargetCamera::kCrystalLostReason);
    EXPECT_FLOAT_EQ(PlayerHealth(), 0.0f);
    EXPECT_FALSE(watcher->bLive);
    OverUI::lastReason = -1;
    Frames(1.0f);
    EXPECT_EQ(OverUI::lastReason, -1);
}

TEST_F(ZombieModeTest, ALostCrystalNeitherEndsAnotherModeNorAMissionAlreadyOver) {
    ZombieQModeManager::crystalBlood = -5.0f;  // left over from an earlier zombie mission
    GameR::modeManager->curMode = GameMode::LevelMode;
    Frames(0.5f);
    EXPECT_FALSE(GameR::gameManager->bGameOver);
    EXPECT_TRUE(watcher->bLive);

    GameR::modeManager->curMode = GameMode::ZombieMode;
    // The mode change and the win must both come before the next frame: with the health still at
    // -5, a frame of a running zombie mission would end it as lost.
    GameR::gameManager->EndMission(true, 0);  // won a moment before
    OverUI::lastReason = -1;
    Frame();
    EXPECT_TRUE(GameR::gameManager->bWin);
    EXPECT_EQ(OverUI::lastReason, -1);
    EXPECT_FLOAT_EQ(PlayerHealth(), 100.0f);
}

}  // namespace
