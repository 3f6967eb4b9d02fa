// Whole-process figures of the `game` binary, each paired in the same run with what it is measured
// against: started as a separate process, timed from fork to exit, peak resident memory from the
// kernel's accounting of the finished child (ru_maxrss, the VmHWM of the process).
//   BM_DesktopColdStartToMenu    the window game of a returning player (an existing store, the terms
//                                accepted) to its first interactive menu frame, then quit (--frames 1),
//                                against bench_bare_gl_window (an SDL2 window with the same GL context,
//                                one frame): game_first_frame_ms and bare_first_frame_ms, from fork to the
//                                end of the first SDL_GL_SwapWindow (read by bench_first_frame_probe,
//                                preloaded into both), and first_frame_above_bare_ms, their difference.
//                                Target: under 50 ms. Also the whole processes, shutdown included
//                                (game_ms, bare_ms), and peak memory of both and above the bare window.
//   BM_HeadlessColdStartToMenu   the same with --headless (no window, no GL).
//   BM_DesktopMissionMemory      the window game in map1 for 120 frames with the driver playing, against
//                                the bare window for 120 frames: memory above the bare window. Target:
//                                under 50 MB.
//   BM_HeadlessMissionMemory     the headless runner through a whole zombie mission on map1 (the driver
//                                wins it): peak memory. Target: under 64 MB.
// The desktop figures need a display (Xvfb will do); without one they report an error. The player's
// data folder is a temporary one, removed afterwards.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"
#include "sdk/AdMgr.h"

namespace {

namespace fs = std::filesystem;

struct Run {
    double ms = 0;
    double firstFrameMs = 0;  // with the probe: fork to the end of the first buffer swap
    double peakMb = 0;
    bool ok = false;
};

/// The steady clock's reading in nanoseconds, the clock the probe writes (CLOCK_MONOTONIC).
long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

/// Runs `args` (argv[0] a path) with its output thrown away and XDG_DATA_HOME set to `home`; with
/// `probeFirstFrame`, also the time to its first frame on screen.
Run RunProcess(const std::vector<std::string>& args, const fs::path& home, bool probeFirstFrame = false) {
    const fs::path stampFile = home / "first_frame.txt";
    std::error_code ignored;
    fs::remove(stampFile, ignored);
    const long long forkNs = MonotonicNs();
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        if (probeFirstFrame) {
            setenv("LD_PRELOAD", FIRST_FRAME_PROBE, 1);
            setenv("FIRST_FRAME_FILE", stampFile.c_str(), 1);
        }
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    Run run;
    if (pid < 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (probeFirstFrame) {
        long long swappedNs = 0;
        std::ifstream(stampFile) >> swappedNs;
        run.ok = run.ok && swappedNs > forkNs;  // no stamp: the probe did not take, or nothing was drawn
        run.firstFrameMs = static_cast<double>(swappedNs - forkNs) / 1e6;
    }
    return run;
}

/// A returning player's data folder: the store made by a first run, the terms accepted and the privacy
/// question settled, so the menu opens without a dialog.
class ReturningPlayer {
public:
    ReturningPlayer() : home(fs::temp_directory_path() / ("process_bench_" + std::to_string(getpid()))) {
        fs::create_directories(home / "strikesquad");
        std::ofstream(home / "strikesquad" / "consent.json") << R"({"termsAccepted": true, "sections": {}})";
        RunProcess({GAME_BINARY, "--headless", "--frames", "1"}, home);
        eng::KeyValueStore& store = eng::Store();
        store.Close();
        if (store.Open((home / "strikesquad" / "store.db").string())) {
            store.SetInt(AdMgr::SureEU, 1);
            store.Save();
        }
        store.Close();
    }
    ~ReturningPlayer() {
        std::error_code ec;
        fs::remove_all(home, ec);
    }
    const fs::path home;
};

/// `game` and `bare` in turn, once each per iteration; the medians would be the figures to quote, the
/// means are what the counters give.
void Paired(benchmark::State& state, const std::vector<std::string>& game,
            const std::vector<std::string>& bare, bool probeFirstFrame = false) {
    eng::SetLogEnabled(false);
    ReturningPlayer player;
    Run warm = RunProcess(game, player.home, probeFirstFrame);
    if (!warm.ok || !RunProcess(bare, player.home, probeFirstFrame).ok) {
        state.SkipWithError("the game or the bare window did not run (no display?)");
        eng::SetLogEnabled(true);
        return;
    }
    double gameMs = 0, bareMs = 0, gameFirst = 0, bareFirst = 0, gamePeak = 0, barePeak = 0;
    int n = 0;
    for (auto _ : state) {
        const Run a = RunProcess(game, player.home, probeFirstFrame);
        const Run b = RunProcess(bare, player.home, probeFirstFrame);
        if (!a.ok || !b.ok) {
            state.SkipWithError("a run failed");
            break;
        }
        gameMs += a.ms;
        bareMs += b.ms;
        gameFirst += a.firstFrameMs;
        bareFirst += b.firstFrameMs;
        gamePeak = std::max(gamePeak, a.peakMb);
        barePeak = std::max(barePeak, b.peakMb);
        ++n;
        state.SetIterationTime((probeFirstFrame ? a.firstFrameMs : a.ms) / 1000.0);
    }
    if (n > 0) {
        state.counters["game_ms"] = gameMs / n;
        state.counters["bare_ms"] = bareMs / n;
        if (probeFirstFrame) {
            state.counters["game_first_frame_ms"] = gameFirst / n;
            state.counters["bare_first_frame_ms"] = bareFirst / n;
            state.counters["first_frame_above_bare_ms"] = (gameFirst - bareFirst) / n;
        }
        state.counters["game_peak_mb"] = gamePeak;
        state.counters["bare_peak_mb"] = barePeak;
        state.counters["above_bare_mb"] = gamePeak - barePeak;
    }
    eng::SetLogEnabled(true);
}

void Single(benchmark::State& state, const std::vector<std::string>& game) {
    eng::SetLogEnabled(false);
    ReturningPlayer player;
    double peak = 0, ms = 0;
    int n = 0;
    for (auto _ : state) {
        const Run a = RunProcess(game, player.home);
        if (!a.ok) {
            state.SkipWithError("the game did not run");
            break;
        }
        peak = std::max(peak, a.peakMb);
        ms += a.ms;
        ++n;
        state.SetIterationTime(a.ms / 1000.0);
    }
    if (n > 0) {
        state.counters["game_ms"] = ms / n;
        state.counters["game_peak_mb"] = peak;
    }
    eng::SetLogEnabled(true);
}

void BM_DesktopColdStartToMenu(benchmark::State& state) {
    Paired(state, {GAME_BINARY, "--frames", "1"}, {BARE_WINDOW, "1"}, true);
}
BENCHMARK(BM_DesktopColdStartToMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_HeadlessColdStartToMenu(benchmark::State& state) {
    Single(state, {GAME_BINARY, "--headless", "--frames", "1"});
}
BENCHMARK(BM_HeadlessColdStartToMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_DesktopMissionMemory(benchmark::State& state) {
    Paired(state, {GAME_BINARY, "--scene", "map1", "--autoplay", "win", "--frames", "120"},
           {BARE_WINDOW, "120"});
}
BENCHMARK(BM_DesktopMissionMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_HeadlessMissionMemory(benchmark::State& state) {
    Single(state, {GAME_BINARY, "--headless", "--scene", "map1", "--mode", "ZombieMode", "--autoplay", "win",
                   "--seed", "3", "--seconds", "120"});
}
BENCHMARK(BM_HeadlessMissionMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
