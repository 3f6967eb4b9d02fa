// The headless runner: its options, a boot to the menu, a mission started directly, bad content.

#include <filesystem>

#include "GameTestSupport.h"
#include "core/GameR.h"
#include "game/HeadlessRunner.h"

using gametest::GameTest;

TEST(RunnerOptionsTest, ParsesGoodArgumentsAndNamesTheBadOne) {
    std::string error;
    const auto ok =
        ParseRunnerOptions({"--headless", "--scene", "map2", "--seconds", "1.5", "--store", "s.db"}, error);
    ASSERT_TRUE(ok) << error;
    EXPECT_TRUE(ok->headless);
    EXPECT_EQ(ok->scene, "map2");
    EXPECT_EQ(ok->frames, 90);
    EXPECT_EQ(ok->storeFile, "s.db");

    const struct {
        std::vector<std::string> args;
        const char* message;
    } bad[] = {
        {{"--fast"}, "unknown option \"--fast\""},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames expects a whole number"},
        {{"--frames", "0"}, "--frames expects a whole number"},
        {{"--seconds", "-1"}, "--seconds expects a positive number"},
        {{"--seconds", "nan"}, "--seconds expects a positive number"},
        {{"--frames", "5", "--seconds", "1"}, "either --frames or --seconds"},
    };
    for (const auto& c : bad) {
        error.clear();
        EXPECT_FALSE(ParseRunnerOptions(c.args, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST_F(GameTest, TheRunnerBootsTheMenuAndStartsAMissionDirectly) {
    RunnerOptions menu;
    menu.headless = true;
    menu.memoryStore = true;
    menu.frames = 5;
    RunSummary s = HeadlessRunner(menu).Run();
    EXPECT_EQ(s.exitCode, kRunOk) << s.message;
    EXPECT_EQ(s.scene, "UI2");
    EXPECT_EQ(s.gameState, GameState::MENU);

    RunnerOptions mission = menu;
    mission.scene = "map4";
    mission.frames = 60;
    s = HeadlessRunner(mission).Run();
    EXPECT_EQ(s.exitCode, kRunOk) << s.message;
    EXPECT_EQ(s.scene, "map4");
    EXPECT_EQ(s.gameState, GameState::GAMEPLAY);
    EXPECT_EQ(s.errorLines, 0);
}

TEST_F(GameTest, TheRunnerRefusesUnknownScenesAndMissingContent) {
    RunnerOptions o;
    o.headless = true;
    o.memoryStore = true;
    o.frames = 5;
    o.scene = "map42";
    EXPECT_EQ(HeadlessRunner(o).Run().exitCode, kRunBadArguments);

    o.scene.clear();
    o.dataDir = (std::filesystem::temp_directory_path() / "no-such-game-data").string();
    const RunSummary s = HeadlessRunner(o).Run();
    EXPECT_EQ(s.exitCode, kRunBadContent);
    EXPECT_NE(s.message.find("does not exist"), std::string::npos);
}

TEST_F(GameTest, TheRunnerKeepsTheProfileInItsStoreFile) {
    const auto path = std::filesystem::temp_directory_path() / "runner-store-test.db";
    std::filesystem::remove(path);
    RunnerOptions o;
    o.headless = true;
    o.frames = 3;
    o.storeFile = path.string();
    EXPECT_EQ(HeadlessRunner(o).Run().exitCode, kRunOk);
    EXPECT_TRUE(std::filesystem::exists(path));
    std::filesystem::remove(path);
}
