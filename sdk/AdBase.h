#pragma once
// What the ad units share.

#include <optional>
#include <string>

class AdBase {
public:
    /// Free text made fit to be a word of an event name: longer than 20 characters it is cut to its
    /// first 19, and every ".", " ", ":", "<" and ">" becomes "_". Absent stays absent.
    static std::optional<std::string> EventString(const std::optional<std::string>& text);
};
