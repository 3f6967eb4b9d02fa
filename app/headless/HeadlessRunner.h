#pragma once
// The headless runner: boots the menu scene through the real start-up, optionally chooses the
// mission (--mode, --level) and loads a scene by the screens' protocol, and runs frames on a fixed
// 60 Hz clock, tracing the player once a second.

#include <string>

#include "app/runner/RunnerOptions.h"

struct RunSummary {
    int exitCode = kRunOk;
    std::string message;  // why the run failed; empty on success
    std::string scene;    // the active scene at the end
    int gameState = 0;
    int frames = 0;
    int errorLines = 0;  // error lines logged during the run
};

class HeadlessRunner {
public:
    explicit HeadlessRunner(RunnerOptions options);
    /// Runs the whole session. The process-wide engine state is reset first and at the end.
    RunSummary Run();

    static constexpr double kFrameSeconds = 1.0 / 60.0;

private:
    RunnerOptions options;
};
