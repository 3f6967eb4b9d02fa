/*
 * Reads and replaces whole files, turning each failed read or save into a log line, an analytics
 * event and an empty or false result.
 */
#include "sdk/FileMgr.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/log/Log.h"
#include "sdk/Analytics.h"

namespace {
/// "FireMgr_<step>_Failed" and the same followed by the kind of the failure.
void Failed(FireMgrEnum step, const std::string& kind) {
    // A failed read sends FireMgr_ReadFile_Failed, then that name with the kind added.
    Analytics::Event({Word(EventType::FireMgr), Word(step), Word(Result::Failed), kind}, {2});
}
}  // namespace

bool FileMgr::Exists(const std::string& path) const {
    std::error_code ec;
    // The error_code overload gives false for an unreachable path instead of throwing; a directory
    // is false as well.
    return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::vector<uint8_t>> FileMgr::ReadFile(const std::string& path) const {
    eng::Log("FileMgr: ReadFile Path:" + path);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    // On an error file_size returns the largest possible number, which must not become the
    // buffer's size. An empty file gives an empty vector, not an absent result.
    std::vector<uint8_t> bytes(ec ? 0 : size);
    if (ec || !in ||
        !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        eng::LogError("FileMgr: ReadFile Error:" + (ec ? ec.message() : std::string("cannot read ") + path));
        Failed(FireMgrEnum::ReadFile, ec ? "std.filesystem.filesystem_error" : "std.ios_base.failure");
        return std::nullopt;
    }
    return bytes;
}

bool FileMgr::SaveFile(const std::vector<uint8_t>& bytes, const std::string& path) const {
    eng::Log("FileMgr: SaveFile Path:" + path);
    const std::string temporary = path + ".part";
    {
        // The inner block closes the stream before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushing pushes buffered bytes out now, so a full disk, for example, shows in the test
        // below and not in the destructor, where it would go unnoticed.
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            eng::LogError("FileMgr: SaveFile Error:cannot write " + temporary);
            Failed(FireMgrEnum::SaveFile, "std.ios_base.failure");
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        eng::LogError("FileMgr: SaveFile Error:" + ec.message());
        Failed(FireMgrEnum::SaveFile, "std.filesystem.filesystem_error");
        return false;
    }
    return true;
}
