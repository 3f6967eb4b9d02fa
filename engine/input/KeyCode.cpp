/*
 * Translates between KeyCode values and the lower-case names content uses, in both directions,
 * from one constant table. KeyCodeName indexes that table by the numeric code, while
 * KeyCodeFromName goes through Lookup, which searches a hash map built from the same rows on first
 * use. A compile-time check ties each row to its enumerator, so a change to the enumeration must
 * be matched here at the same position.
 */
#include "engine/input/KeyCode.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <unordered_map>

namespace eng {
namespace {

struct KeyName {
    KeyCode code;
    const char* name;
};

// Content names, one per code, in the order of the enumeration (KeyCodeName indexes it).
constexpr std::array<KeyName, kKeyCodeCount> kKeyNames{{
    {KeyCode::None, "none"},
    {KeyCode::A, "a"},
    {KeyCode::B, "b"},
    {KeyCode::C, "c"},
    {KeyCode::D, "d"},
    {KeyCode::E, "e"},
    {KeyCode::F, "f"},
    {KeyCode::G, "g"},
    {KeyCode::H, "h"},
    {KeyCode::I, "i"},
    {KeyCode::J, "j"},
    {KeyCode::K, "k"},
    {KeyCode::L, "l"},
    {KeyCode::M, "m"},
    {KeyCode::N, "n"},
    {KeyCode::O, "o"},
    {KeyCode::P, "p"},
    {KeyCode::Q, "q"},
    {KeyCode::R, "r"},
    {KeyCode::S, "s"},
    {KeyCode::T, "t"},
    {KeyCode::U, "u"},
    {KeyCode::V, "v"},
    {KeyCode::W, "w"},
    {KeyCode::X, "x"},
    {KeyCode::Y, "y"},
    {KeyCode::Z, "z"},
    {KeyCode::Alpha0, "0"},
    {KeyCode::Alpha1, "1"},
    {KeyCode::Alpha2, "2"},
    {KeyCode::Alpha3, "3"},
    {KeyCode::Alpha4, "4"},
    {KeyCode::Alpha5, "5"},
    {KeyCode::Alpha6, "6"},
    {KeyCode::Alpha7, "7"},
    {KeyCode::Alpha8, "8"},
    {KeyCode::Alpha9, "9"},
    {KeyCode::Space, "space"},
    {KeyCode::Return, "return"},
    {KeyCode::Escape, "escape"},
    {KeyCode::Tab, "tab"},
    {KeyCode::Backspace, "backspace"},
    {KeyCode::LeftShift, "left shift"},
    {KeyCode::RightShift, "right shift"},
    {KeyCode::LeftControl, "left ctrl"},
    {KeyCode::RightControl, "right ctrl"},
    {KeyCode::LeftAlt, "left alt"},
    {KeyCode::RightAlt, "right alt"},
    {KeyCode::UpArrow, "up"},
    {KeyCode::DownArrow, "down"},
    {KeyCode::LeftArrow, "left"},
    {KeyCode::RightArrow, "right"},
    {KeyCode::F1, "f1"},
    {KeyCode::F2, "f2"},
    {KeyCode::F3, "f3"},
    {KeyCode::F4, "f4"},
    {KeyCode::F5, "f5"},
    {KeyCode::F6, "f6"},
    {KeyCode::F7, "f7"},
    {KeyCode::F8, "f8"},
    {KeyCode::F9, "f9"},
    {KeyCode::F10, "f10"},
    {KeyCode::F11, "f11"},
    {KeyCode::F12, "f12"},
    {KeyCode::Mouse0, "mouse 0"},
    {KeyCode::Mouse1, "mouse 1"},
    {KeyCode::Mouse2, "mouse 2"},
}};

// A swapped row fails here, and so does a missing one: the array's unfilled last entry is zeroed,
// so its code is None (0) and not its index.
static_assert(
    [] {
        for (size_t i = 0; i < kKeyNames.size(); ++i)
            if (static_cast<size_t>(kKeyNames[i].code) != i) return false;
        return true;
    }(),
    "kKeyNames must list every key code once, in enumeration order");

/// Every content name, built once: queries come every frame, from each key the game reads.
const std::unordered_map<std::string_view, KeyCode>& NameTable() {
    // Allocated once and never freed, so a lookup made while other statics are being destroyed
    // still finds it. The keys are views of string literals, which live as long as the program.
    static const auto* table = [] {
        auto* names = new std::unordered_map<std::string_view, KeyCode>();
        for (const KeyName& k : kKeyNames) names->emplace(k.name, k.code);
        return names;
    }();
    return *table;
}

// Taken from the table, so that a longer new name also widens the buffer in Lookup; with these
// rows it is 11, for "right shift".
constexpr size_t kLongestName = [] {
    size_t longest = 0;
    for (const KeyName& k : kKeyNames) longest = std::max(longest, std::string_view(k.name).size());
    return longest;
}();

// Tries the name as written first and folds case only after a miss. "Left Shift" misses, is folded
// to "left shift" and then gives LeftShift; an empty name misses and has nothing to fold, so it is
// absent.
std::optional<KeyCode> Lookup(std::string_view name) {
    const auto& table = NameTable();
    if (const auto it = table.find(name); it != table.end()) return it->second;
    // Names are matched ignoring case; the table holds them in lower case.
    if (name.size() > kLongestName) return std::nullopt;
    std::array<char, kLongestName> lower{};
    bool changed = false;
    for (size_t i = 0; i < name.size(); ++i) {
        // tolower is undefined for negative values other than EOF, and a byte above 127 can be
        // negative in a plain char, hence the cast to unsigned char.
        lower[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
        changed |= lower[i] != name[i];
    }
    // Nothing was folded, so a second search would only repeat the first miss.
    if (!changed) return std::nullopt;
    if (const auto it = table.find(std::string_view(lower.data(), name.size())); it != table.end())
        return it->second;
    return std::nullopt;
}

}  // namespace

// A code outside the table, Count included, gets the name of None instead of reading past the end.
const char* KeyCodeName(KeyCode code) {
    const auto index = static_cast<size_t>(code);
    return index < kKeyNames.size() ? kKeyNames[index].name : "none";
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name, std::string* error) {
    // "none" is a valid name: a desktop key the content leaves unbound, which is never pressed.
    if (const auto code = Lookup(name)) return code;
    if (error)
        *error = "unknown key name \"" + std::string(name) +
                 "\" (expected a letter, a digit, \"space\", \"return\", \"escape\", \"tab\", "
                 "\"backspace\", \"left shift\", \"left ctrl\", \"left alt\" (or right), \"up\", "
                 "\"down\", \"left\", \"right\", \"f1\"..\"f12\" or \"mouse 0\"..\"mouse 2\")";
    return std::nullopt;
}

}  // namespace eng
