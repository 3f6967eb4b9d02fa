#pragma once
// What the headless runner and the desktop game share: the boot to the menu scene, one frame step
// (the engine's frame, the HTTP poll on the main thread, the mission choice and the --scene load
// after the menu's first frame, the scene-load poll) and the end of the run.

#include <functional>
#include <memory>
#include <string>

#include "app/runner/AutoPlay.h"
#include "app/runner/RunnerOptions.h"
#include "engine/log/Log.h"

struct RunOutcome {
    int code = kRunOk;
    std::string message;  // why the run failed; empty on success
};

class RunnerCore {
public:
    static constexpr const char* kMenuScene = "UI2";

    /// Counts the error lines logged from here until Finish (they still reach the sink before).
    explicit RunnerCore(const RunnerOptions& options);
    ~RunnerCore();
    RunnerCore(const RunnerCore&) = delete;
    RunnerCore& operator=(const RunnerCore&) = delete;

    /// The process-wide engine state reset, the game registered, input, physics and the null
    /// renderer installed; then `frontEnd` (the desktop's window renderer, sound and input); then the
    /// data folder, the store, the build list, the input script and the menu scene. False with the
    /// outcome set when a step fails.
    bool Boot(RunOutcome& outcome, const std::function<bool(RunOutcome&)>& frontEnd = {});

    /// One frame of `seconds`. False, with the outcome set, when the run cannot go on (an unknown
    /// --scene, a load that cannot start).
    bool Step(double seconds, RunOutcome& outcome);
    /// Frames stepped so far.
    int frames() const { return frameCount; }
    /// The input script's `end` ran (a recorded session's last frame) and the command line gave no
    /// length (--frames, --seconds): the run stops here.
    bool ScriptEnded() const;
    /// How many frames the run lasts: --frames or --seconds when given, else as long as the script
    /// says when it has an `end` (up to an hour), else the default length.
    int FrameBudget() const;
    /// Once a second of frames (every 60th): the "trace:" line of the run's state, which two runs
    /// from the same start must repeat; empty on the other frames.
    std::string TraceLine() const;

    /// The store saved and the scene torn down (while the engine's tables are alive, not in static
    /// destruction); error lines stop counting. A run that logged errors and had no other failure
    /// ends with kRunBadContent. Idempotent.
    void Finish(RunOutcome& outcome);
    int errorLines() const { return errorCount; }
    /// The --autoplay driver, or null without the option.
    const AutoPlayer* autoPlayer() const { return driver.get(); }
    /// Replaces the driver (the soak plays each mission with its own style); Off removes it. Call it
    /// outside play: a driver lets go of every key on its first frame outside play.
    void SetAutoPlay(AutoPlayStyle style);

private:
    bool StartSceneLoad(RunOutcome& outcome) const;
    /// --record: the front end's input wrapped by a recorder writing the options' file.
    bool StartRecording(RunOutcome& outcome) const;
    /// --record: the recording's end written; false, with the outcome set, when it failed.
    bool StopRecording(RunOutcome& outcome) const;
    /// The --mode and --level choice, given after the menu's start as the level screens give it.
    void ApplyMissionChoice() const;

    const RunnerOptions& options;
    eng::LogSink previousSink;
    bool finished = false;
    int errorCount = 0;
    int frameCount = 0;
    std::unique_ptr<AutoPlayer> driver;
    std::string lastAction;  // the driver's last logged action: a line is logged when it changes
};
