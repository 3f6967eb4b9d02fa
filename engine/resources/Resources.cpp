/*
 * Turns a resource name into a file under one process-wide data folder and reads that file whole.
 * LoadTextResource goes through ResourcePath, which checks the name before it probes the disk. A
 * refused name and a missing file both come back as nullopt, so they share one log line.
 */
#include "engine/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"

#ifndef GAME_DATA_DIR
#define GAME_DATA_DIR "data"
#endif

namespace eng {
namespace {
std::string& DataDirRef() {
    static std::string dir = GAME_DATA_DIR;
    return dir;
}

bool IsSafeName(const std::string& name) {
    if (name.empty()) return false;
    const std::filesystem::path p(name);
    if (p.is_absolute()) return false;
    // Compares whole path components: "a/../b" is refused, while "a..b" passes.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}
}  // namespace

void SetDataDir(const std::string& dir) { DataDirRef() = dir; }
const std::string& DataDir() { return DataDirRef(); }

std::optional<std::string> ResourcePath(const std::string& name) {
    if (!IsSafeName(name)) return std::nullopt;
    // The empty extension comes first, so a file named exactly "Weapons" wins over "Weapons.xml".
    for (const char* ext : {"", ".xml", ".json", ".txt"}) {
        const std::filesystem::path p = std::filesystem::path(DataDir()) / (name + ext);
        std::error_code ec;
        // With an error_code a failed probe returns false instead of throwing, and the loop tries
        // the next extension.
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return std::nullopt;
}

std::optional<std::string> LoadTextResource(const std::string& name) {
    const auto path = ResourcePath(name);
    if (!path) {
        LogError("Resources: no resource \"" + name + "\" in " + DataDir());
        return std::nullopt;
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        LogError("Resources: cannot read " + *path);
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace eng
