// Cost of building both catalogues at start-up (file read, XML parse, stored-state reads and
// first-start writes) over the in-memory store.

#include <benchmark/benchmark.h>

#include "core/CoreStatics.h"
#include "core/PropManagerR.h"
#include "core/WeaponManagerR.h"
#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"

namespace {

// A later start: every stored key already exists, so the init writes are skipped.
void BM_CataloguesLaterStart(benchmark::State& state) {
    eng::SetLogEnabled(false);
    eng::Store().Close();
    ResetCoreStatics();
    {
        const WeaponManagerR warm;
        const PropManagerR warmProps;
    }
    for (auto _ : state) {
        const WeaponManagerR weapons;
        const PropManagerR props;
        benchmark::DoNotOptimize(weapons.weapons.data());
        benchmark::DoNotOptimize(props.allProps.data());
    }
    ResetCoreStatics();
    eng::Store().Close();
    eng::SetLogEnabled(true);
}
BENCHMARK(BM_CataloguesLaterStart);

// A first start: the store is empty, so every item's starting values are written and saved.
void BM_CataloguesFirstStart(benchmark::State& state) {
    eng::SetLogEnabled(false);
    for (auto _ : state) {
        state.PauseTiming();
        eng::Store().Close();
        ResetCoreStatics();
        state.ResumeTiming();
        const WeaponManagerR weapons;
        const PropManagerR props;
        benchmark::DoNotOptimize(weapons.weapons.data());
        benchmark::DoNotOptimize(props.allProps.data());
    }
    ResetCoreStatics();
    eng::Store().Close();
    eng::SetLogEnabled(true);
}
BENCHMARK(BM_CataloguesFirstStart);

}  // namespace
