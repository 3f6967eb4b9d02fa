#pragma once
// The headless runner: boots the menu scene through the real start-up, optionally loads a
// mission scene by the screens' protocol, and runs frames on a fixed 60 Hz clock.

#include <optional>
#include <string>
#include <vector>

struct RunnerOptions {
    bool headless = false;
    std::string scene;  // empty: stay in the menu scene
    int frames = 120;
    std::string dataDir;       // empty: the built-in data folder
    std::string storeFile;     // empty: the user's data folder
    std::string scriptFile;    // input script (engine/input/InputScript.h); empty: no input
    bool memoryStore = false;  // tests and benchmarks: no file at all
};

/// Parses the command line (without argv[0]). Absent, with `error` set, on a bad argument.
std::optional<RunnerOptions> ParseRunnerOptions(const std::vector<std::string>& args, std::string& error);
std::string RunnerUsage();

/// Where the store lives by default: $XDG_DATA_HOME/strikesquad/store.db, else ~/.local/share/...
std::string DefaultStorePath();

/// Exit codes of the runner.
enum RunnerExit { kRunOk = 0, kRunBadArguments = 2, kRunBadContent = 3 };

/// The map number of a mission scene name ("map3" -> 3); 0 for any other scene.
int MissionNumber(const std::string& scene);

/// The boot steps both runners share: the data folder, the store (unless in memory), the build list
/// and the input script. False with an exit code and a message naming what is wrong.
bool PrepareContentAndStore(const RunnerOptions& options, int& exitCode, std::string& error);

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
    /// Runs the whole session. The process-wide engine state is reset first.
    RunSummary Run();

    static constexpr double kFrameSeconds = 1.0 / 60.0;

private:
    bool Boot(RunSummary& summary);
    bool StartSceneLoad(RunSummary& summary);
    void TraceSecond(int frame) const;

    RunnerOptions options;
};
