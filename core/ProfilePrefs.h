#pragma once
// The game's facade over the persistent key/value store: one-to-one forwards plus booleans
// kept as the texts "true"/"false" and 64-bit integers kept as decimal text. Holds no state.

#include <cstdint>
#include <optional>
#include <string>

class ProfilePrefs {
public:
    static bool HasKey(const std::string& key);

    // Writes; none of them saves (Flush does).
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetBool(const std::string& key, bool value);
    static void SetLong(const std::string& key, int64_t value);

    // Reads return the default when the key is absent.
    static std::string GetString(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static int GetInt(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue);
    static float GetFloat(const std::string& key);
    static float GetFloat(const std::string& key, float defaultValue);
    /// True exactly when the stored text is "true" (case-sensitive).
    static bool GetBool(const std::string& key);
    static bool GetBool(const std::string& key, bool defaultValue);
    /// Reads the decimal text SetLong writes; an older float entry is still understood.
    static int64_t GetLong(const std::string& key, int64_t defaultValue);

    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    /// Saves the store to persistent storage.
    static void Flush();

    // Kept for callers of the older facade; they have nothing to do.
    static void Serialize() {}
    static void Deserialize() {}
    static std::optional<std::string> EscapeNonSeperators(const std::string&) { return std::nullopt; }
    static std::optional<std::string> DeEscapeNonSeperators(const std::string&) { return std::nullopt; }
};
