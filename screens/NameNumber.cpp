/*
 * Reads the number in a button name: both name functions cut off the fixed part and leave every
 * check to ParseWholeNumber.
 */
#include "screens/NameNumber.h"

#include <limits>

std::optional<int> ParseWholeNumber(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    long long value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Tested after each digit, so the wider value itself cannot overflow: 2147483648 is
        // refused at its tenth digit.
        if (value > std::numeric_limits<int>::max()) return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<int> NumberAfterPrefix(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return std::nullopt;
    return ParseWholeNumber(name.substr(prefix.size()));
}

std::optional<int> NumberBeforeSuffix(std::string_view name, std::string_view suffix) {
    if (!name.ends_with(suffix)) return std::nullopt;
    return ParseWholeNumber(name.substr(0, name.size() - suffix.size()));
}
