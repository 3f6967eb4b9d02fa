#pragma once
// DesktopGame: the game in a desktop window. Boots the menu scene like the headless runner, then runs
// frames on the real clock with the GL renderer, OpenAL sound and the mouse, touch screen and keys.
// With --record, the frames run on the fixed 60 Hz clock and the window's input is written as a script.

#include <string>

#include "app/runner/RunnerCore.h"
#include "app/runner/RunnerOptions.h"

class DesktopWindow;

class DesktopGame {
public:
    explicit DesktopGame(RunnerOptions options);
    /// Runs the whole session until the window closes (or the frame limit); the process exit code
    /// (RunnerExit). The process-wide engine state is reset first and torn down at the end.
    int Run();

    /// Frames are paced to this length at least, as the phone build runs: vsync alone would run
    /// faster on fast displays and not at all on virtual ones.
    static constexpr double kFrameSeconds = 1.0 / 60.0;

private:
    using Outcome = RunOutcome;

    /// The window's renderer, OpenAL sound and the window's input, installed during the shared boot.
    bool InstallFrontEnd(DesktopWindow& window, Outcome& outcome);
    bool InstallRenderer(Outcome& outcome);
    /// Handles the window's events and follows its size; false once the player closed it.
    bool PumpEvents(DesktopWindow& window) const;
    void FollowDrawableSize(const DesktopWindow& window) const;
    /// Runs frames until the window closes or the frame limit.
    void RunFrames(RunnerCore& core, DesktopWindow& window, Outcome& outcome);
    bool TakeScreenshot(Outcome& outcome) const;

    RunnerOptions options;
};
