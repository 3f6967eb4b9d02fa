/*
 * Runs a session without a window: boot, then equal steps until the frame budget is used up, the
 * script ends or a step fails. A failed boot skips the frames but still passes through Finish and
 * fills the summary.
 */
#include "app/headless/HeadlessRunner.h"

#include <cstdio>

#include "app/runner/RunnerCore.h"
#include "core/GameR.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

HeadlessRunner::HeadlessRunner(RunnerOptions o) : options(std::move(o)) {}

RunSummary HeadlessRunner::Run() {
    RunSummary summary;
    RunOutcome outcome;
    RunnerCore core(options);
    bool stepFailed = false;
    if (core.Boot(outcome)) {
        const int budget = core.FrameBudget();
        while (core.frames() < budget && !core.ScriptEnded()) {
            if (!core.Step(kFrameSeconds, outcome)) {
                stepFailed = true;
                break;
            }
            if (const std::string trace = core.TraceLine(); !trace.empty()) eng::Log(trace);
        }
    }
    // The frame whose step failed does not count as run.
    summary.frames = stepFailed ? core.frames() - 1 : core.frames();
    // Scene and game state are read before Finish, which ends the session; error count, exit code
    // and message are read after it.
    summary.scene = eng::SceneManager::ActiveSceneName();
    summary.gameState = GameR::gameState();
    core.Finish(outcome);
    summary.errorLines = core.errorLines();
    summary.exitCode = outcome.code;
    summary.message = outcome.message;
    return summary;
}
