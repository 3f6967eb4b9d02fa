// The cost of one frame of play on the headless runner: map1, the 20-s walk-and-fire script of
// bench/scripts/map1_walk_fire.txt (stick forward, a fire tap every 1.5 s, turns, one HUD reload),
// null renderer, Bullet physics, fixed 60 Hz clock. Start-up (menu, mission load, the script's first
// 2.5 s) runs before the measurement; then every frame of the 20 s is measured:
//   instructions_per_frame  user-space instructions retired (perf_event_open), when the kernel allows
//                           it (perf_event_paranoid <= 2, a PMU visible); absent otherwise
//   cpu_us_per_frame        thread CPU time
//   allocs_per_frame        calls of operator new
// Instruction counts do not depend on the machine's load. The same figure under callgrind (no PMU
// needed), counting only the measured frames:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*MeasuredFrames*'
//       build/default/bench/bench_map1_headless_bench
// (one command line), then the dump's Ir total / 1200 frames (callgrind_annotate shows it).

#include <benchmark/benchmark.h>
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

#include "app/runner/RunnerCore.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

namespace {
std::atomic<int64_t> allocations{0};
}  // namespace

// The counting allocator of this program: malloc and free underneath, as the default one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kStartupFrames = 150;    // the script's "wait 2.5"
constexpr int kMeasuredFrames = 1200;  // its 20 s of play

/// User-space instructions of this thread; invalid when the kernel gives no counter.
class InstructionCounter {
public:
    InstructionCounter() {
        perf_event_attr attr{};
        attr.size = sizeof attr;
        attr.type = PERF_TYPE_HARDWARE;
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.disabled = 1;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        fd = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    }
    ~InstructionCounter() {
        if (fd >= 0) close(fd);
    }
    bool valid() const { return fd >= 0; }
    void Start() {
        if (fd < 0) return;
        ioctl(fd, PERF_EVENT_IOC_RESET, 0);
        ioctl(fd, PERF_EVENT_IOC_ENABLE, 0);
    }
    int64_t Stop() {
        if (fd < 0) return 0;
        ioctl(fd, PERF_EVENT_IOC_DISABLE, 0);
        int64_t count = 0;
        return read(fd, &count, sizeof count) == sizeof count ? count : 0;
    }

private:
    int fd = -1;
};

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// The headless runner's boot with the walk-and-fire script, then the mission load and start-up,
/// through the same runner core the game uses.
bool StartUp(RunnerCore& core, std::string& error) {
    RunOutcome outcome;
    if (!core.Boot(outcome)) return error = outcome.message, false;
    for (int i = 0; i < kStartupFrames; ++i)
        if (!core.Step(kFrame, outcome)) return error = outcome.message, false;
    return eng::SceneManager::ActiveSceneName() == "map1" || (error = "map1 did not start", false);
}

/// Kept out of line and named so callgrind can count just these frames (see the top of the file).
[[gnu::noinline]] void MeasuredFrames(RunnerCore& core, int count) {
    RunOutcome outcome;
    for (int i = 0; i < count; ++i) core.Step(kFrame, outcome);
}

void BM_Map1WalkAndFireFrame(benchmark::State& state) {
    eng::SetLogEnabled(false);
    RunnerOptions options;
    options.headless = true;
    options.scene = "map1";
    options.memoryStore = true;
    options.scriptFile = GAME_BENCH_SCRIPTS_DIR "/map1_walk_fire.txt";
    RunnerCore core(options);
    std::string error;
    if (!StartUp(core, error)) {
        state.SkipWithError(("start-up: " + error).c_str());
        eng::SetLogEnabled(true);
        return;
    }
    InstructionCounter counter;
    int64_t instructions = 0;
    int64_t allocs = 0;
    double cpu = 0;
    for (auto _ : state) {
        const int64_t allocsBefore = allocations.load();
        const double cpuBefore = ThreadCpuSeconds();
        counter.Start();
        MeasuredFrames(core, kMeasuredFrames);
        instructions += counter.Stop();
        cpu += ThreadCpuSeconds() - cpuBefore;
        allocs += allocations.load() - allocsBefore;
    }
    const double frames = static_cast<double>(kMeasuredFrames);
    if (counter.valid())
        state.counters["instructions_per_frame"] = static_cast<double>(instructions) / frames;
    state.counters["cpu_us_per_frame"] = cpu / frames * 1e6;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / frames;
    RunOutcome outcome;
    core.Finish(outcome);
    eng::Engine::Reset();
    eng::SetLogEnabled(true);
}
// One iteration is the whole 20-s run: the script's timing needs its frames in order.
BENCHMARK(BM_Map1WalkAndFireFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
