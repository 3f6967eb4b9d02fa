// The `game` binary: the desktop game in a window, or with --headless the headless runner, which
// prints the log and exits. Both take the same options (app/runner/RunnerOptions.h).

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/desktop/DesktopGame.h"
#include "app/headless/HeadlessRunner.h"
#include "app/runner/RunnerOptions.h"
#include "app/runner/Soak.h"

namespace {

// The summary line goes to stdout even when the run failed, and the reason for a failure goes to
// stderr, so a script can read the two apart.
int RunHeadless(const RunnerOptions& options) {
    const RunSummary summary = HeadlessRunner(options).Run();
    std::printf("runner: scene=%s state=%d frames=%d errors=%d\n", summary.scene.c_str(), summary.gameState,
                summary.frames, summary.errorLines);
    if (summary.exitCode != kRunOk) std::fprintf(stderr, "game: %s\n", summary.message.c_str());
    return summary.exitCode;
}

int RunSoak(const RunnerOptions& options) {
    SoakRun soak(options, [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        // Flushed line by line: stdout sent to a pipe or file is usually buffered in blocks, and
        // progress would otherwise show up late.
        std::fflush(stdout);
    });
    const RunOutcome outcome = soak.Run();
    if (outcome.code != kRunOk) std::fprintf(stderr, "game: %s\n", outcome.message.c_str());
    return outcome.code;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Help is looked for before anything is parsed, so "--help" among otherwise bad arguments
    // still prints the usage and exits with kRunOk.
    const bool help = std::find_if(args.begin(), args.end(), [](const std::string& a) {
                          return a == "--help" || a == "-h";
                      }) != args.end();
    if (help) {
        std::printf("%s\n", RunnerUsage().c_str());
        return kRunOk;
    }
    std::string error;
    auto options = ParseRunnerOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "game: %s\n%s\n", error.c_str(), RunnerUsage().c_str());
        return kRunBadArguments;
    }
    // Tested before the headless flag, so a soak count above zero decides the kind of run whether
    // or not --headless was given.
    if (options->soak > 0) return RunSoak(*options);
    // The options are moved into the desktop game, so nothing may read them after this line.
    return options->headless ? RunHeadless(*options) : DesktopGame(std::move(*options)).Run();
}
