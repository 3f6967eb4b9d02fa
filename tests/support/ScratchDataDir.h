#pragma once
// A data folder of one test's own under the temp folder: the engine reads resources from it while it
// lives, and it is removed with everything in it afterwards. Header-only, shared by the test folders.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"

namespace testsupport {

/// A folder of one test's own under the temp folder, removed with everything in it afterwards.
/// Close the stores and files in it before it goes.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix) {
        static std::atomic<int> counter{0};
        dir = std::filesystem::temp_directory_path() /
              (prefix + "_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(dir);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return dir; }
    /// `name` under the folder, as a string.
    std::string File(const std::string& name) const { return (dir / name).string(); }

private:
    std::filesystem::path dir;
};

class ScratchDataDir {
public:
    explicit ScratchDataDir(const std::string& prefix) : previous(eng::DataDir()) {
        static std::atomic<int> counter{0};
        dir = std::filesystem::temp_directory_path() /
              (prefix + "_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(dir);
        eng::SetDataDir(dir.string());
    }
    ~ScratchDataDir() {
        eng::SetDataDir(previous);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    ScratchDataDir(const ScratchDataDir&) = delete;
    ScratchDataDir& operator=(const ScratchDataDir&) = delete;

    /// Writes `bytes` to `name` (a path under the folder; parent folders are made).
    void Write(const std::string& name, const std::string& bytes) const {
        const auto path = dir / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        Write(name, std::string(bytes.begin(), bytes.end()));
    }
    const std::filesystem::path& Path() const { return dir; }

private:
    std::filesystem::path dir;
    std::string previous;
};

}  // namespace testsupport
