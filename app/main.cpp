// The `game` binary. For now only the headless runner exists; it prints the log and exits.

#include <cstdio>
#include <string>
#include <vector>

#include "game/HeadlessRunner.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = ParseRunnerOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "game: %s\n%s\n", error.c_str(), RunnerUsage().c_str());
        return kRunBadArguments;
    }
    if (!options->headless) {
        std::fprintf(stderr, "game: this build has no window yet; run with --headless\n%s\n", RunnerUsage().c_str());
        return kRunBadArguments;
    }
    const RunSummary summary = HeadlessRunner(*options).Run();
    std::printf("runner: scene=%s state=%d frames=%d errors=%d\n", summary.scene.c_str(), summary.gameState,
                summary.frames, summary.errorLines);
    if (summary.exitCode != kRunOk) std::fprintf(stderr, "game: %s\n", summary.message.c_str());
    return summary.exitCode;
}
