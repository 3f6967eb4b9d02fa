// Cost of one save of the key/value store: 200 changed keys (ints, floats and strings) committed
// to a real file in a scratch folder, synced as the game's saves are.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

// Only KeyValueStore::Save is timed: the Set calls before it run with the clock paused, and each
// round gives the same keys new values, so that every save has changes to write.
constexpr int kChangedKeys = 200;

void BM_SaveChangedKeys(benchmark::State& state) {
    std::string folder = (fs::temp_directory_path() / "store-bench-XXXXXX").string();
    // mkdtemp writes the unique name over the X characters in place, hence the mutable buffer.
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("cannot make a scratch folder");
        return;
    }
    std::vector<std::string> keys;
    for (int i = 0; i < kChangedKeys; ++i)
        keys.push_back("level" + std::to_string(i / 3) + "_entry" + std::to_string(i));
    {
        // Scoped to this block so that the store is destroyed before its folder is removed.
        eng::KeyValueStore store;
        if (!store.Open(folder + "/store.db")) state.SkipWithError("cannot open the store");
        int32_t round = 0;
        for (auto _ : state) {
            state.PauseTiming();
            ++round;
            for (int i = 0; i < kChangedKeys; ++i) {
                const std::string& key = keys[static_cast<size_t>(i)];
                // The remainder fixes each key's type for all rounds: 67 ints, 67 floats and 66
                // strings.
                if (i % 3 == 0) store.SetInt(key, round);
                if (i % 3 == 1) store.SetFloat(key, static_cast<float>(round) * 0.5f);
                if (i % 3 == 2) store.SetString(key, "weapon-" + std::to_string(round));
            }
            state.ResumeTiming();
            if (!store.Save()) state.SkipWithError("save failed");
        }
        state.SetItemsProcessed(state.iterations() * kChangedKeys);
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_SaveChangedKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
