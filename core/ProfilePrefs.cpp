/*
 * Forwards typed reads and writes to the engine's key/value store and adds the two kinds kept as
 * text, booleans and 64-bit integers. Writes go through the Set methods and wait for Flush, so
 * callers can group several into one save. GetLong alone inspects the stored type, because its
 * entry may be an int, a float or text.
 */
#include "core/ProfilePrefs.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <variant>

#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"

namespace {
const std::string kTrue = "true";
const std::string kFalse = "false";

// The whole text must be a number: "-5" parses, while "", " 12", "12a" and "+5" give nothing, as
// does a value beyond 64 bits.
std::optional<int64_t> ParseLong(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Older builds kept 64-bit values as floats; convert them the way they were read back then,
// saturating instead of overflowing for values outside the 64-bit range.
int64_t LongFromFloat(float value) {
    // NaN compares false with both limits and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    constexpr float kLimit = 9.2233720368547758e18f;  // 2^63
    // 2^63 is exact as a float but one above the largest int64_t, so equality must saturate too.
    if (value >= kLimit) return std::numeric_limits<int64_t>::max();
    if (value <= -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

// Visitor with one overload per stored type; it borrows the key, so it must not outlive the
// GetLong call that creates it.
struct LongReader {
    const std::string& key;
    int64_t defaultValue;
    int64_t operator()(int32_t v) const { return v; }
    int64_t operator()(float v) const { return LongFromFloat(v); }
    int64_t operator()(const std::string& text) const {
        if (const auto v = ParseLong(text)) return *v;
        eng::LogError("ProfilePrefs: \"" + key + "\" holds \"" + text +
                      "\", expected a whole number; using the default");
        return defaultValue;
    }
};
}  // namespace

bool ProfilePrefs::HasKey(const std::string& key) { return eng::Store().HasKey(key); }

void ProfilePrefs::SetString(const std::string& key, const std::string& value) {
    eng::Store().SetString(key, value);
}
void ProfilePrefs::SetInt(const std::string& key, int value) { eng::Store().SetInt(key, value); }
void ProfilePrefs::SetFloat(const std::string& key, float value) { eng::Store().SetFloat(key, value); }
void ProfilePrefs::SetBool(const std::string& key, bool value) { SetString(key, value ? kTrue : kFalse); }
void ProfilePrefs::SetLong(const std::string& key, int64_t value) { SetString(key, std::to_string(value)); }

std::string ProfilePrefs::GetString(const std::string& key) { return GetString(key, std::string()); }
std::string ProfilePrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return eng::Store().GetString(key, defaultValue);
}
int ProfilePrefs::GetInt(const std::string& key) { return GetInt(key, 0); }
int ProfilePrefs::GetInt(const std::string& key, int defaultValue) {
    return eng::Store().GetInt(key, defaultValue);
}
float ProfilePrefs::GetFloat(const std::string& key) { return GetFloat(key, 0.0f); }
float ProfilePrefs::GetFloat(const std::string& key, float defaultValue) {
    return eng::Store().GetFloat(key, defaultValue);
}
bool ProfilePrefs::GetBool(const std::string& key) { return GetString(key) == kTrue; }
// The default counts only when the key is absent: a stored "True" or "1" reads as false even with
// a default of true.
bool ProfilePrefs::GetBool(const std::string& key, bool defaultValue) {
    return GetString(key, defaultValue ? kTrue : kFalse) == kTrue;
}

int64_t ProfilePrefs::GetLong(const std::string& key, int64_t defaultValue) {
    const auto stored = eng::Store().Get(key);
    if (!stored) return defaultValue;
    return std::visit(LongReader{key, defaultValue}, *stored);
}

void ProfilePrefs::DeleteKey(const std::string& key) { eng::Store().DeleteKey(key); }
void ProfilePrefs::DeleteAll() { eng::Store().DeleteAll(); }
void ProfilePrefs::Flush() { eng::Store().Save(); }
