#pragma once
// Whole-file read and write for the SDK's caches; failures are logged and reported, never thrown.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class FileMgr {
public:
    bool Exists(const std::string& path) const;
    /// The whole file, or none (logged) when it cannot be read.
    std::optional<std::vector<uint8_t>> ReadFile(const std::string& path) const;
    /// Replaces the file with exactly `bytes`: written to a temporary file beside it, then renamed,
    /// so a failed write leaves the old file whole. Returns false (logged) on failure.
    bool SaveFile(const std::vector<uint8_t>& bytes, const std::string& path) const;
};
