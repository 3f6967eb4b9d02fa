#pragma once
// The soak run (--soak N): N missions back to back in one headless process, as a player plays them.
// Each mission is chosen from the hub (every mode that has a mission, on every map), played by the
// player-side driver to win or to lose in turn, paused and resumed now and then, and ended through
// the screens' own buttons: back to the hub, restart or next level from the result screen, or the
// pause screen's exit (also when a mission outlasts its bound). Every choice comes from the seed, so
// a run repeats. At mission 10, every 100 missions and at the end it prints the tallies, the resident
// memory and the counts of live objects, textures, sounds and routines, measured in the hub; the run
// fails when the counts at the end differ from those at mission 10.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/runner/RunnerCore.h"
#include "app/runner/RunnerOptions.h"

/// What the hub holds after a settle, compared between two checkpoints.
struct SoakCounts {
    size_t objects = 0;   // scene objects in memory
    size_t textures = 0;  // run-time textures
    size_t atlases = 0;   // UI atlases the cache holds
    size_t clips = 0;     // sound clips in memory
    size_t voices = 0;    // voices of the audio device
    size_t routines = 0;  // routines running
    size_t invokes = 0;   // delayed calls waiting
    bool operator==(const SoakCounts&) const = default;

    static SoakCounts Now();
    /// "objects=… textures=… …" for the report lines.
    std::string Text() const;
    /// Empty when `later` equals this; otherwise one "objects 812 -> 905" entry per count that moved.
    std::string Differences(const SoakCounts& later) const;
};

/// Resident memory of this process in KiB (/proc/self/statm); 0 when it cannot be read.
long ResidentKiB();

/// The tallies of a soak.
struct SoakTally {
    int missions = 0;  // missions that started
    int won = 0;
    int lost = 0;
    int left = 0;      // left through the pause screen's exit before the end
    int timedOut = 0;  // of those, left because they outlasted their bound
    int paused = 0;    // pauses resumed
    int restarts = 0;  // restarts and next levels from the result screen
};

/// How one mission is played and left; drawn from the seed.
struct SoakPlan {
    int mode = 0;
    int map = 1;
    int level = 1;
    bool win = true;         // the driver's style
    int pauseAt = -1;        // frame of play at which it pauses and resumes; -1: never
    int exitAt = -1;         // frame of play at which it leaves through the pause; -1: never
    const char* after = "";  // the result screen's button: "MenuBtn", "RestartBtn" or "NextLevelBtn"
};

class SoakRun {
public:
    /// `print` takes the report lines (stdout in the game binary, a capture in tests).
    SoakRun(const RunnerOptions& options, std::function<void(const std::string&)> print);

    /// Boots, plays options.soak missions and tears down. Fails (with the message) on a mission
    /// that cannot start, a button that is not there to press, a load that never ends, counts at the
    /// end that differ from those at mission 10, or (100 missions or more, in a build without
    /// sanitizers) resident memory at the end more than 5 % above that at mission 10.
    RunOutcome Run();

    const SoakTally& tally() const { return counts; }
    /// One line per mission: what was chosen, how it ended and how it was left, with its game time
    /// ("7 map2 ZombieMode L1 lose paused: lost 41.2s RestartBtn"). The same seed gives the same lines.
    const std::vector<std::string>& missionLines() const { return lines; }
    /// Called in the hub after each mission that returned there (tests give the soak a leak).
    std::function<void(int mission)> afterHubReturn;
    /// The hub's counts and resident memory at mission 10 (or the first checkpoint) and at the end.
    const std::optional<SoakCounts>& firstCounts() const { return baseCounts; }
    const std::optional<SoakCounts>& lastCounts() const { return endCounts; }
    long firstResidentKiB() const { return baseResident; }
    long lastResidentKiB() const { return endResident; }

    /// The modes that have a mission (a mode manager), in mode order.
    static std::vector<int> SoakModes();
    /// The mission scenes of the maps ("map1" ...) in the build list, by map number.
    static std::vector<int> SoakMaps();
    /// The mode, the map and the driver's style (true: to win) of the i-th mission started from the hub
    /// (0-based): every mode and every map within the first missions, every pairing of the two within
    /// twice their common multiple, each mode played to win and to lose in turn.
    struct Pick {
        int mode = 0;
        int map = 1;
        bool win = true;
    };
    static Pick PickFor(int i, const std::vector<int>& modes, const std::vector<int>& maps);
    /// Whether mission `n` (1-based) of `total` is a checkpoint: 10, every 100th and the last.
    static bool IsCheckpoint(int n, int total);

    static constexpr int kMarginSeconds = 15;  // over a timed mode's own limit
    static constexpr int kSettleFrames = 120;  // in the hub before a checkpoint is measured

private:
    SoakPlan PlanFromHub(int scheduleIndex, bool mustReturn);
    /// Frames until `done` or `limit` frames; false (with the outcome set) when it never held.
    bool FramesUntil(int limit, const std::function<bool()>& done, const std::string& what);
    bool Frames(int n);
    bool Press(const std::string& button);
    bool StartFromHub(const SoakPlan& plan);
    bool WaitForPlay();
    /// Plays the started mission to its end or its exit; which of the two it was.
    enum class Ending { Over, Left };
    std::optional<Ending> Play(const SoakPlan& plan);
    bool LeaveThroughPause();
    bool WaitForHub();
    int BoundFrames(const SoakPlan& plan) const;
    void Checkpoint(int n);
    void Say(const std::string& line) const { print(line); }

    const RunnerOptions& options;
    std::function<void(const std::string&)> print;
    std::unique_ptr<RunnerCore> core;  // made once the soak's log sink is in place
    RunOutcome outcome;
    std::mt19937 draw;
    SoakTally counts;
    std::vector<int> modes;
    std::vector<int> maps;
    std::optional<SoakCounts> baseCounts, endCounts;
    long baseResident = 0, endResident = 0;
    int errorLinesShown = 0;
    std::vector<std::string> lines;
};
