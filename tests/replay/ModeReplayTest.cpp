// A mission of every mode, played by the driver from a seed, gives the same trace every time: run in
// the test's process, and run again in a `game` process of its own (other addresses, a store file
// instead of memory, the command line parsed by the binary).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "../desktop/TestProcess.h"
#include "ReplayTestSupport.h"
#include "app/headless/HeadlessRunner.h"
#include "core/ModeManagerR.h"
#include "engine/log/Log.h"
#include "tests/support/LineDiff.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDataDir.h"

namespace {

using namespace std::chrono_literals;
using replaytest::RepeatedLines;

struct ModeRun {
    const char* name;
    int mode;
    const char* scene;
    int level;
    int seconds;  // of game time: long enough for shots, kills and, for some, the mission's end
};

const ModeRun kRuns[] = {
    {"Competitive", GameMode::CompetitiveMode, "map1", 1, 25},
    {"Zombie", GameMode::ZombieMode, "map2", 1, 30},
    {"Elite", GameMode::EliteMode, "map1", 1, 25},
    {"Sniper", GameMode::SniperMode, "map3", 1, 25},
    {"Knife", GameMode::KnifeMode, "map1", 1, 25},
    {"Hostage", GameMode::HostageRescue, "map1", 2, 30},
    {"Bomb", GameMode::BreakBomb, "map1", 2, 30},
    {"Level", GameMode::LevelMode, "map1", 1, 25},
};

std::vector<std::string> Args(const ModeRun& run) {
    return {"--headless",
            "--scene",
            run.scene,
            "--mode",
            std::to_string(run.mode),
            "--level",
            std::to_string(run.level),
            "--seconds",
            std::to_string(run.seconds),
            "--autoplay",
            "win",
            "--seed",
            "20261229"};
}

class ModeReplayTest : public ::testing::TestWithParam<ModeRun> {};

/// The run in this process, through the command line the child process gets.
std::vector<std::string> RunHere(const ModeRun& run) {
    std::string error;
    auto options = ParseRunnerOptions(Args(run), error);
    EXPECT_TRUE(options) << error;
    if (!options) return {};
    options->memoryStore = true;
    eng::SetLogToStderr(false);
    testsupport::LogCapture log;
    const RunSummary summary = HeadlessRunner(*options).Run();
    eng::SetLogToStderr(true);
    EXPECT_EQ(summary.exitCode, kRunOk) << summary.message << "\n" << log.All();
    std::vector<std::string> lines = RepeatedLines(log.Lines());
    // What `game` prints at the end.
    lines.push_back("runner: scene=" + summary.scene + " state=" + std::to_string(summary.gameState) +
                    " frames=" + std::to_string(summary.frames) +
                    " errors=" + std::to_string(summary.errorLines));
    return lines;
}

std::vector<std::string> RunInGameProcess(const ModeRun& run, const testsupport::ScratchFolder& scratch) {
    std::vector<std::string> argv = Args(run);
    argv.insert(argv.begin(), {replaytest::GameBinary(), "--store", scratch.File("store.db")});
    const desktoptest::ProcessResult r =
        desktoptest::Run(argv, {{"XDG_DATA_HOME", scratch.Path().string()}}, 280s);
    EXPECT_EQ(r.exitCode, 0) << r.err.substr(r.err.size() > 3000 ? r.err.size() - 3000 : 0);
    std::vector<std::string> lines = RepeatedLines(replaytest::SplitLines(r.err));
    for (const std::string& line : RepeatedLines(replaytest::SplitLines(r.out))) lines.push_back(line);
    return lines;
}

TEST_P(ModeReplayTest, TheSameSeedAndDriverGiveTheSameTraceHereAndInAGameProcess) {
    const ModeRun& run = GetParam();
    const testsupport::ScratchFolder scratch("mode_replay");
    const std::vector<std::string> here = RunHere(run);
    const std::vector<std::string> there = RunInGameProcess(run, scratch);

    int traces = 0, actions = 0;
    bool enemies = false;
    for (const std::string& line : here) {
        traces += line.rfind("trace:", 0) == 0;
        actions += line.rfind("autoplay: ", 0) == 0 && line != "autoplay: idle";
        enemies = enemies || (line.find(" enemies=") != std::string::npos &&
                              line.find(" enemies=0 ") == std::string::npos);
    }
    EXPECT_GE(traces, run.seconds - 1);
    // A mode whose mission brings no enemy yet still has to repeat the player's side.
    if (enemies)
        EXPECT_GE(actions, 1) << "the driver played";
    else
        std::printf("note: the %s mission on %s brought no enemy in %d s\n", run.name, run.scene,
                    run.seconds);
    EXPECT_TRUE(here == there) << "first difference, this process then the game process: "
                               << testsupport::FirstDifference(here, there);
}

TEST(ModeSequenceReplayTest, AMissionAfterOthersInTheSameProcessRepeatsItsFirstTrace) {
    // What one mission leaves in class-level fields must not change the next: the soak and the hub's
    // "play again" run missions back to back in one process.
    const ModeRun& first = kRuns[0];
    const std::vector<std::string> before = RunHere(first);
    for (const ModeRun& other : kRuns)
        if (&other != &first) RunHere(other);
    const std::vector<std::string> after = RunHere(first);
    EXPECT_TRUE(before == after) << "first difference, first run then after the others: "
                                 << testsupport::FirstDifference(before, after);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, ModeReplayTest, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<ModeRun>& info) { return info.param.name; });

}  // namespace
