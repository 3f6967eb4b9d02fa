// What a recording carries besides the input: the start options its `run` line gives the runner
// (the command line still wins), the options --record refuses, and the length its `end` sets.

#include <gtest/gtest.h>

#include <fstream>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "app/headless/HeadlessRunner.h"
#include "app/runner/RunnerOptions.h"
#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDataDir.h"

namespace {

// Gives each test a scratch folder and numbered script files, so several scripts in one test do
// not overwrite one another.
class ReplayOptionsTest : public ::testing::Test {
protected:
    // The unnamed stream is destroyed at the end of its statement, which flushes and closes the
    // file before the parser opens it.
    std::string Script(const std::string& text) {
        const std::string file = scratch.File("script" + std::to_string(++count) + ".txt");
        std::ofstream(file) << text;
        return file;
    }
    testsupport::ScratchFolder scratch{"replay_options"};
    int count = 0;
};

// Makes a round trip: options become the words of a `run` line, the line goes into a script, and
// parsing that script has to give the same values back.
TEST_F(ReplayOptionsTest, TheRecordedStartFillsInWhatTheCommandLineLeavesOut) {
    RunnerOptions played;
    played.scene = "map2";
    played.mode = 7;
    played.level = 3;
    // Larger than 2147483647, so a seed passed through a signed 32-bit integer on the way would
    // not survive.
    played.seed = 4000000000u;
    played.autoplay = 2;
    std::string run = "run";
    for (const std::string& w : RecordedRunOptions(played)) run += " " + w;
    const std::string file = Script("# recorded\n" + run + "\nwaitframes 3\nkey w down\nend\n");

    std::string error;
    const auto replay = ParseRunnerOptions({"--headless", "--script", file}, error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->scene, "map2");
    EXPECT_EQ(replay->mode, 7);
    EXPECT_EQ(replay->level, 3);
    EXPECT_EQ(replay->seed, 4000000000u);
    EXPECT_EQ(replay->autoplay, 2);

    // Replayed with another seed or mission, on purpose.
    const auto changed = ParseRunnerOptions(
        {"--headless", "--seed", "1", "--script", file, "--scene", "map1", "--autoplay"}, error);
    // One option stands before --script and two after it, so the command line has to win whatever
    // the order. A bare --autoplay means 1 and replaces the recorded 2.
    ASSERT_TRUE(changed) << error;
    EXPECT_EQ(changed->seed, 1u);
    EXPECT_EQ(changed->scene, "map1");
    EXPECT_EQ(changed->autoplay, 1);
    EXPECT_EQ(changed->mode, 7);  // not given: the recording's

    // A start without a driver or seed leaves them off.
    EXPECT_EQ(RecordedRunOptions(RunnerOptions{}), std::vector<std::string>{});
}

TEST_F(ReplayOptionsTest, BadStartsAndRecordingsWithoutAWindowAreRefused) {
    const struct {
        std::string script;  // empty: none
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {"\nrun --store other.db\n", {}, ":2: run: --store cannot come from a script (only --scene, --mode"},
        {"run --mode 99\n", {}, ":1: run: --mode expects a mode name"},
        {"run --seed\n", {}, ":1: run: option --seed needs a value"},
        {"touch 1 up\n", {}, ":1: touch 1 up: that finger is not down"},
        {"",
         {"--record", "session.txt", "--headless"},
         "--record records the window's input; the headless runner"},
        {"", {"--record", ""}, "--record expects a file name"},
        {"tap 1 1\n", {"--record", "session.txt"}, "with --script the script is the input"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        if (!c.script.empty()) args.insert(args.end(), {"--script", Script(c.script)});
        // Names the case in a failure, since the loop reports the same source line for each of
        // them.
        SCOPED_TRACE(c.message);
        std::string error;
        EXPECT_FALSE(ParseRunnerOptions(args, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    // The counterpart to the refusals: --record is accepted when there is neither a script nor
    // --headless.
    std::string error;
    EXPECT_TRUE(ParseRunnerOptions({"--record", "session.txt", "--scene", "map1"}, error)) << error;
}

// Waiting 89 frames and then ending makes a run of 90. The explicit counts lie on both sides of
// that, 30 below and 200 above, so --frames has to shorten the run as well as lengthen it.
TEST_F(ReplayOptionsTest, AScriptsEndSetsTheLengthOfTheRunUnlessFramesAreGiven) {
    const std::string file = Script("run --seed 3\nwaitframes 89\nend\n");
    eng::SetLogToStderr(false);
    for (const auto& [args, frames] : {std::pair<std::vector<std::string>, int>{{}, 90},
                                       {{"--frames", "30"}, 30},
                                       {{"--frames", "200"}, 200}}) {
        std::vector<std::string> all = {"--headless", "--script", file};
        all.insert(all.end(), args.begin(), args.end());
        std::string error;
        auto options = ParseRunnerOptions(all, error);
        ASSERT_TRUE(options) << error;
        // Set after parsing, because the test wants no store file and the arguments do not ask for
        // a memory store.
        options->memoryStore = true;
        testsupport::LogCapture log;
        const RunSummary summary = HeadlessRunner(*options).Run();
        EXPECT_EQ(summary.exitCode, kRunOk) << summary.message << log.All();
        EXPECT_EQ(summary.frames, frames) << (args.empty() ? "no --frames" : args[1]);
    }
    eng::SetLogToStderr(true);
}

// Both runs share one process, and their order is the point: the scripted size comes first, so the
// second run would show 800 by 480 if the size were left behind.
TEST_F(ReplayOptionsTest, AReplayedWindowSizeHoldsForItsRunOnly) {
    eng::SetLogToStderr(false);
    const auto run = [](const std::string& script) {
        RunnerOptions o;
        o.headless = true;
        o.memoryStore = true;
        o.frames = 2;
        o.scriptFile = script;
        testsupport::LogCapture log;
        EXPECT_EQ(HeadlessRunner(o).Run().exitCode, kRunOk) << log.All();
        // Read after the runner has finished, so this is the size the run leaves in the static
        // screen state.
        return glm::ivec2(eng::Screen::width(), eng::Screen::height());
    };
    EXPECT_EQ(run(Script("screen 800 480\n")), glm::ivec2(800, 480));
    // An empty script name means no replay, and the run has to come up at the default size.
    EXPECT_EQ(run(""), glm::ivec2(1280, 720));
    eng::SetLogToStderr(true);
}

}  // namespace
