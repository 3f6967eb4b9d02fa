// The `game` binary: the desktop game in a window, or with --headless the headless runner, which
// prints the log and exits.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/desktop/DesktopGame.h"
#include "game/HeadlessRunner.h"

namespace {

int RunHeadless(const std::vector<std::string>& args) {
    std::string error;
    const auto options = ParseRunnerOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "game: %s\n%s\n", error.c_str(), RunnerUsage().c_str());
        return kRunBadArguments;
    }
    const RunSummary summary = HeadlessRunner(*options).Run();
    std::printf("runner: scene=%s state=%d frames=%d errors=%d\n", summary.scene.c_str(), summary.gameState,
                summary.frames, summary.errorLines);
    if (summary.exitCode != kRunOk) std::fprintf(stderr, "game: %s\n", summary.message.c_str());
    return summary.exitCode;
}

int RunDesktop(const std::vector<std::string>& args) {
    std::string error;
    auto options = ParseDesktopOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "game: %s\n%s\n", error.c_str(), DesktopUsage().c_str());
        return kRunBadArguments;
    }
    return DesktopGame(std::move(*options)).Run();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (std::find_if(args.begin(), args.end(),
                     [](const std::string& a) { return a == "--help" || a == "-h"; }) != args.end()) {
        std::printf("%s\n%s\n", DesktopUsage().c_str(), RunnerUsage().c_str());
        return kRunOk;
    }
    const bool headless = std::find(args.begin(), args.end(), "--headless") != args.end();
    return headless ? RunHeadless(args) : RunDesktop(args);
}
