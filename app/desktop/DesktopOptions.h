#pragma once
// The desktop game's command line: the runner's options (scene, frames, data, store, script) plus the
// mission to start (mode and level) and a screenshot to take at the last frame.

#include <optional>
#include <string>
#include <vector>

#include "game/HeadlessRunner.h"

struct DesktopOptions {
    RunnerOptions runner;        // --scene, --frames / --seconds, --data, --store, --script
    bool frameLimit = false;     // --frames or --seconds given: quit after runner.frames frames
    int mode = -1;               // --mode: a GameMode value; -1 keeps the mode the game starts with
    int level = 0;               // --level: the selected level of that mode (>= 1); 0 keeps it
    std::string screenshotFile;  // --screenshot: PNG of the last frame (after --frames N), then quit
};

/// Parses the command line (without argv[0]). Absent, with `error` set, on a bad argument:
/// "--mode expects a mode name (CompetitiveMode ... LevelMode) or its number 0 to 8, got \"Sniper\"".
std::optional<DesktopOptions> ParseDesktopOptions(const std::vector<std::string>& args, std::string& error);
std::string DesktopUsage();

/// Exit codes beyond the runner's (0 ok, 2 bad arguments, 3 bad content).
enum DesktopExit { kDesktopNoDisplay = 4, kDesktopScreenshotFailed = 5 };
