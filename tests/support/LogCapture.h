#pragma once
// Collects every log line written while it lives, for tests that check what the game reports.
// Header-only, shared by every test folder.

#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

namespace testsupport {

class LogCapture {
public:
    LogCapture() {
        previous = eng::SetLogSink([this](eng::LogLevel level, std::string_view line) {
            lines.emplace_back(line);
            if (level == eng::LogLevel::Error) ++errors;
        });
    }
    ~LogCapture() { eng::SetLogSink(std::move(previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(const std::string& text) const {
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    /// Every captured line, one per row (for failure messages).
    std::string All() const {
        std::string out;
        for (const auto& line : lines) out += line + "\n";
        return out;
    }
    const std::vector<std::string>& Lines() const { return lines; }
    int Errors() const { return errors; }

private:
    std::vector<std::string> lines;
    int errors = 0;
    eng::LogSink previous;
};

}  // namespace testsupport
