/*
 * Splits process output into lines, keeps those that must repeat between runs, and locates the
 * game binary relative to the test's build folder.
 */
#include "ReplayTestSupport.h"

#include <filesystem>

namespace replaytest {

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        // Without a further line end, find gives npos and min turns it into the text's length.
        // "a\nb\n" gives two lines, with no empty one at the end.
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> RepeatedLines(const std::vector<std::string>& log) {
    std::vector<std::string> kept;
    for (const std::string& line : log)
        for (const char* prefix : {"trace:", "autoplay:", "runner:"})
            if (line.rfind(prefix, 0) == 0) kept.push_back(line);
    return kept;
}

std::string GameBinary() {
    return (std::filesystem::path(GAME_TEST_BINARY_DIR) / ".." / "app" / "game").lexically_normal().string();
}

}  // namespace replaytest
