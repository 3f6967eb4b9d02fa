// The player-side driver: its runner options, its sight, shooting through the player's own controls,
// standing still when told to lose, walking bomb and hostage missions to their end, and the same
// trace from two runs with the same seed.

#include <string>
#include <vector>

#include "AutoPlayTestSupport.h"
#include "app/headless/HeadlessRunner.h"
#include "app/runner/AutoPlay.h"
#include "app/runner/RunnerCore.h"
#include "app/runner/RunnerOptions.h"
#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "core/PlayerR.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/Rigidbody.h"
#include "engine/ui/UILabel.h"
#include "missions/BreakBombModeManager.h"
#include "missions/EliteQModeManager.h"
#include "missions/GangsterQModeManager.h"
#include "missions/HostageRescueModeManager.h"
#include "missions/LevelModeManager.h"
#include "missions/TestTarget.h"
#include "missions/ZombieQModeManager.h"
#include "player/FireBtnClick.h"
#include "player/PlayerRManager.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponBehavior.h"
#include "screens/OverUI.h"
#include "screens/PlayUI.h"
#include "screens/QDT.h"

using missiontest::MissionTest;
using testsupport::LogCapture;

namespace {

class AutoPlayTest : public MissionTest {
protected:
    /// A test-map target made an enemy the driver looks for.
    static TestTarget* Enemy(const char* name) {
        // A scene without that object gives null, as does an object without a TestTarget, so the
        // tests assert the result before using it.
        eng::GameObject* target = eng::GameObject::Find(name);
        if (!target) return nullptr;
        // The tag stays on the object, so the moment a test calls Enemy decides from when the
        // driver can pick that target; a target that is never passed through here is not looked
        // for, however near it stands.
        target->tag = "Gangsters";
        return target->GetComponent<TestTarget>();
    }
};

}  // namespace

TEST(AutoPlayOptionsTest, AutoplayTakesAnOptionalStyleAndSeedAWholeNumber) {
    struct Row {
        std::vector<std::string> args;
        int autoplay;
        // Wider than the seed itself, so that one field can hold both 4294967295 and the -1 that
        // marks an absent seed.
        long long seed;     // -1: none
        std::string error;  // part of the error; empty: parses
    };
    // In the autoplay column 0 means not asked for, 1 win and 2 lose; a bare --autoplay counts as
    // win, and a following option such as --headless is not taken for its style. The seeds test
    // both sides of the 32-bit limit: 4294967295 is 2^32 - 1 and parses, one more is refused.
    const Row rows[] = {
        {{"--headless"}, 0, -1, ""},
        {{"--autoplay"}, 1, -1, ""},
        {{"--autoplay", "--headless"}, 1, -1, ""},
        {{"--autoplay", "win"}, 1, -1, ""},
        {{"--autoplay", "lose", "--seed", "42"}, 2, 42, ""},
        {{"--seed", "4294967295"}, 0, 4294967295LL, ""},
        {{"--seed", "4294967296"}, 0, -1, "--seed expects a whole number"},
        {{"--seed", "-1"}, 0, -1, "--seed expects a whole number"},
        {{"--seed"}, 0, -1, "needs a value"},
        {{"--autoplay", "loose"}, 0, -1, "unknown option \"loose\""},
    };
    for (const Row& row : rows) {
        std::string joined;
        for (const std::string& a : row.args) joined += a + " ";
        SCOPED_TRACE(joined);
        std::string error;
        const auto parsed = ParseRunnerOptions(row.args, error);
        // A failing row is done once the message has been matched; its autoplay and seed columns
        // are fillers, and there is no parsed value to compare them with.
        if (!row.error.empty()) {
            EXPECT_FALSE(parsed);
            EXPECT_NE(error.find(row.error), std::string::npos) << error;
            continue;
        }
        ASSERT_TRUE(parsed) << error;
        EXPECT_EQ(parsed->autoplay, row.autoplay);
        // The cast comes before the choice between the two values, so the largest seed stays
        // positive and cannot be mistaken for -1. A seed of 0 would also stay distinct from no
        // seed.
        EXPECT_EQ(parsed->seed ? static_cast<long long>(*parsed->seed) : -1, row.seed);
    }
}

TEST_F(AutoPlayTest, ItSeesOnlyWhatARayReachesAndPicksTheNearest) {
    EnterTestMap(GameMode::MixedMode, 1);    // no manager: nothing ends the mission
    ASSERT_NE(Enemy("TargetFar"), nullptr);  // (2, 0, 25): in the open
    eng::GameObject* hidden = eng::GameObject::Find("TargetSide");
    ASSERT_NE(Enemy("TargetSide"), nullptr);
    // From the player at the origin this target is now 12 units away and TargetFar about 25.1, the
    // root of 2² + 25². A search by distance alone would return TargetSide, so the expected
    // TargetFar proves that the wall is taken into account.
    hidden->transform()->SetPosition({-12.0f, 0.0f, 0.0f});  // behind the obstacle wall at x = -8
    PlacePlayer({0.0f, 0.0f, 0.0f});
    Frames(2);
    const glm::vec3 eye = Player()->position() + glm::vec3(0.0f, 0.6f, 0.0f);
    const auto seen = AutoPlayer::NearestVisibleEnemy(eye, eng::Physics::kAllLayers,
                                                      Player()->gameObject()->GetComponent<eng::Rigidbody>());
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->enemy->name, "TargetFar") << "the nearer target stands behind a wall";
    // Only now does TargetNear get its tag, which is why the first search passed over it. It
    // stands about 10.2 units off, the root of 2² + 10², against 25.1 for TargetFar, and both are
    // in sight, so here distance decides.
    ASSERT_NE(Enemy("TargetNear"), nullptr);  // (-2, 0, 10)
    const auto nearer = AutoPlayer::NearestVisibleEnemy(
        eye, eng::Physics::kAllLayers, Player()->gameObject()->GetComponent<eng::Rigidbody>());
    ASSERT_TRUE(nearer);
    EXPECT_EQ(nearer->enemy->name, "TargetNear");
}

TEST_F(AutoPlayTest, ItTurnsToTheEnemyAndShootsItWithThePlayersFireKey) {
    EnterTestMap(GameMode::MixedMode, 1);      // no manager: nothing ends the mission
    TestTarget* target = Enemy("TargetSide");  // (6, 0, 12): off to the right of the spawn's view
    ASSERT_NE(target, nullptr);
    Frames(120);  // the weapon in hand gets ready
    AutoPlayer driver(AutoPlayStyle::Win);
    // The count may already hold shots from before the driver took over, so the test works with
    // the difference.
    const int shotsBefore = PlayerRManager::player->shootCount;
    // At most 360 frames, six seconds of game time, to turn and land three hits. The loop ends as
    // soon as the third hit is counted, so no later shots enter the ratio checked below.
    EXPECT_TRUE(FramesUntil(
        6 * 60, [&] { return target->hitCount >= 3; }, &driver))
        << "hits " << target->hitCount << ", last action " << driver.action();
    // The ratio below is 90 percent written in whole numbers, hits × 10 against shots × 9. With
    // exactly 3 hits, 3 shots pass (30 against 27) and 4 shots fail (30 against 36), so at that
    // count not one miss is allowed.
    const int shots = PlayerRManager::player->shootCount - shotsBefore;
    EXPECT_GT(shots, 0);
    // It pulls the trigger only once its aim rests on the enemy: the shots hit.
    EXPECT_GE(target->hitCount * 10, shots * 9) << target->hitCount << " hits of " << shots << " shots";
    EXPECT_EQ(driver.action(), "shoot TargetSide");
}

TEST_F(AutoPlayTest, ADryWeaponIsFedThroughTheHudsMagazinePurchaseAndFiresAgain) {
    EnterTestMap(GameMode::MixedMode, 1);
    TestTarget* target = Enemy("TargetSide");
    ASSERT_NE(target, nullptr);
    Frames(120);
    eng::GameObject* body = eng::GameObject::FindWithTag("Player");
    // The search starts at the root of the hierarchy that holds the tagged body, not at the body
    // itself, so the weapons are found wherever they hang under that root.
    PlayerWeapons* weapons = body->transform()->root()->gameObject()->GetComponentInChildren<PlayerWeapons>();
    WeaponBehavior* weapon = weapons ? weapons->CurrentWeapon() : nullptr;
    ASSERT_NE(weapon, nullptr);
    ASSERT_NE(weapon->Record(), nullptr);
    // The magazine and the spare ammunition are both emptied; with spare rounds left a plain
    // reload would do, and no purchase would be needed.
    weapon->bulletsLeft(0);
    weapon->ammo(0);
    PlayerR& profile = *PlayerRManager::GetPlayer();
    // Coins and price are read before the driver runs, because the check afterwards compares the
    // exact balance: a second purchase, or one of a different size, would make it fail.
    const int coins = profile.coins();
    const int price = weapon->Record()->getClipPrice();
    AutoPlayer driver(AutoPlayStyle::Win);
    EXPECT_TRUE(FramesUntil(
        6 * 60, [&] { return target->hitCount >= 1; }, &driver))
        << "magazine " << weapon->bulletsLeft() << ", spare " << weapon->ammo();
    EXPECT_EQ(profile.coins(), coins - PlayUI::kShopCount * price) << "one purchase of the HUD's five";

    // Without coins nothing is bought, and it does not keep asking every frame.
    weapon->bulletsLeft(0);
    weapon->ammo(0);
    profile.coins(0);
    // The capture starts after the paid purchase, so only what is logged during the three seconds
    // without coins is counted.
    LogCapture log;
    Frames(3 * 60, &driver);
    EXPECT_EQ(weapon->ammo(), 0);
    // The count is of log lines that mention coins. Over 180 frames the driver may ask once per
    // kBuyRetryFrames, plus one for the request at the very start; asking every frame would give
    // about 180 lines.
    int asked = 0;
    for (const std::string& line : log.Lines()) asked += line.find("Coins") != std::string::npos;
    EXPECT_LE(asked, 3 * 60 / AutoPlayer::kBuyRetryFrames + 1) << log.All();
}

TEST_F(AutoPlayTest, ToldToLoseItStandsStillAndNeverShoots) {
    EnterTestMap(GameMode::MixedMode, 1);  // no manager: nothing ends the mission
    TestTarget* target = Enemy("TargetNear");
    ASSERT_NE(target, nullptr);
    Frames(120);
    // The starting point is taken after the 120 settling frames, so that any movement of the body
    // on arrival is not held against the driver.
    const glm::vec3 from = Player()->position();
    AutoPlayer driver(AutoPlayStyle::Lose);
    // The target is tagged and in the open 10 units ahead, so four seconds without a hit come from
    // the lose style and not from a lack of something to shoot.
    Frames(4 * 60, &driver);
    EXPECT_EQ(target->hitCount, 0);
    EXPECT_FALSE(FireBtnClick::bPressedFireBtn);
    EXPECT_LT(glm::length(Player()->position() - from), 0.05f);
    EXPECT_EQ(driver.action(), "stand");
}

TEST_F(AutoPlayTest, ItWalksToEveryBombAndTheLastDefuseWins) {
    EnterTestMap(GameMode::BreakBomb, 2);
    // The objectives only: every gangster of the mission counts as dead (map 1 plays the whole).
    missiontest::EveryGangsterDead(*BreakBombModeManager::breakBombModeManager.Get());
    // The map must really ask for two bombs; otherwise the final count of 2 would say nothing
    // about the driver having walked to each of them.
    ASSERT_EQ(BreakBombModeManager::needBreakBombCount, 2);
    AutoPlayer driver(AutoPlayStyle::Win);
    // Up to 3600 frames, a minute of game time. The condition looks only at the end of the game,
    // so a mission that is lost also stops the loop, and the win has to be checked separately.
    EXPECT_TRUE(FramesUntil(
        60 * 60, [] { return GameR::gameManager->bGameOver; }, &driver))
        << "defused " << BreakBombModeManager::hasBreakedBombCount << ", last action " << driver.action();
    EXPECT_TRUE(GameR::gameManager->bWin);
    EXPECT_EQ(BreakBombModeManager::hasBreakedBombCount, 2);
}

TEST_F(AutoPlayTest, ItWalksToEveryHostageAndTheLastRescueWins) {
    EnterTestMap(GameMode::HostageRescue, 2);
    missiontest::EveryGangsterDead(*HostageRescueModeManager::hostageRescueModeManager.Get());
    // Same guard as for the bombs: with the gangsters already counted as dead, these two rescues
    // are all that stands between the start and the win.
    ASSERT_EQ(HostageRescueModeManager::needRescueHostageCount, 2);
    AutoPlayer driver(AutoPlayStyle::Win);
    EXPECT_TRUE(FramesUntil(
        60 * 60, [] { return GameR::gameManager->bGameOver; }, &driver))
        << "rescued " << HostageRescueModeManager::hasRescueHostageCount << ", last action "
        << driver.action();
    EXPECT_TRUE(GameR::gameManager->bWin);
    EXPECT_EQ(HostageRescueModeManager::hasRescueHostageCount, 2);
}

TEST_F(AutoPlayTest, WholeBombAndHostageMissionsOnMap1AreWonAndLostThroughTheDriver) {
    struct Row {
        int mode, level;
        AutoPlayStyle style;
    };
    const Row rows[] = {{GameMode::BreakBomb, 2, AutoPlayStyle::Win},
                        {GameMode::BreakBomb, 1, AutoPlayStyle::Lose},
                        {GameMode::HostageRescue, 2, AutoPlayStyle::Win},
                        {GameMode::HostageRescue, 1, AutoPlayStyle::Lose}};
    // Each row needs a newly booted game, so SetUp and TearDown are called by hand inside the
    // loop, on top of the calls the framework makes around the test. That works because SetUp
    // resets the engine and closes the store before it builds anything.
    for (const Row& row : rows) {
        const bool win = row.style == AutoPlayStyle::Win;
        SCOPED_TRACE(std::string(GameMode::Name(row.mode)) + (win ? " won" : " lost"));
        SetUp();
        EnterMap("map1", row.mode, row.level);
        const bool bombs = row.mode == GameMode::BreakBomb;
        // The two managers are different types, and the conditional operator needs one common
        // type; casting one branch to the shared base lets the other convert to it.
        const GangsterWaveManager* manager =
            bombs ? static_cast<GangsterWaveManager*>(BreakBombModeManager::breakBombModeManager.Get())
                  : HostageRescueModeManager::hostageRescueModeManager.Get();
        ASSERT_NE(manager, nullptr);
        // A skip leaves the whole test, not only this row, and the framework's own TearDown still
        // cleans up. One filled template list is enough to go on.
        if (manager->gangsterAK47.empty() && manager->gangsterM4.empty())
            GTEST_SKIP() << "no gangster templates in this tree";
        const float limit = bombs ? BreakBombModeManager::timeLimit : HostageRescueModeManager::timeLimit;
        AutoPlayer driver(row.style);
        // A loss comes with the countdown: the time limit and a little more.
        const int frames = static_cast<int>((limit + 5.0f) * 60.0f);
        EXPECT_TRUE(FramesUntil(
            frames, [] { return GameR::gameManager->bGameOver; }, &driver))
            << "last action " << driver.action();
        EXPECT_EQ(GameR::gameManager->bWin, win);
        if (bombs) {
            // Comparing the equality itself with win covers both outcomes: a win needs the counts
            // to match, a loss needs them to differ.
            EXPECT_EQ(BreakBombModeManager::killedCount == BreakBombModeManager::gangstersCount, win);
            EXPECT_EQ(BreakBombModeManager::hasBreakedBombCount,
                      win ? BreakBombModeManager::needBreakBombCount : 0);
            // The two extra frames give the bombs time to leave the scene after the loss; the tag
            // search must then find none.
            if (!win) {
                Frames(2);
                EXPECT_TRUE(eng::GameObject::FindGameObjectsWithTag("BombBreak").empty())
                    << "armed bombs blow up";
            }
        } else {
            EXPECT_EQ(HostageRescueModeManager::killedCount == HostageRescueModeManager::gangstersCount, win);
            EXPECT_EQ(HostageRescueModeManager::hasRescueHostageCount,
                      win ? HostageRescueModeManager::needRescueHostageCount : 0);
        }
        TearDown();
    }
}

TEST_F(AutoPlayTest, WholeMissionsOfEveryOtherModeOnMap1EndOnceByTheirOwnRulesThroughTheDriver) {
    // How a mission may end: won by its kills, lost by the player's death, by the countdown (the
    // result titled "TIME UP"), or by the crystal's fall (titled the same).
    enum class End { Kills, Death, Countdown, DeathOrCrystal };
    struct Row {
        int mode;
        AutoPlayStyle style;
        End end;
        float seconds;  // game seconds the ending may take
    };
    const Row rows[] = {
        {GameMode::LevelMode, AutoPlayStyle::Win, End::Kills, 120},
        {GameMode::LevelMode, AutoPlayStyle::Lose, End::Countdown, 190},  // level 1 gives 180 s
        {GameMode::CompetitiveMode, AutoPlayStyle::Win, End::Kills, 120},
        {GameMode::CompetitiveMode, AutoPlayStyle::Lose, End::Death, 300},
        {GameMode::ZombieMode, AutoPlayStyle::Win, End::Kills, 180},
        {GameMode::ZombieMode, AutoPlayStyle::Lose, End::DeathOrCrystal, 240},
        {GameMode::EliteMode, AutoPlayStyle::Lose, End::Death, 180},
        // These two field nobody: with nothing to hurt it, the losing driver walks onto a mine.
        {GameMode::SniperMode, AutoPlayStyle::Lose, End::Death, 120},
        {GameMode::KnifeMode, AutoPlayStyle::Lose, End::Death, 120},
    };
    for (const Row& row : rows) {
        const bool win = row.style == AutoPlayStyle::Win;
        SCOPED_TRACE(std::string(GameMode::Name(row.mode)) + (win ? " won" : " lost"));
        SetUp();
        // A player with a few missions behind him: the gangsters' first-mission mercy (a single point
        // of damage a hit) is over, so a loss by death comes within minutes.
        GameR::gameManager->ydcount = 5;
        EnterMap("map1", row.mode, 1);
        // Neither 0 nor 1, so a mission that ends without showing a result fails the rows that
        // expect one of those reasons.
        OverUI::lastReason = -1;
        AutoPlayer driver(row.style);
        EXPECT_TRUE(FramesUntil(
            static_cast<int>(row.seconds * 60.0f), [] { return GameR::gameManager->bGameOver; }, &driver))
            << "last action " << driver.action();
        EXPECT_EQ(GameR::gameManager->bWin, win);
        // Reason and health are taken at the moment of the ending, before the extra frames further
        // down can change them.
        const int reason = OverUI::lastReason;
        const float health = PlayerRManager::GetPlayer()->blood;
        // Kills and Death both report reason 0, so health separates them; Countdown and a fallen
        // crystal both report 1, and again health makes the difference.
        switch (row.end) {
            case End::Kills:
                EXPECT_EQ(reason, 0);
                EXPECT_GT(health, 0.0f);
                break;
            case End::Death:
                EXPECT_EQ(reason, 0);
                EXPECT_FLOAT_EQ(health, 0.0f);
                break;
            case End::Countdown:
                EXPECT_EQ(reason, 1);
                EXPECT_GT(health, 0.0f) << "the countdown, not a death, ended it";
                break;
            case End::DeathOrCrystal:
                EXPECT_FLOAT_EQ(health, 0.0f);  // the crystal's fall takes the player's health too
                // Either ending is accepted, but the title must agree with the cause: a crystal at
                // -3 has to come with reason 1, while a death with the crystal still at 40 must
                // not.
                EXPECT_EQ(reason == 1, ZombieQModeManager::crystalBlood < 0.0f) << "reason " << reason;
                break;
        }
        if (health == 0.0f) {
            const PlayUI* hud = PlayUI::playUIScript.Get();
            ASSERT_NE(hud, nullptr);
            ASSERT_NE(hud->hp.Get(), nullptr);
            EXPECT_EQ(hud->hp->text, "HP|0") << "the HUD shows the health the loss took";
        }
        // The rule's counters: a win has killed the mission's count, a loss has not.
        switch (row.mode) {
            case GameMode::LevelMode:
                EXPECT_EQ(LevelModeManager::killedCount == LevelModeManager::gangstersCount, win);
                break;
            case GameMode::CompetitiveMode:
            case GameMode::SniperMode:
            case GameMode::KnifeMode:
                EXPECT_EQ(GangsterQModeManager::killedCount == GangsterQModeManager::gangstersCount, win);
                break;
            case GameMode::ZombieMode:
                EXPECT_EQ(ZombieQModeManager::killedCount == ZombieQModeManager::zombiesCount, win);
                break;
            case GameMode::EliteMode:
                EXPECT_LT(EliteQModeManager::killedCount, EliteQModeManager::gzCount);
                break;
            default:
                break;
        }
        // Ended once: later frames (the zombies carry on, waves still pending) show no second result.
        OverUI::lastReason = -1;
        Frames(5 * 60, &driver);
        EXPECT_EQ(OverUI::lastReason, -1);
        EXPECT_EQ(GameR::gameManager->bWin, win);
        TearDown();
    }
}

TEST(AutoPlayRunTest, TheSameSeedGivesTheSameTrace) {
    eng::SetLogToStderr(false);
    const auto run = [](uint32_t seed) {
        RunnerOptions o;
        o.headless = true;
        o.memoryStore = true;
        o.scene = "map1";
        o.mode = GameMode::BreakBomb;
        o.level = 2;
        // 1200 frames, which is 20 seconds at 60 frames a second; the minimum of 19 trace lines
        // further down is measured against this length.
        o.frames = 20 * 60;
        o.frameLimit = true;
        o.autoplay = 1;
        o.seed = seed;
        LogCapture log;
        const RunSummary summary = HeadlessRunner(o).Run();
        EXPECT_EQ(summary.exitCode, kRunOk) << summary.message;
        // The promotion icons pick their games from the platform's cryptographic source, not from
        // the seeded one: those picks are left out of the comparison.
        std::vector<std::string> lines;
        // Lines are dropped by prefix only and the rest keep their order, so the final comparison
        // covers the sequence of events as well as their content.
        for (const std::string& line : log.Lines())
            if (!line.starts_with("SelfAds: Random Weight Value:") &&
                !line.starts_with("SelfAds: Get Self Ad:"))
                lines.push_back(line);
        return lines;
    };
    const std::vector<std::string> first = run(7);
    // Both runs share one process, so equal traces also require that the first run leaves nothing
    // behind that influences the second.
    const std::vector<std::string> second = run(7);
    eng::SetLogToStderr(true);
    // Two empty logs would be equal too. These counts make sure that there was a trace to compare
    // and that the driver did something other than idle.
    int traces = 0, actions = 0;
    for (const std::string& line : first) {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test; its true or false adds 1 or 0.
        traces += line.rfind("trace:", 0) == 0;
        actions += line.rfind("autoplay: ", 0) == 0 && line != "autoplay: idle";
    }
    EXPECT_GE(traces, 19);
    EXPECT_GE(actions, 1) << "the driver played";
    EXPECT_EQ(first, second);
}

TEST(AutoPlayRunTest, TheSeedRestartsTheRandomSourceAtBoot) {
    eng::SetLogToStderr(false);
    // Boots a complete core, takes four numbers and shuts it down again, so every call stands for
    // a separate start of the program.
    const auto firstDraws = [](std::optional<uint32_t> seed) {
        RunnerOptions o;
        o.headless = true;
        o.memoryStore = true;
        o.seed = seed;
        RunnerCore core(o);
        RunOutcome outcome;
        EXPECT_TRUE(core.Boot(outcome)) << outcome.message;
        std::vector<int> draws;
        // Four draws from a range of about 2^30 values make an accidental match between two
        // different seeds practically impossible.
        for (int i = 0; i < 4; ++i) draws.push_back(eng::Random::Range(0, 1 << 30));
        core.Finish(outcome);
        return draws;
    };
    const std::vector<int> unseeded = firstDraws(std::nullopt);
    EXPECT_EQ(firstDraws(11), firstDraws(11));
    EXPECT_NE(firstDraws(11), firstDraws(12));
    EXPECT_NE(firstDraws(11), unseeded);
    // The reference is drawn straight from the source without booting. Its match with the seeded
    // boot shows that nothing drawn during boot shifts the sequence the game begins with.
    eng::Random::InitState(11);
    std::vector<int> reference;
    for (int i = 0; i < 4; ++i) reference.push_back(eng::Random::Range(0, 1 << 30));
    EXPECT_EQ(firstDraws(11), reference);
    eng::SetLogToStderr(true);
}
