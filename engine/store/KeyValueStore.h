#pragma once
// The persistent key/value store: string keys mapping to one 32-bit int, 32-bit float or string.
// Writes stay in memory until Save(), which commits them in one SQLite transaction.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace eng {

class KeyValueStore {
public:
    using Value = std::variant<int32_t, float, std::string>;

    KeyValueStore();
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    /// Opens (or creates, with its folder) the store file and loads every saved entry into memory,
    /// replacing whatever the store held before (unsaved changes are dropped).
    /// A file that is not a readable store (not a database, no "entries" table, failed integrity
    /// check) is renamed to "<path>.corrupt-<UTC yyyymmdd-hhmmss>" with a warning, and the store
    /// starts empty on a fresh file. Returns false only when no file can be used at all (the store
    /// then works in memory only and Path() is empty); a file that is merely locked or unreadable
    /// is left untouched.
    /// A file that may not be written (no write bit, or access() refuses it; or its folder likewise)
    /// is opened read-only: its values are read and used, Save() writes nothing and warns once, and
    /// nothing is created, moved or repaired, not even when it is damaged (then Open fails).
    bool Open(const std::string& path);
    /// Drops the file link and every entry; the store is in memory only afterwards.
    void Close();
    const std::string& Path() const;
    /// Whether the open file is read but never written (see Open).
    bool IsReadOnly() const;
    /// Why the last Open returned false; empty after a successful one.
    const std::string& LastOpenError() const;

    bool HasKey(const std::string& key) const;
    void SetInt(const std::string& key, int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    /// Reads return the default when the key is absent or holds a value of another type.
    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    std::optional<Value> Get(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Writes every change since the last save in one transaction. Returns false (and logs)
    /// when the file cannot be written; the in-memory values stay and the next save retries.
    /// A store without a file, or a read-only one, saves nothing and returns true. Reads, writes and saves
    /// take the store's lock, so any thread may use them; Open(), Close() and Path() belong to the runner.
    bool Save();
    /// Whether changes are waiting for Save().
    bool IsDirty() const;

    /// For crash tests: when `path` is not empty, every later Open appends the values it loaded, and
    /// every Save that writes appends the values it is about to commit, before committing them, as
    /// one JSON line each: {"event":"open"|"save","values":{"key":[type,value],...}} (type 0 int,
    /// 1 float, 2 string; a NaN float is null). So after the process is killed the file holds each
    /// state the store may be in: the last line saved, or the one before it.
    void SetSaveJournal(const std::string& path);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

/// The process-wide store the game uses (in memory until the runner opens a file).
KeyValueStore& Store();

}  // namespace eng
