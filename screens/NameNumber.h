#pragma once
// Button names that carry a number ("Level" + k, "WeaponW" + k, k + "Map"): the number is read from
// the rest of the name, and only a whole decimal number counts, so a stray name such as "Level" or
// "Level1a" selects nothing.

#include <optional>
#include <string_view>

/// The value of `digits` when it is one or more decimal digits that fit an int; no sign, no spaces.
std::optional<int> ParseWholeNumber(std::string_view digits);
/// The number after `prefix` in `name` ("Level12" with "Level" -> 12), or nothing.
std::optional<int> NumberAfterPrefix(std::string_view name, std::string_view prefix);
/// The number before `suffix` in `name` ("3Map" with "Map" -> 3), or nothing.
std::optional<int> NumberBeforeSuffix(std::string_view name, std::string_view suffix);
