#pragma once
// The first line where two runs' logs part, for a failure message that shows where a repeat went astray.

#include <algorithm>
#include <string>
#include <vector>

namespace testsupport {

/// "line N:\n  <a's line>\n  <b's line>" at the first difference ("(nothing)" past the shorter one),
/// "same" when the two are equal.
inline std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string left = i < a.size() ? a[i] : "(nothing)";
        const std::string right = i < b.size() ? b[i] : "(nothing)";
        if (left != right) return "line " + std::to_string(i + 1) + ":\n  " + left + "\n  " + right;
    }
    return "same";
}

}  // namespace testsupport
