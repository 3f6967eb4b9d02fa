#include "engine/ui/UINumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace eng {

namespace {

const char* NotFinite(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0.0f ? "Infinity" : "-Infinity";
    return nullptr;
}

std::string TwoDigits(int v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

}  // namespace

std::string FormatClock(int totalSeconds) {
    const int t = std::max(totalSeconds, 0);
    return TwoDigits(t / 60) + ":" + TwoDigits(t % 60);
}

std::string FormatFixed(float value, int decimals) {
    if (const char* text = NotFinite(value)) return text;
    const int places = std::clamp(decimals, 0, 9);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", places, static_cast<double>(value));
    std::string text = buffer;
    // "-0.00": the sign of a value too small to show says nothing to a player.
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

std::string FormatShortest(float value) {
    if (const char* text = NotFinite(value)) return text;
    const float magnitude = std::abs(value);
    char buffer[64];
    // Plain digits in the range people read, an exponent ("1E-07", "1E+15") outside it.
    const bool plain = magnitude == 0.0f || (magnitude >= 1e-5f && magnitude < 1e15f);
    const auto result = plain ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                              : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string text(buffer, result.ptr);
    if (plain) return text;
    // to_chars writes "1e-07" (at least two exponent digits): only the marker changes.
    text[text.find('e')] = 'E';
    return text;
}

}  // namespace eng
