// The headless runner: its options, a boot to the menu, a mission started directly, bad content.

#include <filesystem>
#include <fstream>

#include "GameTestSupport.h"
#include "app/headless/HeadlessRunner.h"
#include "core/GameR.h"
#include "core/ModeManagerR.h"
#include "engine/store/KeyValueStore.h"
#include "tests/support/ScratchDataDir.h"

using gametest::GameTest;
using gametest::Lines;

// Only the parsing is under test; nothing is run. A good argument list gives back options, while a
// bad one gives an empty result and leaves the reason in `error`.
TEST(RunnerOptionsTest, ParsesGoodArgumentsAndNamesTheBadOne) {
    std::string error;
    const auto ok =
        ParseRunnerOptions({"--headless", "--scene", "map2", "--seconds", "1.5", "--store", "s.db"}, error);
    ASSERT_TRUE(ok) << error;
    EXPECT_TRUE(ok->headless);
    EXPECT_EQ(ok->scene, "map2");
    // Seconds are turned into frames at 60 to the second, so 1.5 gives 90.
    EXPECT_EQ(ok->frames, 90);
    EXPECT_EQ(ok->storeFile, "s.db");
    // Without --mode the field stays at -1, which no mode uses: the numbers accepted run from 0 to
    // 8.
    EXPECT_EQ(ok->mode, -1);

    // Both runners take the mission choice, by mode name or number.
    for (const auto& [text, mode] :
         {std::pair{"ZombieMode", GameMode::ZombieMode}, std::pair{"8", GameMode::LevelMode}}) {
        const auto chosen = ParseRunnerOptions({"--headless", "--mode", text, "--level", "19"}, error);
        ASSERT_TRUE(chosen) << error;
        EXPECT_EQ(chosen->mode, mode) << text;
        EXPECT_EQ(chosen->level, 19);
    }

    // The soak runs headless, and never on the player's own store unless given one.
    const auto soak = ParseRunnerOptions({"--soak", "50", "--mission-seconds", "30"}, error);
    ASSERT_TRUE(soak) << error;
    EXPECT_TRUE(soak->headless);
    EXPECT_TRUE(soak->memoryStore);
    EXPECT_EQ(soak->soakMissionSeconds, 30);
    const auto soakOnFile = ParseRunnerOptions({"--soak", "50", "--store", "s.db"}, error);
    ASSERT_TRUE(soakOnFile) << error;
    EXPECT_FALSE(soakOnFile->memoryStore);

    const struct {
        // The whole argument list of one call, so a row can also cover options that are wrong only
        // together, such as --frames with --seconds.
        std::vector<std::string> args;
        // A part of the expected message, looked up with find; that is why the --mode row can stop
        // after the second mode name.
        const char* message;
    } bad[] = {
        {{"--fast"}, "unknown option \"--fast\""},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames expects a whole number"},
        {{"--frames", "0"}, "--frames expects a whole number"},
        {{"--seconds", "-1"}, "--seconds expects a positive number"},
        {{"--seconds", "nan"}, "--seconds expects a positive number"},
        {{"--frames", "5", "--seconds", "1"}, "either --frames or --seconds"},
        {{"--mode", "Sniper"}, "--mode expects a mode name (CompetitiveMode, ZombieMode"},
        {{"--mode", "-1"}, "or its number 0 to 8, got \"-1\""},
        {{"--level", "1000"}, "--level expects a level number from 1 to 999"},
        {{"--headless", "--screenshot", "a.png"}, "--screenshot needs the desktop game's window"},
        {{"--soak", "0"}, "--soak expects a number of missions from 1 to 100000, got \"0\""},
        {{"--soak", "5", "--mode", "1"}, "--soak chooses its own missions"},
        {{"--soak", "5", "--frames", "10"}, "--soak chooses its own missions"},
        {{"--mission-seconds", "0"}, "--mission-seconds expects a whole number from 1 to 3600"},
    };
    for (const auto& c : bad) {
        // Cleared for each row, or the text left by the row before could satisfy the search below.
        error.clear();
        EXPECT_FALSE(ParseRunnerOptions(c.args, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// Both runs keep their store in memory, so neither reads or leaves a store file.
TEST_F(GameTest, TheRunnerBootsTheMenuAndStartsAMissionDirectly) {
    RunnerOptions menu;
    menu.headless = true;
    menu.memoryStore = true;
    menu.frames = 5;
    // No scene is named here, and the run ends in the menu scene, UI2.
    RunSummary s = HeadlessRunner(menu).Run();
    EXPECT_EQ(s.exitCode, kRunOk) << s.message;
    EXPECT_EQ(s.scene, "UI2");
    EXPECT_EQ(s.gameState, GameState::MENU);

    // A copy of the menu's options, so the mission is headless and on a memory store too; only the
    // scene and the frame count differ.
    RunnerOptions mission = menu;
    mission.scene = "map4";
    mission.frames = 60;
    s = HeadlessRunner(mission).Run();
    EXPECT_EQ(s.exitCode, kRunOk) << s.message;
    EXPECT_EQ(s.scene, "map4");
    EXPECT_EQ(s.gameState, GameState::GAMEPLAY);
    EXPECT_EQ(s.errorLines, 0);
}

TEST_F(GameTest, TheRunnerStartsTheMissionOfTheModeAndLevelChosen) {
    std::string error;
    const auto o = ParseRunnerOptions(
        {"--headless", "--scene", "map2", "--mode", "ZombieMode", "--level", "19", "--frames", "90"}, error);
    ASSERT_TRUE(o) << error;
    // The parsed result is const, so a copy is taken to switch on the memory store, which these
    // arguments did not ask for.
    RunnerOptions options = *o;
    options.memoryStore = true;
    // Created before the run, because the goal is logged while the mission starts.
    Lines log;
    const RunSummary s = HeadlessRunner(options).Run();
    EXPECT_EQ(s.exitCode, kRunOk) << s.message;
    EXPECT_EQ(s.scene, "map2");
    // Zombie level 19 sets a goal of 22 kills when the mission starts.
    EXPECT_TRUE(log.Contains("Need Kill 22 Zombies.")) << log.All();
}

TEST_F(GameTest, TheRunnerRefusesUnknownScenesAndMissingContent) {
    RunnerOptions o;
    o.headless = true;
    o.memoryStore = true;
    o.frames = 5;
    o.scene = "map42";
    EXPECT_EQ(HeadlessRunner(o).Run().exitCode, kRunBadArguments);

    // The unknown scene would be a second reason to refuse the run; with it cleared, the missing
    // data folder is the only one.
    o.scene.clear();
    o.dataDir = (std::filesystem::temp_directory_path() / "no-such-game-data").string();
    const RunSummary s = HeadlessRunner(o).Run();
    EXPECT_EQ(s.exitCode, kRunBadContent);
    EXPECT_NE(s.message.find("does not exist"), std::string::npos);
}

TEST_F(GameTest, TheRunnerKeepsTheProfileInItsStoreFile) {
    const testsupport::ScratchFolder folder("runner_store");
    const std::string path = folder.File("store.db");
    RunnerOptions o;
    o.headless = true;
    o.frames = 3;
    // With `memoryStore` left off, the run uses this file, and three frames are enough for it to
    // appear on disk.
    o.storeFile = path;
    EXPECT_EQ(HeadlessRunner(o).Run().exitCode, kRunOk);
    EXPECT_TRUE(std::filesystem::exists(path));
    // The store is shared by the whole process and stays open after Run() returns, so it is closed
    // here while the scratch folder still exists.
    eng::Store().Close();
}

// A store the player may not write is still their progress: it is read and the game plays on
// without saving; a store that cannot be read stops the run with its own exit code, naming it.
TEST_F(GameTest, TheRunnerPlaysFromAReadOnlyStoreAndStopsOnAnUnreadableOne) {
    namespace fs = std::filesystem;
    const testsupport::ScratchFolder folder("runner_readonly");
    const std::string path = folder.File("store.db");
    {
        // A separate store object in its own block: it is gone before the runner opens the same
        // file.
        eng::KeyValueStore store;
        ASSERT_TRUE(store.Open(path));
        // A value the game itself would not produce; finding 77 again after the run shows that the
        // file was read and not replaced by an empty store.
        store.SetInt("ReadOnlyProbe", 77);
        ASSERT_TRUE(store.Save());
    }
    const auto sizeBefore = fs::file_size(path);
    // Sets the permissions to exactly this, which takes write access from everyone, the owner
    // included.
    fs::permissions(path, fs::perms::owner_read);
    RunnerOptions o;
    o.headless = true;
    o.frames = 3;
    o.storeFile = path;
    RunSummary s = HeadlessRunner(o).Run();
    EXPECT_EQ(s.exitCode, kRunOk) << s.message;
    // Asked of the shared store after the run, so it must come before the Close() below.
    EXPECT_TRUE(eng::Store().IsReadOnly());
    EXPECT_EQ(eng::Store().GetInt("ReadOnlyProbe"), 77) << "its values are the game's";
    // Lets go of the file before its contents are overwritten for the second half.
    eng::Store().Close();
    EXPECT_EQ(fs::file_size(path), sizeBefore);

    // Damaged and not writable: nothing can be read and nothing may be repaired.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    // The temporary stream closes at the end of this statement, so all 4096 bytes are written
    // before write access is taken away again.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(4096, 'x');
    fs::permissions(path, fs::perms::owner_read);
    // The options are unchanged from the first run, so the different exit code comes from the
    // state of the file alone.
    s = HeadlessRunner(o).Run();
    EXPECT_EQ(s.exitCode, kRunStoreTrouble);
    EXPECT_NE(s.message.find(path), std::string::npos) << s.message;
    // Write access is given back at the end because some platforms refuse to delete a read-only
    // file.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
}
