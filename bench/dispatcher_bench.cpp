// Cost of one frame's drain of the main-thread dispatcher with 10,000 posted actions (target: under
// 1 ms), and of an idle drain. Posting is outside the timing; the drain runs inside a real frame.

#include <benchmark/benchmark.h>

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "sdk/MainThreadExecuter.h"
#include "sdk/RegisterSdk.h"

namespace {

constexpr int kActions = 10000;

void BM_DrainPostedActions(benchmark::State& state) {
    eng::SetLogToStderr(false);
    RegisterSdk();
    eng::Engine::Reset();
    MainThreadExecuter* executer = MainThreadExecuter::Instance();
    eng::Engine::Frame(1.0 / 60.0);  // wakes the dispatcher
    long sum = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kActions; ++i) executer->executeInFrame([&sum, i] { sum += i; });
        state.ResumeTiming();
        eng::Engine::Frame(1.0 / 60.0);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kActions);
    eng::Engine::Reset();
}
BENCHMARK(BM_DrainPostedActions)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameWithDispatcher(benchmark::State& state) {
    eng::SetLogToStderr(false);
    RegisterSdk();
    eng::Engine::Reset();
    MainThreadExecuter::Instance();
    for (auto _ : state) eng::Engine::Frame(1.0 / 60.0);
    eng::Engine::Reset();
}
BENCHMARK(BM_IdleFrameWithDispatcher)->Unit(benchmark::kMicrosecond);

}  // namespace
