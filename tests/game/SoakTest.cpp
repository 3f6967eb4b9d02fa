// The soak: which missions it picks, a short run through the screens' own buttons, and a leak it
// must catch.

#include <set>

#include "GameTestSupport.h"
#include "app/runner/Soak.h"
#include "core/ModeTable.h"
#include "engine/scene/Scene.h"

using gametest::GameTest;

TEST(SoakPicksTest, EveryModeAndMapSoonEveryPairingAndBothStyles) {
    const std::vector<int> modes = {0, 1, 2, 3, 4, 6, 7, 8};  // every mode with a mission
    const std::vector<int> maps = {1, 2, 3, 4, 5, 6};
    std::set<int> modesSeen, mapsSeen;
    for (int i = 0; i < 10; ++i) {
        modesSeen.insert(SoakRun::PickFor(i, modes, maps).mode);
        mapsSeen.insert(SoakRun::PickFor(i, modes, maps).map);
    }
    EXPECT_EQ(modesSeen.size(), modes.size()) << "the first counts (mission 10) come after every mode";
    EXPECT_EQ(mapsSeen.size(), maps.size()) << "and every map";

    std::set<std::pair<int, int>> pairs;
    std::set<std::pair<int, bool>> styles;
    for (int i = 0; i < 48; ++i) {
        const SoakRun::Pick p = SoakRun::PickFor(i, modes, maps);
        pairs.insert({p.mode, p.map});
        styles.insert({p.mode, p.win});
    }
    EXPECT_EQ(pairs.size(), modes.size() * maps.size()) << "every mode on every map";
    EXPECT_EQ(styles.size(), modes.size() * 2) << "every mode won and lost";

    for (const auto& [n, total, expected] :
         {std::tuple{10, 1000, true}, std::tuple{100, 1000, true}, std::tuple{50, 50, true},
          std::tuple{11, 1000, false}, std::tuple{150, 1000, false}})
        EXPECT_EQ(SoakRun::IsCheckpoint(n, total), expected) << n << " of " << total;
}

TEST_F(GameTest, TheSoakModesAndMapsAreThoseWithAMission) {
    std::vector<int> expected;
    for (const ModeRow& row : ModeTable::rows)
        if (row.mode != GameMode::MixedMode) expected.push_back(row.mode);
    EXPECT_EQ(SoakRun::SoakModes(), expected) << "the mixed mode starts nothing to play";
    EXPECT_EQ(SoakRun::SoakMaps(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

namespace {

RunnerOptions ShortSoak(int missions, int seconds) {
    std::string error;
    auto o = ParseRunnerOptions(
        {"--soak", std::to_string(missions), "--mission-seconds", std::to_string(seconds), "--seed", "1"},
        error);
    EXPECT_TRUE(o) << error;
    return o ? *o : RunnerOptions{};
}

}  // namespace

// A short soak through the screens: missions end by the driver or their bound, the result and the
// pause screens' buttons lead back to the hub or play again, and the hub's counts stay the same.
TEST_F(GameTest, AShortSoakPlaysEndsAndLeavesMissionsThroughTheScreens) {
    const RunnerOptions o = ShortSoak(13, 40);
    std::vector<std::string> lines;
    SoakRun soak(o, [&](const std::string& line) { lines.push_back(line); });
    const RunOutcome outcome = soak.Run();
    ASSERT_EQ(outcome.code, kRunOk) << outcome.message;
    const SoakTally& t = soak.tally();
    EXPECT_EQ(t.missions, 13);
    EXPECT_EQ(t.won + t.lost + t.left, 13);
    EXPECT_GT(t.won, 0);
    EXPECT_GT(t.lost, 0);
    EXPECT_GT(t.left, 0);
    EXPECT_GT(t.paused, 0);
    EXPECT_GT(t.restarts, 0) << "the result screen's restart plays the mission again";
    ASSERT_TRUE(soak.firstCounts() && soak.lastCounts());
    EXPECT_EQ(*soak.firstCounts(), *soak.lastCounts());
    EXPECT_GT(soak.firstCounts()->objects, 0u) << "the hub's objects are counted";
    int reports = 0;
    for (const std::string& line : lines) reports += line.starts_with("soak: missions=") ? 1 : 0;
    EXPECT_EQ(reports, 2) << "at mission 10 and at the end";
}

// An object kept across scene loads after every return to the hub: the counts at the end differ
// from those at mission 10, and the soak fails naming what grew.
TEST_F(GameTest, TheSoakFailsWhenTheHubHoldsMoreAtTheEnd) {
    const RunnerOptions o = ShortSoak(11, 2);
    SoakRun soak(o, [](const std::string&) {});
    soak.afterHubReturn = [](int) { eng::DontDestroyOnLoad(eng::GameObject::Create("Leaked")); };
    const RunOutcome outcome = soak.Run();
    EXPECT_NE(outcome.code, kRunOk);
    EXPECT_NE(outcome.message.find("than after mission 10: objects "), std::string::npos) << outcome.message;
}

// The same seed plays the same missions the same way: the mission lines (choice, ending, game time,
// button) repeat; another seed chooses other levels, pauses and buttons.
TEST_F(GameTest, TheSoakRepeatsFromItsSeed) {
    const auto lines = [](const RunnerOptions& o) {
        SoakRun soak(o, [](const std::string&) {});
        EXPECT_EQ(soak.Run().code, kRunOk);
        return soak.missionLines();
    };
    const RunnerOptions o = ShortSoak(5, 20);
    const std::vector<std::string> first = lines(o);
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(lines(o), first);
    RunnerOptions other = o;
    other.seed = 8;
    EXPECT_NE(lines(other), first);
}
