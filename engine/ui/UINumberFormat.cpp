#include "engine/ui/UINumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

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
    const size_t places = static_cast<size_t>(std::clamp(decimals, 0, 9));
    // Rounded from the float's shortest decimal text, halves away from zero, so 2.675f, which
    // reads "2.675", shows "2.68" as a player expects, not the "2.67" of its binary value.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::abs(value), std::chars_format::fixed);
    const std::string shortest(buffer, result.ptr);
    const size_t point = shortest.find('.');
    std::string whole = shortest.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : shortest.substr(point + 1);
    const bool roundUp = fraction.size() > places && fraction[places] >= '5';
    fraction.resize(places, '0');
    std::string digits = whole + fraction;
    if (roundUp) {
        size_t k = digits.size();
        while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
        if (k == 0)
            digits.insert(0, "1");
        else
            ++digits[k - 1];
    }
    std::string text = digits.substr(0, digits.size() - places);
    if (places > 0) text += "." + digits.substr(digits.size() - places);
    // "-0.00": the sign of a value too small to show says nothing to a player.
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    return value < 0.0f && !zero ? "-" + text : text;
}

std::string FormatShortest(float value) {
    if (const char* text = NotFinite(value)) return text;
    const float magnitude = std::abs(value);
    char buffer[64];
    // Plain digits in the range people read, an exponent ("1E-07", "1E+15") outside it.
    const bool plain = magnitude == 0.0f || (magnitude >= 1e-5f && magnitude < 1e15f);
    const auto result =
        plain ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
              : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string text(buffer, result.ptr);
    if (plain) return text;
    // to_chars writes "1e-07" (at least two exponent digits): only the marker changes.
    text[text.find('e')] = 'E';
    return text;
}

}  // namespace eng
