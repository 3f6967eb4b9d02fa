// The key/value store against real SQLite files in a scratch folder: types, saving, corrupt files,
// failed saves and a process killed in the middle of saving.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <thread>
#include <vector>

#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Judges the store from outside: values go in through one KeyValueStore and are read back through
// a second one, through plain SQL or as raw file bytes. Each test gets a temporary folder of its
// own, and the fixture swaps the log sink, so that expected warnings can be found and unexpected
// ones noticed. The store keeps values in memory and marks them as changed until Save brings them
// to the file. The cases build on that, from simple round trips to damaged files, read-only places
// and a child process that is killed while it saves.
class ScratchDir {
public:
    ScratchDir() {
        // mkdtemp replaces the six X characters inside the buffer itself, so the pattern must be a
        // writable string. If it fails the path stays empty, which SetUp checks.
        std::string pattern = (fs::temp_directory_path() / "kvstore-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~ScratchDir() {
        // The error code form keeps a failed removal from throwing out of a destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string File(const std::string& name) const { return (fs::path(path) / name).string(); }
    // Every file whose name starts with the prefix (the corrupt copies set aside).
    std::vector<std::string> Matching(const std::string& prefix) const {
        std::vector<std::string> found;
        // The order of a directory listing is unspecified, so callers should rely on the count or
        // on a single match. An rfind from position 0 can match only at the start of the name.
        for (const auto& entry : fs::directory_iterator(path))
            if (entry.path().filename().string().rfind(prefix, 0) == 0)
                found.push_back(entry.path().string());
        return found;
    }
    std::string path;
};

std::string ReadFile(const std::string& path) {
    // Binary mode keeps the bytes exact for comparisons. A missing file reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are written out
    // before the caller goes on.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on the file through a connection of its own, as another program would.
void RawExec(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // A fatal assertion leaves only this helper; the calling test goes on with its next line.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The text is copied before SQLite frees it, and the connection is closed before the result is
    // asserted, so a failing statement doesn't leave it open. On success the pointer is null,
    // which sqlite3_free accepts.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path.empty());
        // The sink holds a pointer to this fixture, so TearDown must put the old one back before
        // the fixture is destroyed.
        previousSink = SetLogSink(
            [this](LogLevel level, std::string_view line) { lines.emplace_back(level, std::string(line)); });
    }
    void TearDown() override { SetLogSink(previousSink); }

    bool Logged(LogLevel level, const std::string& part) const {
        // Looks for a part of the text at exactly this level; a match at another level doesn't
        // count.
        for (const auto& [l, text] : lines)
            if (l == level && text.find(part) != std::string::npos) return true;
        return false;
    }

    ScratchDir dir;
    // Its initializer calls dir, so this member has to stay declared after it.
    std::string path = dir.File("store.db");
    std::vector<std::pair<LogLevel, std::string>> lines;
    LogSink previousSink;
};

TEST_F(KeyValueStoreTest, ValuesSurviveReopenWithTheirTypes) {
    // The length is given because a string built from the bare literal would end at the zero byte.
    const std::string nul("a\0b", 3);
    const std::vector<std::pair<std::string, KeyValueStore::Value>> cases = {
        {"min", std::numeric_limits<int32_t>::min()},
        {"max", std::numeric_limits<int32_t>::max()},
        {"zero", int32_t{0}},
        {"whole float", 3.0f},  // must not come back as the int 3
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"big", std::numeric_limits<float>::max()},
        {"inf", -std::numeric_limits<float>::infinity()},
        {"empty", std::string()},
        {"digits", std::string("42")},  // must not come back as an int
        {"quote'); DROP TABLE entries;--", std::string("'\"; DELETE FROM entries;")},
        {"unicode \xc3\xa9", std::string("\xe2\x9c\x93 ok")},
        {nul, nul},
        {"", std::string("empty key")},
    };
    {
        KeyValueStore store;
        ASSERT_TRUE(store.Open(path));
        for (const auto& [key, value] : cases)
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    // The branches need if constexpr: with a plain if, the string case would also
                    // have to compile as a call to SetInt.
                    if constexpr (std::is_same_v<T, int32_t>) store.SetInt(key, v);
                    if constexpr (std::is_same_v<T, float>) store.SetFloat(key, v);
                    if constexpr (std::is_same_v<T, std::string>) store.SetString(key, v);
                },
                value);
        // NaN is unequal to itself, so it would fail the comparison in the loop below and is
        // checked apart.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        ASSERT_TRUE(store.Save());
    }
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.Open(path));
    // Variants are equal only when they hold the same type as well as the same value, so 3.0f read
    // back as the int 3 would fail.
    for (const auto& [key, value] : cases) EXPECT_EQ(reopened.Get(key), value) << "key \"" << key << "\"";
    EXPECT_TRUE(std::isnan(reopened.GetFloat("nan", 1.0f)));
    // A clean round trip logs nothing at all.
    EXPECT_TRUE(lines.empty());
}

TEST_F(KeyValueStoreTest, ReadOfAnotherTypeGivesTheDefault) {
    // The store is never opened here: setting and reading work in memory without a file.
    KeyValueStore store;
    store.SetInt("i", 7);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "text");
    EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("i", "d"), "d");
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_EQ(store.GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(store.GetInt("absent", 9), 9);
    // The reads as another type have left the entry as it was.
    EXPECT_EQ(store.GetInt("i"), 7);
    store.SetString("i", "now a string");  // a key may change type
    EXPECT_EQ(store.GetInt("i", -1), -1);
    EXPECT_EQ(store.GetString("i"), "now a string");
}

TEST_F(KeyValueStoreTest, ChangesReachTheFileOnlyOnSave) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path));
    EXPECT_FALSE(store.IsDirty());
    store.SetInt("coins", 10);
    EXPECT_TRUE(store.IsDirty());
    {
        // A second store sees only what is in the file, so it shows that the new value has not
        // been written yet.
        KeyValueStore other;
        ASSERT_TRUE(other.Open(path));
        EXPECT_FALSE(other.HasKey("coins"));
    }
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.IsDirty());
    store.SetInt("coins", 10);  // same value: nothing to save
    EXPECT_FALSE(store.IsDirty());
    KeyValueStore other;
    ASSERT_TRUE(other.Open(path));
    EXPECT_EQ(other.GetInt("coins"), 10);
}

TEST_F(KeyValueStoreTest, SaveWritesOnlyTheChangedKeys) {
    {
        KeyValueStore store;
        ASSERT_TRUE(store.Open(path));
        store.SetInt("a", 1);
        store.SetInt("b", 1);
        ASSERT_TRUE(store.Save());
        // Another writer changes "b" behind the store's back; a save of "a" must not undo it.
        RawExec(path, "UPDATE entries SET value = 99 WHERE key = 'b'");
        // Only "a" is changed since the last save. Were every key written again, the 1 this store
        // remembers for "b" would replace the 99.
        store.SetInt("a", 2);
        ASSERT_TRUE(store.Save());
    }
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.Open(path));
    EXPECT_EQ(reopened.GetInt("a"), 2);
    EXPECT_EQ(reopened.GetInt("b"), 99);
}

TEST_F(KeyValueStoreTest, DeletesAreSaved) {
    {
        KeyValueStore store;
        ASSERT_TRUE(store.Open(path));
        for (const char* key : {"a", "b", "c"}) store.SetInt(key, 1);
        ASSERT_TRUE(store.Save());
        // The key is gone from memory at once, but from the file only with the next Save.
        store.DeleteKey("a");
        EXPECT_FALSE(store.HasKey("a"));
        ASSERT_TRUE(store.Save());
    }
    {
        KeyValueStore store;
        ASSERT_TRUE(store.Open(path));
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_TRUE(store.HasKey("b"));
        // The wipe also covers "b" and "c", which came from the file and were not set in this
        // session. The next block checks that both are gone.
        store.DeleteAll();
        store.SetInt("fresh", 5);  // set after the wipe: must survive it
        EXPECT_TRUE(store.IsDirty());
        ASSERT_TRUE(store.Save());
    }
    {
        KeyValueStore store;
        ASSERT_TRUE(store.Open(path));
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_FALSE(store.HasKey("c"));
        EXPECT_EQ(store.GetInt("fresh"), 5);
        store.DeleteAll();  // a wipe with nothing after it is a change too
        EXPECT_TRUE(store.IsDirty());
        ASSERT_TRUE(store.Save());
    }
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path));
    EXPECT_FALSE(store.HasKey("fresh"));
}

TEST_F(KeyValueStoreTest, EntriesThatDoNotMatchTheirTypeAreSkippedWithAWarning) {
    {
        KeyValueStore store;
        ASSERT_TRUE(store.Open(path));
        store.SetInt("good", 1);
        ASSERT_TRUE(store.Save());
    }
    // Each row breaks a different rule: text stored as type 0 (int), 5000000000 above the int32
    // limit of 2147483647, a type number the store doesn't know, and a blob stored as type 2
    // (string).
    RawExec(path,
            "INSERT INTO entries VALUES('text as int', 0, 'abc'), ('huge', 0, 5000000000), "
            "('unknown type', 7, 1), ('blob string', 2, x'00ff')");
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path));
    // Bad rows cost only themselves; the good row beside them still loads.
    EXPECT_EQ(store.GetInt("good"), 1);
    for (const char* key : {"text as int", "huge", "unknown type", "blob string"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
        EXPECT_TRUE(Logged(LogLevel::Warning, std::string("\"") + key + "\"")) << key;
    }
}

TEST_F(KeyValueStoreTest, CorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
    std::string valid;
    {
        KeyValueStore store;
        ASSERT_TRUE(store.Open(path));
        // The 400 values of 100 characters come to at least 40000 bytes, so the file spans many
        // pages and can be cut or damaged in the middle.
        for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'x'));
        ASSERT_TRUE(store.Save());
        // The bytes are taken after Close, so the copy doesn't depend on what an open connection
        // may still hold back.
        store.Close();
        valid = ReadFile(path);
        ASSERT_GT(valid.size(), 8192u);
    }
    std::string damagedPage = valid;
    // Overwrites bytes 4112 to 4607, in the second 4096-byte block. The file header stays intact,
    // so the file still looks like a database and the damage shows only when its content is
    // checked. The size assertion above keeps the range inside the file.
    for (size_t i = 4096 + 16; i < 4096 + 512; ++i) damagedPage[i] = static_cast<char>(0xA5);
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"garbage", std::string(3000, '\x5a'), "not a database"},
        {"truncated header", valid.substr(0, 60), "malformed"},
        {"truncated", valid.substr(0, valid.size() / 2), "integrity check"},
        {"damaged page", damagedPage, "integrity check"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case lets the test expect exactly one copy set aside.
        ScratchDir caseDir;
        const std::string file = caseDir.File("store.db");
        WriteFile(file, c.bytes);
        lines.clear();
        KeyValueStore store;
        ASSERT_TRUE(store.Open(file));
        // Nothing is salvaged from a damaged file, not even values in its intact part.
        EXPECT_FALSE(store.HasKey("key0"));
        EXPECT_TRUE(Logged(LogLevel::Warning, "moved aside to " + file + ".corrupt-"));
        EXPECT_TRUE(Logged(LogLevel::Warning, c.reason));
        const auto aside = caseDir.Matching("store.db.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        // The copy holds the damaged bytes unchanged, so nothing is lost by moving it.
        EXPECT_EQ(ReadFile(aside[0]), c.bytes);
        // The fresh file is a working store.
        store.SetInt("after", 1);
        ASSERT_TRUE(store.Save());
        KeyValueStore reopened;
        ASSERT_TRUE(reopened.Open(file));
        EXPECT_EQ(reopened.GetInt("after"), 1);
    }
}

TEST_F(KeyValueStoreTest, DatabaseWithoutOurTableIsMovedAside) {
    // This file is a sound SQLite database, but it belongs to something else. It gets the same
    // treatment as a damaged one.
    RawExec(path, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('x', 1)");
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path));
    EXPECT_TRUE(Logged(LogLevel::Warning, "no \"entries\" table"));
    EXPECT_EQ(dir.Matching("store.db.corrupt-").size(), 1u);
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Save());

    // Our table name with other columns is not ours either; a second copy in the same second
    // gets its own name instead of replacing the first.
    store.Close();
    // The first Open left a new store at this path, and its table would make the CREATE TABLE
    // below fail.
    fs::remove(path);
    RawExec(path, "CREATE TABLE entries(id INTEGER)");
    ASSERT_TRUE(store.Open(path));
    EXPECT_TRUE(Logged(LogLevel::Warning, "wrong columns"));
    EXPECT_EQ(dir.Matching("store.db.corrupt-").size(), 2u);
}

TEST_F(KeyValueStoreTest, AnEmptyFileIsLoggedAndUsedAsANewStore) {
    // SQLite takes a file of zero bytes for a new, empty database, so without the store's own
    // warning the loss of a player's data would go unnoticed.
    WriteFile(path, "");
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path));
    EXPECT_TRUE(Logged(LogLevel::Warning, path + " is empty (zero bytes); starting from defaults"));
    EXPECT_TRUE(dir.Matching("store.db.corrupt-").empty());
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    lines.clear();
    // Opens the same object again, now on a file with content, so the warning must not come back.
    ASSERT_TRUE(store.Open(path));
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_TRUE(lines.empty());
}

TEST_F(KeyValueStoreTest, TheJournalHoldsEachStateLoadedOrSavedOneLineEach) {
    const std::string journal = dir.File("journal");
    {
        KeyValueStore store;
        ASSERT_TRUE(store.Open(path));
        store.SetInt("i", 7);
        ASSERT_TRUE(store.Save());
    }
    KeyValueStore store;
    // The journal is named before Open, because opening already writes the first line.
    store.SetSaveJournal(journal);
    ASSERT_TRUE(store.Open(path));
    store.SetFloat("f", 0.1f);
    store.SetString("s", "a \"quoted\" line\n");
    ASSERT_TRUE(store.Save());
    ASSERT_TRUE(store.Save());  // nothing changed: no line
    store.DeleteKey("i");
    ASSERT_TRUE(store.Save());
    // Each line holds the complete state, not only what changed, with the keys sorted and each
    // value as a pair of type number and value. The number is 0 for int, 1 for float and 2 for
    // string. The float 0.1f is written as a double and so shows as 0.10000000149011612.
    const std::string expected =
        "{\"event\":\"open\",\"values\":{\"i\":[0,7]}}\n"
        "{\"event\":\"save\",\"values\":{\"f\":[1,0.10000000149011612],\"i\":[0,7],"
        "\"s\":[2,\"a \\\"quoted\\\" line\\n\"]}}\n"
        "{\"event\":\"save\",\"values\":{\"f\":[1,0.10000000149011612],"
        "\"s\":[2,\"a \\\"quoted\\\" line\\n\"]}}\n";
    EXPECT_EQ(ReadFile(journal), expected);
}

TEST_F(KeyValueStoreTest, FailedSaveKeepsValuesAndTheNextSaveRetries) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path));
    store.SetInt("small", 1);
    ASSERT_TRUE(store.Save());
    // The value takes 4 << 20 = 4194304 bytes, far over the limit of 256 * 1024 = 262144 set
    // below. "small" changes in the same save, so a save that got only half way would show in it.
    store.SetString("big", std::string(4 << 20, 'b'));
    store.SetInt("small", 2);

    // The file-size limit stands in for a full disk (it binds root too, unlike permissions).
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. Ignored, it leaves the write to fail with an error that
    // the store can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    // Only the soft limit is lowered, so the process may raise it again without special rights.
    tight.rlim_cur = 256 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    // The result is kept and checked later, so that the limit and the signal handler are restored
    // whatever it was.
    const bool saved1 = store.Save();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved1);
    EXPECT_TRUE(Logged(LogLevel::Error, "saving " + path + " failed"));
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(store.GetInt("small"), 2);
    {
        KeyValueStore other;
        ASSERT_TRUE(other.Open(path));
        EXPECT_EQ(other.GetInt("small"), 1);  // the failed save left the old state whole
        EXPECT_FALSE(other.HasKey("big"));
    }
    // Nothing is set again before this call, so the retry relies on the store still knowing both
    // changes as unsaved.
    ASSERT_TRUE(store.Save());
    KeyValueStore other;
    ASSERT_TRUE(other.Open(path));
    EXPECT_EQ(other.GetInt("small"), 2);
    EXPECT_EQ(other.GetString("big").size(), size_t{4 << 20});
}

TEST_F(KeyValueStoreTest, UnusableLocationLeavesAWorkingStoreInMemory) {
    WriteFile(dir.File("plain-file"), "x");
    KeyValueStore store;
    EXPECT_FALSE(store.Open(dir.File("plain-file") + "/store.db"));  // a file where a folder should be
    EXPECT_TRUE(Logged(LogLevel::Error, "store.db"));
    // An empty path is how a caller can tell that the store lives in memory only.
    EXPECT_TRUE(store.Path().empty());
    store.SetInt("a", 3);
    EXPECT_EQ(store.GetInt("a"), 3);
    // Without a file Save still returns true and clears the changed mark, so its result alone
    // doesn't prove that anything is on disk.
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.IsDirty());
}

// The owner took the right to write away: from the file, or from its folder (where the log lives).
// The mode bits decide, so this holds for root too, whom access() lets write anything.
TEST_F(KeyValueStoreTest, StoreThatMayNotBeWrittenIsReadAndNeverWritten) {
    const struct {
        const char* what;
        fs::perms file, folder;
    } cases[] = {
        {"read-only file", fs::perms::owner_read | fs::perms::group_read, fs::perms::owner_all},
        {"read-only folder", fs::perms::owner_read | fs::perms::owner_write,
         fs::perms::owner_read | fs::perms::owner_exec},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves its file behind, and the next one has to start without it.
        fs::remove(path);
        {
            KeyValueStore store;
            ASSERT_TRUE(store.Open(path));
            store.SetInt("coins", 120);
            store.SetString("name", "kept");
            ASSERT_TRUE(store.Save());
        }
        // Read while the permissions are still normal and no store is open, as the reference for
        // the comparison below.
        const std::string before = ReadFile(path);
        fs::permissions(path, c.file);
        // The read-only folder keeps its execute bit, without which the file inside couldn't be
        // reached at all.
        fs::permissions(dir.path, c.folder);
        lines.clear();
        {
            KeyValueStore store;
            ASSERT_TRUE(store.Open(path));
            EXPECT_TRUE(store.IsReadOnly());
            EXPECT_EQ(store.GetInt("coins"), 120);
            EXPECT_EQ(store.GetString("name"), "kept");
            store.SetInt("coins", 5);
            // Save reports success although the file stays as it was; IsReadOnly is what tells the
            // two situations apart.
            EXPECT_TRUE(store.Save());
            store.SetInt("coins", 6);
            EXPECT_TRUE(store.Save());
            EXPECT_EQ(store.GetInt("coins"), 6) << "the session keeps its changes in memory";
            // The warnings are counted because Logged only tells that there was one. Two changes
            // and two saves must give a single warning for the session.
            int warnings = 0;
            for (const auto& [level, text] : lines)
                warnings += level == LogLevel::Warning && text.find("changes are kept") != std::string::npos;
            EXPECT_EQ(warnings, 1);
        }
        fs::permissions(dir.path, fs::perms::owner_all);
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(ReadFile(path), before);
        // The prefix also matches the names SQLite gives its side files, such as store.db-wal and
        // store.db-shm, and the .corrupt- copies. One match therefore means the store alone.
        EXPECT_EQ(dir.Matching("store.db").size(), 1u) << "no log, index or copy left beside it";
        KeyValueStore store;
        ASSERT_TRUE(store.Open(path));
        EXPECT_FALSE(store.IsReadOnly());
        // With the rights back, the old 120 is read; neither 5 nor 6 reached the file.
        EXPECT_EQ(store.GetInt("coins"), 120);
    }
}

TEST_F(KeyValueStoreTest, DamagedStoreThatMayNotBeWrittenIsLeftAsItIs) {
    WriteFile(path, "this is not a database file at all, not even close to one........");
    fs::permissions(path, fs::perms::owner_read);
    KeyValueStore store;
    // A damaged file that may be written is moved aside and Open succeeds. Here it may not be
    // touched, so Open fails and LastOpenError holds the reason.
    EXPECT_FALSE(store.Open(path));
    EXPECT_FALSE(store.LastOpenError().empty());
    EXPECT_TRUE(Logged(LogLevel::Error, path));
    EXPECT_TRUE(dir.Matching("store.db.corrupt-").empty());
    EXPECT_EQ(ReadFile(path), "this is not a database file at all, not even close to one........");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(KeyValueStoreTest, MissingFolderIsCreated) {
    // Neither "user" nor "data" exists yet, so Open has to create both levels.
    const std::string nested = dir.File("user/data/store.db");
    KeyValueStore store;
    ASSERT_TRUE(store.Open(nested));
    EXPECT_EQ(store.Path(), nested);
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(fs::exists(nested));
}

// --- A saver killed at random moments -------------------------------------------------------

constexpr int kGenerationKeys = 150;

// Child process body: saves generation after generation until killed. Every save rewrites all
// keys to the same generation and toggles one key's presence, so any mix of two saves shows.
[[noreturn]] void SaveGenerationsForever(const std::string& path, int readyPipe) {
    KeyValueStore store;
    // The child leaves through _exit, which skips the exit handlers and static destructors it
    // inherited from the test program. The codes 2 to 5 tell the parent's failure message which
    // step went wrong.
    if (!store.Open(path)) _exit(2);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Counting goes on from the generation in the file, so over the rounds the number only grows.
    // A new file has none and starts at 0 + 1 = 1.
    for (int32_t generation = store.GetInt("generation") + 1;; ++generation) {
        for (int i = 0; i < kGenerationKeys; ++i) {
            store.SetInt("i" + std::to_string(i), generation);
            store.SetFloat("f" + std::to_string(i), static_cast<float>(generation));
        }
        store.SetString("s", "generation " + std::to_string(generation));
        if (generation % 2)
            store.SetInt("odd", 1);
        else
            store.DeleteKey("odd");
        store.SetInt("generation", generation);
        if (!store.Save()) _exit(3);
        // Only the first successful save is reported, with its generation. It tells the parent
        // that saving has begun and gives it the lowest generation the file may hold after the
        // kill.
        if (readyPipe >= 0 && write(readyPipe, &generation, sizeof generation) != sizeof generation) _exit(4);
        if (readyPipe >= 0) close(readyPipe);
        // From now on the pipe counts as closed, and later rounds of the loop skip both steps.
        readyPipe = -1;
        if (std::chrono::steady_clock::now() > deadline) _exit(5);  // the parent never came back
    }
}

// Empty when the file holds one whole generation; otherwise the first key that disagrees.
std::string CheckOneGeneration(const KeyValueStore& store, int32_t generation) {
    for (int i = 0; i < kGenerationKeys; ++i) {
        // The default -1 is no possible generation, so a missing key counts as a disagreement too.
        if (store.GetInt("i" + std::to_string(i), -1) != generation) return "i" + std::to_string(i);
        if (store.GetFloat("f" + std::to_string(i), -1.0f) != static_cast<float>(generation))
            return "f" + std::to_string(i);
    }
    if (store.GetString("s") != "generation " + std::to_string(generation)) return "s";
    // The key exists only for odd numbers: generation 7 must have it and generation 8 must not.
    // This catches a lost delete, which the values alone wouldn't show.
    if (store.HasKey("odd") != (generation % 2 == 1)) return "odd";
    return {};
}

TEST_F(KeyValueStoreTest, SaverKilledAtAnyMomentLeavesOneWholeGeneration) {
    std::mt19937 random(20240611);  // fixed seed: the same kill delays on every run
    // All rounds use the same file, so each child also has to open what the last kill left behind.
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        // The child gets its own copy of the fixture, so whatever its store logs doesn't appear in
        // the parent's lines.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            SaveGenerationsForever(path, ready[1]);
        }
        // The parent must give up its own write end. Otherwise a child that died before its first
        // save would leave the read below waiting for ever; with it closed, the read returns 0 and
        // started is false.
        close(ready[1]);
        int32_t firstSaved = 0;
        const bool started = read(ready[0], &firstSaved, sizeof firstSaved) == sizeof firstSaved;
        close(ready[0]);
        // Waits up to 39999 microseconds, so the kill falls at varying points of the saves that
        // follow the first.
        if (started) std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting also makes sure the child is really gone before its file is opened here. This is
        // done before any assertion can leave the test.
        waitpid(child, &status, 0);
        ASSERT_TRUE(started) << "the saver exited with status " << status;
        // The child must have died from the signal. An ordinary exit would mean that a save failed
        // or the time ran out, and the round would prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status));

        KeyValueStore store;
        ASSERT_TRUE(store.Open(path));
        const int32_t generation = store.GetInt("generation");
        EXPECT_GE(generation, firstSaved);  // a save that returned true is never lost
        EXPECT_EQ(CheckOneGeneration(store, generation), "") << "generation " << generation;
    }
    // An interrupted save must be recovered on the next Open, not taken for damage, which would
    // set the player's data aside.
    EXPECT_TRUE(dir.Matching("store.db.corrupt-").empty());
}

}  // namespace
}  // namespace eng
