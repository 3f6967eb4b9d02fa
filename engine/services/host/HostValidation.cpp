// Package-name, encoding and address checks.

#include "engine/services/host/HostValidation.h"

#include <cctype>

namespace eng {
namespace {

// Tests text byte by byte against fixed ASCII sets and builds addresses from what passes. The two
// letter and digit helpers underlie the other checks, so results don't depend on the locale.
// PackageAddress chains the name check and the encoder; the https check stands alone. Nothing here
// keeps state.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsValidPackageName(std::string_view name) {
    if (name.empty() || name.size() > 255) return false;
    int segments = 0;
    size_t i = 0;
    // The bound includes name.size() so that a trailing dot gets one more pass and is refused:
    // "com." reaches i == 4 with no letter to read.
    while (i <= name.size()) {
        // One segment: a letter, then letters, digits or underscores, up to a dot or the end.
        if (i == name.size() || !IsLetter(name[i])) return false;
        ++i;
        while (i < name.size() && (IsLetter(name[i]) || IsDigit(name[i]) || name[i] == '_')) ++i;
        ++segments;
        if (i == name.size()) break;
        if (name[i] != '.') return false;
        ++i;
    }
    // "com.game" counts 2 and passes; "game" counts 1 and fails.
    return segments >= 2;
}

std::string PercentEncode(std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        // A plain char may be negative, and c >> 4 would then index before hex. Byte 0xC3 becomes
        // %C3.
        const unsigned char c = static_cast<unsigned char>(ch);
        if (IsLetter(ch) || IsDigit(ch) || ch == '-' || ch == '.' || ch == '_' || ch == '~') {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool IsOpenableHttpsAddress(std::string_view address) {
    constexpr std::string_view scheme = "https://";
    if (address.size() > 2048 || address.substr(0, scheme.size()) != scheme) return false;
    const std::string_view rest = address.substr(scheme.size());
    size_t hostEnd = 0;
    while (hostEnd < rest.size() && rest[hostEnd] != '/' && rest[hostEnd] != '?' && rest[hostEnd] != '#')
        ++hostEnd;
    const std::string_view host = rest.substr(0, hostEnd);
    if (host.empty() || host.front() == '.' || host.front() == '-' || host.back() == '.') return false;
    for (const char c : host)
        if (!IsLetter(c) && !IsDigit(c) && c != '.' && c != '-')
            return false;  // no user part, no port tricks
    // Non-ASCII text must arrive already percent-encoded.
    for (const char c : rest.substr(hostEnd)) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7F) return false;
        if (c == '"' || c == '<' || c == '>' || c == '\\' || c == '`' || c == '{' || c == '}' || c == '|' ||
            c == '^')
            return false;
    }
    return true;
}

std::optional<std::string> PackageAddress(std::string_view prefix, std::string_view package) {
    if (!IsValidPackageName(package)) return std::nullopt;
    return std::string(prefix) + PercentEncode(package);
}

}  // namespace eng
