// The balance formulas: level tables, enemy numbers per mode and missions played, the player's
// defence and upgrade price, the kill reward, and the numbers a spawned gangster gets.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "app/GameSetup.h"
#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "core/ModeTable.h"
#include "core/PlayerR.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Random.h"
#include "engine/store/KeyValueStore.h"
#include "missions/NumericalBreakBombModeManager.h"
#include "missions/NumericalCompetitiveModeManager.h"
#include "missions/NumericalEliteModeManager.h"
#include "missions/NumericalFactory.h"
#include "missions/NumericalHostageRescueModeManager.h"
#include "missions/NumericalKnifeModeManager.h"
#include "missions/NumericalSniperModeManager.h"
#include "missions/NumericalZombieModeManager.h"
#include "player/PlayerRManager.h"
#include "tests/support/LogCapture.h"

namespace {
using testsupport::LogCapture;

constexpr uint32_t kLowest = 0;            // every draw at the bottom of its range
constexpr uint32_t kHighest = 0xFFFFFFFF;  // every draw at the top (an integer range's last value)

// Runs the formulas without a scene: only the game and mode managers are created, because the
// formulas read the missions played and the current mode from them.
class BalanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Store().Close();
        RegisterGame();
        eng::Engine::Reset();
        eng::Random::InitState(20261229);
        GameR::gameManager = std::make_unique<GameManagerR>();
        GameR::modeManager = std::make_unique<ModeManagerR>();
    }
    void TearDown() override {
        eng::Engine::Reset();  // the random source too
        eng::Store().Close();
    }
    static void Draws(uint32_t bits) {
        // Every draw returns the same bits, so a formula that draws several times has all its
        // draws at the same end of their ranges. The setting lasts until the source is seeded or
        // replaced again.
        eng::Random::SetSource([bits] { return bits; });
    }
    static void SeededDraws() { eng::Random::InitState(7); }
    static void MissionsPlayed(int count) { GameR::gameManager->ydcount = count; }
    static void Mode(int mode) { GameR::modeManager->curMode = mode; }
    /// Calls `draw` many times on the seeded source and expects every value within [low, high].
    template <class F>
    static void ExpectWithin(F draw, float low, float high) {
        // Seeding here ends an earlier Draws, so a test that wants the fixed ends again has to
        // call Draws after this helper.
        SeededDraws();
        for (int i = 0; i < 500; ++i) {
            const float v = static_cast<float>(draw());
            // The first value out of range ends the helper instead of reporting up to 500
            // failures; the calling test itself carries on.
            ASSERT_GE(v, low);
            ASSERT_LE(v, high);
        }
    }
};

TEST_F(BalanceTest, BombAndHostageLevelTables) {
    // The gangster counts repeat every nine levels: 10 is like 1, 17 like 8 and 18 like 9. The
    // bombs follow odd and even levels instead, so level 9 has 1 and level 18 has 2.
    const struct {
        int level, bombGangsters, bombs;
    } bomb[] = {{1, 3, 1}, {2, 4, 2}, {8, 7, 2}, {9, 10, 1}, {10, 3, 2}, {17, 7, 1}, {18, 10, 2}};
    for (const auto& c : bomb) {
        EXPECT_EQ(NumericalBreakBombModeManager::getGangstersCount(c.level), c.bombGangsters) << c.level;
        EXPECT_EQ(NumericalBreakBombModeManager::getNeedBreakBombCount(c.level), c.bombs) << c.level;
    }
    // Here the cycle is eight levels, with 9 like 1 and 16 like 8. The seconds in these rows fit
    // 20 per gangster plus 30 per hostage: level 7 gives 7 × 20 + 1 × 30 = 170.
    const struct {
        int level, gangsters, hostages, seconds;
    } hostage[] = {{1, 1, 1, 50},  {2, 2, 2, 100}, {7, 7, 1, 170},
                   {8, 8, 2, 220}, {9, 1, 1, 50},  {16, 8, 2, 220}};
    for (const auto& c : hostage) {
        EXPECT_EQ(NumericalHostageRescueModeManager::getGangstersCount(c.level), c.gangsters) << c.level;
        EXPECT_EQ(NumericalHostageRescueModeManager::getNeedRescueHostageCount(c.level), c.hostages)
            << c.level;
        EXPECT_EQ(NumericalHostageRescueModeManager::getTimeLimit(c.level), c.seconds) << c.level;
    }
}

TEST_F(BalanceTest, LevelsBelowOneAreReportedAndCountAsLevelOne) {
    for (const int level : {0, -1, -9}) {
        SCOPED_TRACE(level);
        LogCapture log;
        EXPECT_EQ(NumericalBreakBombModeManager::getGangstersCount(level), 3);
        EXPECT_EQ(NumericalHostageRescueModeManager::getGangstersCount(level), 1);
        EXPECT_EQ(NumericalHostageRescueModeManager::getTimeLimit(level), 50);
        // One error for each of the three calls above; the capture is new in every pass, so the
        // count starts from zero.
        EXPECT_EQ(log.Errors(), 3);
        EXPECT_TRUE(log.Contains("level " + std::to_string(level) + " is not a level")) << log.All();
    }
}

TEST_F(BalanceTest, ZombieCountsPerLevel) {
    // In the rows from level 4 to 19 the ordinary count is the level plus 3 and the medium one the
    // level plus 2, so level 10 gives 13 and 12. From 20 on they drop back to 4 and 3. The rows
    // with a level divisible by ten have two bosses.
    const struct {
        int level, unboss, medium, boss;
    } cases[] = {{1, 4, 1, 1},    {2, 4, 1, 1},  {3, 4, 3, 1},  {4, 7, 6, 1}, {10, 13, 12, 2},
                 {19, 22, 21, 1}, {20, 4, 3, 2}, {21, 4, 3, 1}, {40, 4, 3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(NumericalZombieModeManager::getEnemyCountUnBoss(c.level), c.unboss);
        EXPECT_EQ(NumericalZombieModeManager::getEnemyCountMediumBoss(c.level), c.medium);
        EXPECT_EQ(NumericalZombieModeManager::getEnemyCountBoss(c.level), c.boss);
    }
}

TEST_F(BalanceTest, ZombieHealthAndAttack) {
    // Below level 20 health grows in proportion to the level: 110 per level for a zombie, 66 for a
    // medium boss, 1100 for a boss, so a level 10 boss has 11000. Kinds outside the three, here 7
    // and -1, get no health.
    const struct {
        int level, zmb;
        float hp, atk;
    } cases[] = {
        {1, ZMB::Zombie, 110.0f, 1.0f},
        {2, ZMB::Boss, 2200.0f, 1.0f},
        {3, ZMB::Zombie, 330.0f, 5.4f},
        {10, ZMB::MediumBoss, 660.0f, 36.0f},
        {10, ZMB::Boss, 11000.0f, 36.0f},
        {19, ZMB::Zombie, 2090.0f, 34.2f},
        {1, 7, 0.0f, 1.0f},
        {5, -1, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " kind " << c.zmb);
        EXPECT_NEAR(NumericalZombieModeManager::getHp(c.level, c.zmb), c.hp, 0.01f);
        EXPECT_NEAR(NumericalZombieModeManager::getAtk(c.level, c.zmb), c.atk, 0.001f);
    }
    EXPECT_FLOAT_EQ(NumericalZombieModeManager::getHitRate(), 1.0f);
    // From level 20 on the health is drawn within ±20 % of the level-20 value (2200 for a zombie).
    Draws(kLowest);
    // 2200 × 0.8 = 1760, although the level is 25: growing on at 110 per level would start from
    // 2750 instead.
    EXPECT_NEAR(NumericalZombieModeManager::getHp(25, ZMB::Zombie), 1760.0f, 0.01f);
    Draws(kHighest);
    // The upper end is 2200 × 1.2 = 2640, checked at level 20 itself to show that the spread
    // already applies there.
    EXPECT_NEAR(NumericalZombieModeManager::getHp(20, ZMB::Zombie), 2640.0f, 0.01f);
    ExpectWithin([] { return NumericalZombieModeManager::getHp(25, ZMB::Zombie); }, 1760.0f, 2640.0f);
}

TEST_F(BalanceTest, ZombieSpawnSizesStayInTheirRanges) {
    // An unknown kind such as 5 spawns exactly one, whatever is drawn.
    const struct {
        int zmb, low, high;
    } cases[] = {{ZMB::Zombie, 3, 5}, {ZMB::MediumBoss, 4, 5}, {ZMB::Boss, 3, 4}, {5, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zmb);
        Draws(kLowest);
        EXPECT_EQ(NumericalZombieModeManager::getZombieCount(1, c.zmb, 1), c.low);
        Draws(kHighest);
        // Level and last argument differ from those of the lowest draw on purpose: the limits
        // depend on the kind alone.
        EXPECT_EQ(NumericalZombieModeManager::getZombieCount(9, c.zmb, 30), c.high);
        ExpectWithin([&] { return NumericalZombieModeManager::getZombieCount(1, c.zmb, 1); }, c.low, c.high);
    }
}

TEST_F(BalanceTest, PlayerUpgradePriceAndDefence) {
    EXPECT_EQ(NumericalZombieModeManager::needCoinsUpgrade(0), 2750);
    EXPECT_EQ(NumericalZombieModeManager::needCoinsUpgrade(1), 3050);
    // The expected defence is 42 times the smaller of the two levels: 3 and 5 give 126 in either
    // order, 2 and 1 give 42, and a 0 on either side gives 0.
    const struct {
        int plevel, curlevel;
        float defence;
    } cases[] = {{0, 5, 0.0f}, {3, 5, 126.0f}, {5, 3, 126.0f}, {3, 3, 126.0f}, {1, 0, 0.0f}, {2, 1, 42.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(NumericalZombieModeManager::getPlayerDefense(c.plevel, c.curlevel), c.defence, 0.01f)
            << c.plevel << " on " << c.curlevel;
}

TEST_F(BalanceTest, CompetitiveGangstersGrowWithTheMissionsPlayed) {
    // Two thresholds are covered. The attack is fixed at 1 for the first two missions and is drawn
    // from 2 to 9 once two have been played; the hit rate stays at 0.1 until five have been
    // played, then becomes 0.15 + 0.006 × AI level, which is 0.156 at level 1.
    const struct {
        int played;
        int lowestAtk, highestAtk;
        float hitRate;  // at AI level 1
    } cases[] = {{0, 1, 1, 0.1f}, {1, 1, 1, 0.1f}, {2, 2, 9, 0.1f}, {4, 2, 9, 0.1f}, {5, 2, 9, 0.156f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.played);
        MissionsPlayed(c.played);
        Draws(kLowest);
        EXPECT_EQ(NumericalCompetitiveModeManager::getAtk(), c.lowestAtk);
        Draws(kHighest);
        EXPECT_EQ(NumericalCompetitiveModeManager::getAtk(), c.highestAtk);
        EXPECT_NEAR(NumericalCompetitiveModeManager::getHitRate(1.0f), c.hitRate, 1e-6f);
    }
    // This still runs with the five missions of the last row: 0.15 + 0.006 × 100 = 0.75. The
    // attack range of 2 to 9 below depends on that state as well.
    EXPECT_NEAR(NumericalCompetitiveModeManager::getHitRate(100.0f), 0.75f, 1e-5f);
    ExpectWithin([] { return NumericalCompetitiveModeManager::getAtk(); }, 2.0f, 9.0f);
    ExpectWithin([] { return NumericalCompetitiveModeManager::getAttackTimeInterval(); }, 0.15f, 0.2f);
}

TEST_F(BalanceTest, KnifeAndSniperGangsters) {
    ExpectWithin([] { return NumericalKnifeModeManager::getAtk(); }, 10.0f, 24.0f);
    ExpectWithin([] { return NumericalSniperModeManager::getAtk(); }, 45.0f, 54.0f);
    // Set after the range checks, since those reseed the source. The highest draw shows that 24
    // and 54 can actually be reached and are not just bounds.
    Draws(kHighest);
    EXPECT_EQ(NumericalKnifeModeManager::getAtk(), 24);
    EXPECT_EQ(NumericalSniperModeManager::getAtk(), 54);
    // 0.4 + 0.002 × 10 = 0.42, the same slope that the knife gangster's numbers are checked
    // against further down.
    EXPECT_NEAR(NumericalKnifeModeManager::getHitRate(10), 0.42f, 1e-6f);
    EXPECT_NEAR(NumericalSniperModeManager::getHitRate(10), 0.24f, 1e-6f);
    EXPECT_FLOAT_EQ(NumericalKnifeModeManager::getAttackTimeInterval(), 0.3f);
    EXPECT_FLOAT_EQ(NumericalSniperModeManager::getAttackTimeInterval(), 1.0f);
}

TEST_F(BalanceTest, EliteAttackAndGangstersPerWave) {
    // The capture has to exist before the calls, because the uncapped attack appears only in the
    // log.
    LogCapture log;
    EXPECT_NEAR(NumericalEliteModeManager::getAtk(4, 1), 10.5f, 1e-5f);
    EXPECT_FLOAT_EQ(NumericalEliteModeManager::getAtk(6, 10), 20.0f);
    EXPECT_TRUE(log.Contains("EliteModeATk:24.5")) << "the value before the cap\n" << log.All();
    // The upper limit is the wave plus 3, held at 6 from the third wave on; the lower limit is 2
    // for all of them.
    const struct { int wave, highest; } cases[] = {{1, 4}, {2, 5}, {3, 6}, {10, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wave);
        Draws(kLowest);
        EXPECT_EQ(NumericalEliteModeManager::getZORGCount(c.wave), 2);
        Draws(kHighest);
        EXPECT_EQ(NumericalEliteModeManager::getZORGCount(c.wave), c.highest);
        ExpectWithin([&] { return NumericalEliteModeManager::getZORGCount(c.wave); }, 2.0f, c.highest);
    }
}

class KillRewardTest : public BalanceTest {
protected:
    void SetUp() override {
        BalanceTest::SetUp();
        // The data directory is process-wide, so the old value is kept and put back in TearDown.
        // It is saved before the assertion below, which means that TearDown has the right value
        // even when the set-up fails.
        previousDataDir = eng::DataDir();
        eng::SetDataDir(GAME_DATA_DIR);  // the packaged weapon catalogue
        GameR::weaponManager = std::make_unique<WeaponManagerR>();
        // The tests hold weapons 4 and 8, so the catalogue needs at least nine entries before any
        // of them is selected.
        ASSERT_GT(GameR::weaponManager->WeaponCount(), 8);
        Hold(4);
    }
    void TearDown() override {
        eng::SetDataDir(previousDataDir);
        BalanceTest::TearDown();
    }
    static void Hold(int weapon) { PlayerRManager::GetPlayer()->setCurSelectedGun(weapon); }
    // A reference into the catalogue itself: the tests overwrite price and magazine size in place,
    // and SetUp builds a new catalogue for the next test. It must not be called once the weapon
    // manager has been released.
    static WeaponR& InHand() { return *GameR::weaponManager->GetCurSelectWeapon(); }

    std::string previousDataDir;
};

TEST_F(KillRewardTest, PaysThePriceOfTheBulletsTheEnemyTookByMode) {
    // The reward is a factor times the price of one bullet times the hits, cut to a whole number
    // at the end only. In the zombie row with price 100, 1.3 × 3.33 is 4.33 and pays 4; cutting
    // the bullet price to 3 first would give 3.9 and pay 3. The 39 row would show a product that
    // lands just below the whole number.
    const struct {
        int mode, clipPrice, bulletsPerClip, hits, coins;
    } cases[] = {
        {GameMode::LevelMode, 300, 30, 3, 60},   // 2 × 10 × 3
        {GameMode::ZombieMode, 300, 30, 3, 39},  // 1.3 × 10 × 3
        {GameMode::EliteMode, 100, 30, 1, 6},    // 2 × 3.33, truncated
        {GameMode::ZombieMode, 100, 30, 1, 4},   // 1.3 × 3.33, truncated
        {GameMode::CompetitiveMode, 300, 30, 0, 0},
        {12, 300, 30, 1, 20},  // a value outside the table pays as every mode but the zombie one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " hits " << c.hits);
        Mode(c.mode);
        InHand().clipPrice = c.clipPrice;
        InHand().bulletsPerClip = c.bulletsPerClip;
        EXPECT_EQ(NumericalZombieModeManager::rewardCoins(c.hits), c.coins);
    }
}

TEST_F(KillRewardTest, ARewardIsNeverNegativeAndSaturatesInsteadOfOverflowing) {
    Mode(GameMode::LevelMode);
    // The first two rows would come to 2 × -10 × 3 = -60 and 2 × 10 × -2 = -40 and are held at 0.
    // The last one, the largest int times 2000, does not fit an int and stays at the maximum.
    const struct {
        int clipPrice, bulletsPerClip, hits, coins;
    } cases[] = {
        {-300, 30, 3, 0},  // a negative price in the content
        {300, 30, -2, 0},  // a negative hit count
        {std::numeric_limits<int>::max(), 1, 1000, std::numeric_limits<int>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "price " << c.clipPrice << " hits " << c.hits);
        InHand().clipPrice = c.clipPrice;
        InHand().bulletsPerClip = c.bulletsPerClip;
        EXPECT_EQ(NumericalZombieModeManager::rewardCoins(c.hits), c.coins);
    }
}

TEST_F(KillRewardTest, TheGrenadePaysSixtyWhateverTheHits) {
    Hold(8);
    // Even 0 hits pay 60, whereas an ordinary weapon with 0 hits pays nothing, so the grenade's
    // reward does not go through the price per bullet.
    for (const int hits : {0, 1, 7}) EXPECT_EQ(NumericalZombieModeManager::rewardCoins(hits), 60) << hits;
}

TEST_F(KillRewardTest, AWeaponWithoutMagazineSizeOrCataloguePaysNothingAndIsReported) {
    InHand().clipPrice = 300;
    // A magazine size of zero would be the divisor in the price per bullet, so this case has to be
    // caught before the division.
    InHand().bulletsPerClip = 0;
    LogCapture log;
    EXPECT_EQ(NumericalZombieModeManager::rewardCoins(3), 0);
    EXPECT_TRUE(log.Contains("weapon 4 has no magazine size")) << log.All();
    // Released last, because InHand above reads the catalogue; from here on only rewardCoins may
    // be called.
    GameR::weaponManager.reset();
    EXPECT_EQ(NumericalZombieModeManager::rewardCoins(3), 0);
    EXPECT_TRUE(log.Contains("no weapon catalogue")) << log.All();
}

TEST_F(BalanceTest, ASpawnedGangsterGetsTheFormulasOfItsMode) {
    MissionsPlayed(5);
    // Three different values, so the AI level a gangster receives tells which manager it was read
    // from. In the table below, the level mode shares the bomb manager's 50 and the knife mode the
    // 30 of GangsterQModeManager.
    GangsterQModeManager::ai = 30;
    HostageRescueModeManager::ai = 40;
    BreakBombModeManager::ai = 50;
    const RoleNumbers untouched;
    const struct {
        int mode;
        float ai;  // < 0: the gangster keeps its own numbers
        bool knife;
    } cases[] = {
        {GameMode::CompetitiveMode, 30, false}, {GameMode::HostageRescue, 40, false},
        {GameMode::BreakBomb, 50, false},       {GameMode::LevelMode, 50, false},
        {GameMode::KnifeMode, 30, true},        {GameMode::ZombieMode, -1, false},
        {GameMode::EliteMode, -1, false},       {GameMode::SniperMode, -1, false},
        {GameMode::MixedMode, -1, false},       {12, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(GameMode::Name(c.mode));
        Mode(c.mode);
        // The lowest draw fixes the random parts: attack 2 and interval 0.15 for the gun modes,
        // attack 10 for the knife.
        Draws(kLowest);
        RoleNumbers role;
        NumericalFactory::EquipZombieNumerical(role, false);
        // These modes must leave the numbers alone, so the role is compared with a default one and
        // the formula checks are skipped. A value outside the mode table behaves the same way.
        if (c.ai < 0) {
            EXPECT_FLOAT_EQ(role.attackforce, untouched.attackforce);
            EXPECT_FLOAT_EQ(role.defense, untouched.defense);
            EXPECT_FLOAT_EQ(role.roleAi, untouched.roleAi);
            EXPECT_FLOAT_EQ(role.hitPlayRandom, untouched.hitPlayRandom);
            continue;
        }
        EXPECT_FLOAT_EQ(role.roleAi, c.ai);
        EXPECT_FLOAT_EQ(role.defense, 1.0f);
        EXPECT_FLOAT_EQ(role.blood, 100.0f);
        EXPECT_FLOAT_EQ(role.attackforce, c.knife ? 10.0f : 2.0f);
        EXPECT_FLOAT_EQ(role.attackTimeInterval, c.knife ? 0.3f : 0.15f);
        // Worked through: AI 30 gives 0.15 + 0.18 = 0.33 in the competitive mode, AI 50 gives 0.15
        // + 0.3 = 0.45 with bombs, and the knife at 30 gives 0.4 + 0.06 = 0.46.
        EXPECT_NEAR(role.hitPlayRandom, c.knife ? 0.4f + c.ai * 0.002f : 0.15f + c.ai * 0.006f, 1e-6f);
    }
}

TEST_F(BalanceTest, AnEliteGangsterFiresByItsGunAndAZombieIsLeftAsItIs) {
    Mode(GameMode::EliteMode);
    RoleNumbers zombie;
    // The second argument marks a zombie, and with it set the call must not change the role, even
    // in the elite mode.
    NumericalFactory::EquipZombieEliteModeNumerical(zombie, true, 1, 4);
    EXPECT_FLOAT_EQ(zombie.attackforce, RoleNumbers{}.attackforce);
    EXPECT_FLOAT_EQ(zombie.hitPlayRandom, RoleNumbers{}.hitPlayRandom);

    // Only the firing interval depends on the gun; attack, defence, health and hit rate are
    // expected to be the same for both.
    const struct {
        int gtType;
        float interval;
    } guns[] = {{GType::GTAK47, 0.1173333f}, {GType::GTM4, 0.066f}};
    for (const auto& g : guns) {
        RoleNumbers role;
        role.gtType = g.gtType;
        Draws(kHighest);
        NumericalFactory::EquipZombieEliteModeNumerical(role, false, 1, 4);
        // The same 10.5 that getAtk(4, 1) gives in the elite test above; here the two numbers are
        // passed in the opposite order.
        EXPECT_NEAR(role.attackforce, 10.5f, 1e-5f);
        EXPECT_FLOAT_EQ(role.defense, 1.0f);
        EXPECT_FLOAT_EQ(role.blood, 100.0f);
        EXPECT_FLOAT_EQ(role.attackTimeInterval, g.interval);
        EXPECT_FLOAT_EQ(role.hitPlayRandom, 0.4f);
    }
    RoleNumbers role;
    SeededDraws();
    // The role is reused on purpose: every pass overwrites its hit rate, so 200 draws can be
    // checked against the range from 0.2 to 0.4.
    for (int i = 0; i < 200; ++i) {
        NumericalFactory::EquipZombieEliteModeNumerical(role, false, 3, 6);
        ASSERT_GE(role.hitPlayRandom, 0.2f);
        ASSERT_LE(role.hitPlayRandom, 0.4f);
    }
}

}  // namespace
