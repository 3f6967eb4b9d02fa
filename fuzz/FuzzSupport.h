#pragma once
// What every fuzz target shares: a silent log (the loaders report every problem, which would drown
// the fuzzer's own output) and the input as text.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/GameSetup.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace fuzzsupport {

inline void Quiet() {
    static const bool once = [] {
        eng::SetLogToStderr(false);
        eng::SetLogSink([](eng::LogLevel, std::string_view) {});
        return true;
    }();
    (void)once;
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The game's types and class-level fields registered once, over the store's in-memory default.
inline void Game() {
    static const bool once = [] {
        RegisterGame();
        return true;
    }();
    (void)once;
}

/// A data folder of the target's own, removed when the process ends.
struct ScratchData {
    std::string path;
    ScratchData() {
        path = (std::filesystem::temp_directory_path() / "fuzz_data_XXXXXX").string();
        if (!mkdtemp(path.data())) std::abort();
        eng::SetDataDir(path);
    }
    ~ScratchData() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

inline const std::string& DataDir() {
    static const ScratchData dir;
    return dir.path;
}

inline void WriteDataFile(const std::string& name, std::string_view bytes) {
    std::ofstream(std::filesystem::path(DataDir()) / name, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fuzzsupport
