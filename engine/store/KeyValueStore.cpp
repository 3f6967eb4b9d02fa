#include "engine/store/KeyValueStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/log/Log.h"
#include "nlohmann/json.hpp"

namespace eng {
namespace {

namespace fs = std::filesystem;

// The "type" column holds the index of the value's alternative in KeyValueStore::Value, so a
// read can tell an int from a float or a string even where SQLite's own storage classes blur.
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;

// WITHOUT ROWID: the key is the only lookup, so the table is the index. "value" has no declared
// type so SQLite keeps each value's storage class exactly as bound (no affinity conversions).
constexpr const char* kCreateTable =
    "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, type, value FROM entries";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO entries(key, type, value) VALUES(?1, ?2, ?3)";
constexpr const char* kDeleteOne = "DELETE FROM entries WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM entries";

// Another handle on the same file (a second copy of the game, a backup tool) may hold the write
// lock briefly; waiting this long before giving up keeps a save from failing on a blip.
constexpr int kBusyTimeoutMs = 2000;

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

enum class OpenOutcome { Ready, Corrupt, Unusable };

struct OpenAttempt {
    OpenOutcome outcome = OpenOutcome::Ready;
    std::string reason;  // why the file was not usable; empty when Ready
};

OpenAttempt Ready() { return {}; }

// Only codes that say the bytes on disk are wrong count as corruption. Anything else (locked,
// permissions, I/O) is left alone: moving a good file aside over a transient error loses progress.
OpenAttempt Failed(sqlite3* db, const std::string& what) {
    const int code = sqlite3_errcode(db) & 0xff;
    const bool corrupt = code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
    return {corrupt ? OpenOutcome::Corrupt : OpenOutcome::Unusable, what + ": " + sqlite3_errmsg(db)};
}

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    return Statement(raw);
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// SQLite stores a NaN double as NULL, so a NULL float reads back as NaN rather than failing.
void BindValue(sqlite3_stmt* statement, int index, const KeyValueStore::Value& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(statement, index, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        if (std::isnan(*f))
            sqlite3_bind_null(statement, index);
        else
            sqlite3_bind_double(statement, index, static_cast<double>(*f));
    } else {
        BindText(statement, index, std::get<std::string>(value));
    }
}

std::optional<KeyValueStore::Value> ReadInt(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 2) != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 v = sqlite3_column_int64(row, 2);
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return KeyValueStore::Value(static_cast<int32_t>(v));
}

std::optional<KeyValueStore::Value> ReadFloat(sqlite3_stmt* row) {
    const int storage = sqlite3_column_type(row, 2);
    if (storage == SQLITE_NULL) return KeyValueStore::Value(std::numeric_limits<float>::quiet_NaN());
    if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) return std::nullopt;
    return KeyValueStore::Value(static_cast<float>(sqlite3_column_double(row, 2)));
}

std::optional<KeyValueStore::Value> ReadString(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 2) != SQLITE_TEXT) return std::nullopt;
    return KeyValueStore::Value(ColumnText(row, 2));
}

using RowReader = std::optional<KeyValueStore::Value> (*)(sqlite3_stmt*);
constexpr RowReader kReaders[] = {ReadInt, ReadFloat, ReadString};  // indexed by the "type" column
static_assert(std::size(kReaders) == std::variant_size_v<KeyValueStore::Value>);

std::optional<KeyValueStore::Value> ReadRow(sqlite3_stmt* row) {
    const sqlite3_int64 type = sqlite3_column_int64(row, 1);
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER || type < 0 ||
        type >= static_cast<sqlite3_int64>(std::size(kReaders)))
        return std::nullopt;
    return kReaders[type](row);
}

// The integrity report lists every damaged cell under a "*** in database main ***" heading;
// the first problem is enough for a log line.
std::string FirstProblem(const std::string& report) {
    size_t start = 0;
    while (report.compare(start, 4, "*** ") == 0 && report.find('\n', start) != std::string::npos)
        start = report.find('\n', start) + 1;
    const size_t end = report.find('\n', start);
    return report.substr(start, end - start) + (end == std::string::npos ? "" : " ...");
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// "<path>.corrupt-<UTC time>", with a counter when an earlier copy from the same second exists.
std::string AsideName(const std::string& path) {
    const std::string base = path + ".corrupt-" + Timestamp();
    std::error_code ec;
    std::string name = base;
    for (int n = 2; fs::exists(name, ec); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// A file (or its folder) that its owner may not write is played from but never written: the owner
// made it so. The mode bits are read as well as access(), which root passes whatever the bits say.
bool Writable(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return false;
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && access(path.c_str(), W_OK) == 0;
}

bool WantsReadOnly(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return false;
    const fs::path parent = fs::path(path).parent_path();
    return !Writable(path) || !Writable(parent.empty() ? "." : parent.string());
}

// "file:" URI of a path, with the characters URIs reserve escaped.
std::string FileUri(const std::string& path, const char* query) {
    std::string uri = "file:";
    for (const char c : fs::absolute(path).string()) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?" + query;
}

bool MoveIfPresent(const std::string& from, const std::string& to) {
    std::error_code ec;
    if (!fs::exists(from, ec)) return true;
    fs::rename(from, to, ec);
    return !ec;
}

// One line of the crash tests' journal: the event and every value held.
std::string JournalLine(const char* event, const std::map<std::string, KeyValueStore::Value>& values) {
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        nlohmann::json v;
        if (const auto* i = std::get_if<int32_t>(&value))
            v = *i;
        else if (const auto* f = std::get_if<float>(&value))
            v = std::isnan(*f) ? nlohmann::json() : nlohmann::json(static_cast<double>(*f));
        else
            v = std::get<std::string>(value);
        entries[key] = nlohmann::json::array({static_cast<int>(value.index()), v});
    }
    const nlohmann::json line = {{"event", event}, {"values", entries}};
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

struct KeyValueStore::Impl {
    std::mutex mutex;  // the store is one per process; SDK callbacks may touch it off the main thread
    std::string path;
    DbHandle db;
    Statement upsert;
    Statement deleteOne;
    std::map<std::string, Value> values;
    std::set<std::string> changedKeys;  // set or deleted since the last save
    bool clearAll = false;              // DeleteAll() since the last save: the table is emptied first
    bool readOnly = false;              // the file is read, never written
    bool warnedReadOnly = false;        // the one warning that changes are not saved was given
    std::string lastError;              // why the last Open failed
    std::string journalPath;            // crash tests only: see SetSaveJournal

    // Appended with one write() call, so a process killed after it returns leaves the whole line.
    void Journal(const char* event) {
        if (journalPath.empty()) return;
        const std::string line = JournalLine(event, values);
        const int fd = ::open(journalPath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        const bool written =
            fd >= 0 && ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
        if (fd >= 0) ::close(fd);
        if (!written) LogError("store: cannot append to the save journal " + journalPath);
    }

    bool IsDirty() const { return clearAll || !changedKeys.empty(); }
    void ForgetChanges() {
        changedKeys.clear();
        clearAll = false;
    }
    void Disconnect() {
        upsert.reset();
        deleteOne.reset();
        db.reset();
    }

    void Mark(const std::string& key, Value value) {
        const auto found = values.find(key);
        if (found != values.end() && found->second == value) return;
        values[key] = std::move(value);
        changedKeys.insert(key);
    }

    OpenAttempt Connect(const std::string& file);
    OpenAttempt ConnectReadOnly(const std::string& file);
    OpenAttempt CheckIntegrity();
    OpenAttempt EnsureTable();
    OpenAttempt Configure();
    OpenAttempt LoadEntries();
    bool MoveAside(const std::string& file, const std::string& reason);

    bool WriteChanges();
    bool WriteKey(const std::string& key);
};

OpenAttempt KeyValueStore::Impl::Connect(const std::string& file) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db.reset(raw);
    if (!db) return {OpenOutcome::Unusable, "out of memory"};
    if (rc != SQLITE_OK) return Failed(db.get(), "cannot open");
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    for (auto step : {&Impl::CheckIntegrity, &Impl::EnsureTable, &Impl::Configure, &Impl::LoadEntries}) {
        OpenAttempt attempt = (this->*step)();
        if (attempt.outcome != OpenOutcome::Ready) return attempt;
    }
    return Ready();
}

// A file nobody may write is read as it stands (immutable): no log or index is made beside it. Only
// when a log is already there (a save cut short) is it read through that log, which takes an index.
OpenAttempt KeyValueStore::Impl::ConnectReadOnly(const std::string& file) {
    int rc = SQLITE_CANTOPEN;
    std::error_code ec;
    const bool hasLog = fs::exists(file + "-wal", ec);
    for (const char* query : {hasLog ? "mode=ro" : "immutable=1", "immutable=1"}) {
        sqlite3* raw = nullptr;
        rc = sqlite3_open_v2(FileUri(file, query).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                             nullptr);
        db.reset(raw);
        if (!db) return {OpenOutcome::Unusable, "out of memory"};
        if (rc == SQLITE_OK && CheckIntegrity().outcome != OpenOutcome::Unusable) break;
        if (rc == SQLITE_OK) rc = sqlite3_errcode(db.get());
    }
    if (rc != SQLITE_OK) return Failed(db.get(), "cannot open read-only");
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    for (auto step : {&Impl::CheckIntegrity, &Impl::EnsureTable, &Impl::LoadEntries}) {
        OpenAttempt attempt = (this->*step)();
        if (attempt.outcome != OpenOutcome::Ready) return attempt;
    }
    return Ready();
}

// Reading the first page also replays a journal left by a save that was cut short.
OpenAttempt KeyValueStore::Impl::CheckIntegrity() {
    const Statement check = Prepare(db.get(), "PRAGMA integrity_check");
    if (!check) return Failed(db.get(), "integrity check");
    const int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return Failed(db.get(), "integrity check");
    const std::string verdict = ColumnText(check.get(), 0);
    if (verdict == "ok") return Ready();
    return {OpenOutcome::Corrupt, "integrity check: " + FirstProblem(verdict)};
}

// An empty file is a new store; a database that holds other tables but not ours is someone
// else's file (or a damaged one) and is not written into.
OpenAttempt KeyValueStore::Impl::EnsureTable() {
    const Statement count =
        Prepare(db.get(), "SELECT count(*), count(CASE WHEN name = 'entries' THEN 1 END) FROM sqlite_master");
    if (!count || sqlite3_step(count.get()) != SQLITE_ROW) return Failed(db.get(), "reading the schema");
    const bool empty = sqlite3_column_int(count.get(), 0) == 0;
    const bool hasTable = sqlite3_column_int(count.get(), 1) > 0;
    if (!hasTable && !empty) return {OpenOutcome::Corrupt, "no \"entries\" table"};
    if (!hasTable && readOnly) return {OpenOutcome::Unusable, "an empty file that may not be written"};
    if (!hasTable && !Exec(db.get(), kCreateTable)) return Failed(db.get(), "creating the table");
    if (!Prepare(db.get(), kSelectAll))
        return {OpenOutcome::Corrupt, "\"entries\" table has the wrong columns"};
    return Ready();
}

// Write-ahead log: a save appends its pages and a commit record, so a process killed mid-save
// leaves the last commit intact and the half-written tail is ignored on the next open.
// synchronous=FULL syncs the log at every commit: on a phone the common hard stop is the battery
// dying, and a save that reported success (a purchase, a finished mission) must survive it.
// One sync per save is the whole cost; the store is saved at checkpoints, not every frame.
OpenAttempt KeyValueStore::Impl::Configure() {
    const Statement mode = Prepare(db.get(), "PRAGMA journal_mode=WAL");
    if (!mode || sqlite3_step(mode.get()) != SQLITE_ROW) return Failed(db.get(), "setting the journal mode");
    if (ColumnText(mode.get(), 0) != "wal")
        LogWarning("store: " + path + ": write-ahead log unavailable, using a rollback journal");
    if (!Exec(db.get(), "PRAGMA synchronous=FULL")) return Failed(db.get(), "setting synchronous mode");
    upsert = Prepare(db.get(), kUpsert);
    deleteOne = Prepare(db.get(), kDeleteOne);
    if (!upsert || !deleteOne) return Failed(db.get(), "preparing statements");
    return Ready();
}

OpenAttempt KeyValueStore::Impl::LoadEntries() {
    const Statement select = Prepare(db.get(), kSelectAll);
    if (!select) return Failed(db.get(), "reading entries");
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        const std::string key = ColumnText(select.get(), 0);
        if (std::optional<Value> value = ReadRow(select.get()))
            values[key] = std::move(*value);
        else
            LogWarning("store: " + path + ": entry \"" + key + "\" has type " + ColumnText(select.get(), 1) +
                       " and a value that does not match it; ignored");
    }
    if (rc != SQLITE_DONE) return Failed(db.get(), "reading entries");
    return Ready();
}

bool KeyValueStore::Impl::MoveAside(const std::string& file, const std::string& reason) {
    Disconnect();
    values.clear();
    const std::string aside = AsideName(file);
    // The log and journal belong to the damaged file: replayed into a fresh one they would
    // bring the damage back, so they travel with it. The shared-memory index is rebuilt.
    const bool moved = MoveIfPresent(file, aside) && MoveIfPresent(file + "-wal", aside + "-wal") &&
                       MoveIfPresent(file + "-journal", aside + "-journal");
    std::error_code ec;
    fs::remove(file + "-shm", ec);
    if (!moved) {
        LogError("store: " + file + " is not a readable store (" + reason +
                 ") and cannot be moved aside to " + aside + "; keeping values in memory only");
        return false;
    }
    LogWarning("store: " + file + " is not a readable store (" + reason + "); moved aside to " + aside +
               ", starting from defaults");
    return true;
}

bool KeyValueStore::Impl::WriteKey(const std::string& key) {
    const auto found = values.find(key);
    sqlite3_stmt* statement = found != values.end() ? upsert.get() : deleteOne.get();
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    BindText(statement, 1, key);
    if (found != values.end()) {
        sqlite3_bind_int(statement, 2, static_cast<int>(found->second.index()));
        BindValue(statement, 3, found->second);
    }
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc == SQLITE_DONE;
}

// BEGIN IMMEDIATE takes the write lock up front, so a busy file fails before anything is written.
bool KeyValueStore::Impl::WriteChanges() {
    if (!Exec(db.get(), "BEGIN IMMEDIATE")) return false;
    bool written = !clearAll || Exec(db.get(), kDeleteAll);
    for (auto key = changedKeys.begin(); written && key != changedKeys.end(); ++key) written = WriteKey(*key);
    if (written && Exec(db.get(), "COMMIT")) return true;
    const std::string error = sqlite3_errmsg(db.get());
    if (!sqlite3_get_autocommit(db.get())) Exec(db.get(), "ROLLBACK");
    LogError("store: saving " + path + " failed: " + error + "; " + std::to_string(changedKeys.size()) +
             " changed keys kept in memory");
    return false;
}

KeyValueStore::KeyValueStore() : impl(std::make_unique<Impl>()) {}
KeyValueStore::~KeyValueStore() = default;

bool KeyValueStore::Open(const std::string& path) {
    Close();
    std::lock_guard lock(impl->mutex);
    impl->path = path;
    impl->lastError.clear();
    impl->readOnly = WantsReadOnly(path);
    impl->warnedReadOnly = false;
    if (impl->readOnly) {
        const OpenAttempt attempt = impl->ConnectReadOnly(path);
        if (attempt.outcome == OpenOutcome::Ready) {
            LogWarning("store: " + path + " may not be written; its values are used and nothing is saved");
            return true;
        }
        // Damaged or not, a file that may not be written is never moved aside.
        impl->lastError = attempt.reason;
        LogError("store: cannot read " + path + " (" + attempt.reason +
                 "); it may not be written, so it is left as it is");
        impl->Disconnect();
        impl->values.clear();
        impl->path.clear();
        impl->readOnly = false;
        return false;
    }
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    // SQLite takes an empty file for a new store. Nothing is lost by using it, but a store that was
    // there and holds nothing (cut off by the file system, emptied by a tool) is worth a line.
    std::error_code sizeError;
    if (fs::is_regular_file(path, ec) && fs::file_size(path, sizeError) == 0 && !sizeError)
        LogWarning("store: " + path + " is empty (zero bytes); starting from defaults");
    OpenAttempt attempt = impl->Connect(path);
    const bool movedAside = attempt.outcome == OpenOutcome::Corrupt && impl->MoveAside(path, attempt.reason);
    if (movedAside) attempt = impl->Connect(path);
    if (attempt.outcome == OpenOutcome::Ready) {
        impl->Journal("open");
        return true;
    }
    impl->lastError = attempt.reason;
    // A corrupt file that could not be moved aside has already been reported by MoveAside.
    if (attempt.outcome != OpenOutcome::Corrupt || movedAside)
        LogError("store: cannot use " + path + " (" + attempt.reason + "); keeping values in memory only");
    impl->Disconnect();
    impl->values.clear();
    impl->path.clear();
    return false;
}

void KeyValueStore::Close() {
    std::lock_guard lock(impl->mutex);
    impl->Disconnect();
    impl->values.clear();
    impl->ForgetChanges();
    impl->path.clear();
    impl->readOnly = false;
}

const std::string& KeyValueStore::Path() const { return impl->path; }
bool KeyValueStore::IsReadOnly() const { return impl->readOnly; }
const std::string& KeyValueStore::LastOpenError() const { return impl->lastError; }

bool KeyValueStore::HasKey(const std::string& key) const {
    std::lock_guard lock(impl->mutex);
    return impl->values.count(key) > 0;
}

void KeyValueStore::SetInt(const std::string& key, int32_t value) {
    std::lock_guard lock(impl->mutex);
    impl->Mark(key, value);
}

void KeyValueStore::SetFloat(const std::string& key, float value) {
    std::lock_guard lock(impl->mutex);
    impl->Mark(key, value);
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(impl->mutex);
    impl->Mark(key, value);
}

std::optional<KeyValueStore::Value> KeyValueStore::Get(const std::string& key) const {
    std::lock_guard lock(impl->mutex);
    const auto found = impl->values.find(key);
    if (found == impl->values.end()) return std::nullopt;
    return found->second;
}

int32_t KeyValueStore::GetInt(const std::string& key, int32_t defaultValue) const {
    const std::optional<Value> value = Get(key);
    const auto* i = value ? std::get_if<int32_t>(&*value) : nullptr;
    return i ? *i : defaultValue;
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) const {
    const std::optional<Value> value = Get(key);
    const auto* f = value ? std::get_if<float>(&*value) : nullptr;
    return f ? *f : defaultValue;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const std::optional<Value> value = Get(key);
    const auto* s = value ? std::get_if<std::string>(&*value) : nullptr;
    return s ? *s : defaultValue;
}

void KeyValueStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(impl->mutex);
    if (impl->values.erase(key) > 0) impl->changedKeys.insert(key);
}

void KeyValueStore::DeleteAll() {
    std::lock_guard lock(impl->mutex);
    impl->values.clear();
    impl->changedKeys.clear();
    impl->clearAll = true;
}

bool KeyValueStore::Save() {
    std::lock_guard lock(impl->mutex);
    if (!impl->IsDirty()) return true;
    if (impl->readOnly) {
        if (!impl->warnedReadOnly)
            LogWarning("store: " + impl->path +
                       " may not be written; changes are kept for this session only");
        impl->warnedReadOnly = true;
        impl->ForgetChanges();
        return true;
    }
    if (impl->db) impl->Journal("save");
    if (impl->db && !impl->WriteChanges()) return false;
    impl->ForgetChanges();
    return true;
}

bool KeyValueStore::IsDirty() const {
    std::lock_guard lock(impl->mutex);
    return impl->IsDirty();
}

void KeyValueStore::SetSaveJournal(const std::string& path) {
    std::lock_guard lock(impl->mutex);
    impl->journalPath = path;
}

KeyValueStore& Store() {
    static KeyValueStore store;
    return store;
}

}  // namespace eng
