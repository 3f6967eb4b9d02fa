#pragma once
// Checks that stand between remote data (package names, addresses from a downloaded list) and an
// intent or the browser: the platform's package-name pattern, percent-encoding and the addresses the
// desktop may open.

#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// ^[a-zA-Z][a-zA-Z0-9_]*(\.[a-zA-Z][a-zA-Z0-9_]*)+$, at most 255 characters.
bool IsValidPackageName(std::string_view name);
/// Every byte but A-Z a-z 0-9 - . _ ~ as %XX (upper-case hex).
std::string PercentEncode(std::string_view text);
/// A well-formed https address: "https://", a host of letters, digits, dots and hyphens (no user
/// part), then printable ASCII without spaces, quotes, angle brackets or back-slashes; at most 2048.
bool IsOpenableHttpsAddress(std::string_view address);
/// `prefix` + the encoded package ("market://details?id=" + ...), absent for a malformed package name.
std::optional<std::string> PackageAddress(std::string_view prefix, std::string_view package);

}  // namespace eng
