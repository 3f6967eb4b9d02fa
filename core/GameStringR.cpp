/*
 * Fills numbers into text in one left-to-right pass.
 */
#include "core/GameStringR.h"

std::string GameStringR::Fill(const std::string& text, const std::string& placeholder, long long number) {
    // An empty placeholder would match at every position without advancing, and the loop would
    // never end.
    if (placeholder.empty()) return text;
    const std::string value = std::to_string(number);
    std::string out;
    out.reserve(text.size() + value.size());
    size_t from = 0;
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, from)) {
        out.append(text, from, at - from);
        out += value;
        // Continues after the placeholder, so inserted digits are not searched again.
        from = at + placeholder.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}
