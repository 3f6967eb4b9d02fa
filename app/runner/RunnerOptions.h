#pragma once
// The command line both runners take: the headless runner (--headless) and the desktop game read
// the same options with one parser, so a run started one way can be repeated the other.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct RunnerOptions {
    bool headless = false;
    std::string scene;           // empty: stay in the menu scene
    int frames = 120;            // the headless runner's length; the desktop's only with frameLimit
    bool frameLimit = false;     // --frames or --seconds given
    int mode = -1;               // --mode: a GameMode value; -1 keeps the mode the game starts with
    int level = 0;               // --level: the selected level of that mode (>= 1); 0 keeps it
    std::string dataDir;         // empty: the built-in data folder
    std::string storeFile;       // empty: the user's data folder
    std::string storeJournal;    // crash tests: where the store journals its states (KeyValueStore)
    std::string scriptFile;      // input script (engine/input/InputScript.h); empty: no input
    std::string screenshotFile;  // desktop only: PNG of the last frame (after --frames N), then quit
    bool memoryStore = false;    // tests and benchmarks: no file at all
    // --autoplay [win|lose]: the player-side driver plays the mission (app/runner/AutoPlay.h); "lose"
    // stands still. 0 off, 1 win, 2 lose (the values of AutoPlayStyle).
    int autoplay = 0;
    std::optional<uint32_t> seed;  // --seed N: the random source restarts from N once the engine is up
    // --soak N: N missions back to back, headless (app/runner/Soak.h); 0 off. --mission-seconds S
    // bounds each of them in game time (a timed mode's own limit and a margin, when shorter).
    int soak = 0;
    int soakMissionSeconds = 240;
    // --record FILE (desktop only): the window's input written as an input script that replays the
    // session with --script; the frames then run on the fixed clock.
    std::string recordFile;
};

/// Parses the command line (without argv[0]). Absent, with `error` set, on a bad argument:
/// "--mode expects a mode name (CompetitiveMode ... LevelMode) or its number 0 to 8, got \"Sniper\"".
/// With --script, the script's `run` line (a recorded session's start) gives the options among
/// --scene, --mode, --level, --seed and --autoplay that the command line leaves out.
std::optional<RunnerOptions> ParseRunnerOptions(const std::vector<std::string>& args, std::string& error);
std::string RunnerUsage();

/// The `run` words that start a recording of a session begun with `o` (its scene, mode, level, seed
/// and driver), which ParseRunnerOptions reads back from the script.
std::vector<std::string> RecordedRunOptions(const RunnerOptions& o);

/// Where the store lives by default: $XDG_DATA_HOME/strikesquad/store.db, else ~/.local/share/...
std::string DefaultStorePath();

/// Exit codes of both runners.
enum RunnerExit {
    kRunOk = 0,
    kRunBadArguments = 2,
    kRunBadContent = 3,
    kRunNoDisplay = 4,         // desktop: no window or no OpenGL
    kRunScreenshotFailed = 5,  // desktop: the screenshot could not be written
    // The store file cannot be opened or read (apart from a damaged file, which is moved aside). Not
    // bad content: the game's own files are fine, the player's saved progress is what is in the way.
    kRunStoreTrouble = 6,
};

/// The map number of a mission scene name ("map3" -> 3); 0 for any other scene.
int MissionNumber(const std::string& scene);
