/*
 * Finds rows of the constexpr mode table by value, name or free text and returns pointers into
 * that static array, so a caller never owns or frees a row.
 */
#include "core/ModeTable.h"

#include <algorithm>
#include <charconv>

#include "core/GameR.h"

const ModeRow* ModeTable::Of(int mode) {
    if (mode < 0 || mode >= kCount) return nullptr;
    return &rows[static_cast<size_t>(mode)];
}

const ModeRow* ModeTable::Named(std::string_view name) {
    const auto it = std::ranges::find(rows, name, &ModeRow::name);
    return it == rows.end() ? nullptr : &*it;
}

// Text that is wholly a number is settled by value, so "1" gives ZombieMode and "9" gives nothing;
// "1x" fails the full-length check and is tried as a name.
std::optional<int> ModeTable::Parse(std::string_view text) {
    int number = -1;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, number);
    if (!text.empty() && ec == std::errc() && ptr == end)
        return Of(number) ? std::optional(number) : std::nullopt;
    const ModeRow* row = Named(text);
    return row ? std::optional<int>(row->mode) : std::nullopt;
}

const ModeRow* ModeTable::Current() { return GameR::modeManager ? Of(GameR::modeManager->curMode) : nullptr; }

std::string ModeTable::NameList() {
    std::string names;
    for (const ModeRow& row : rows) names += (names.empty() ? "" : ", ") + std::string(row.name);
    return names;
}
