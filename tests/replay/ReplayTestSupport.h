#pragma once
// What the replay tests compare: the lines of a run that must repeat (the once-a-second trace, the
// driver's actions and the runner's summary), from a run in this process or from a `game` process.

#include <string>
#include <vector>

#include "app/runner/RunnerOptions.h"

namespace replaytest {

/// The lines of a log (one per entry, or a process's stderr split at line ends) that must repeat:
/// "trace:" and "autoplay:" lines, and the runner's summary "runner: ..." from stdout when given.
std::vector<std::string> RepeatedLines(const std::vector<std::string>& log);
std::vector<std::string> SplitLines(const std::string& text);

/// The `game` binary of this build.
std::string GameBinary();

}  // namespace replaytest
