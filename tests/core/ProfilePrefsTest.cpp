// The store facade: boolean texts, saving only on Flush, 64-bit values kept whole.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <limits>

#include "CoreTestSupport.h"
#include "core/ProfilePrefs.h"
#include "engine/store/KeyValueStore.h"

namespace {
using coretest::CoreTest;
using Prefs = ProfilePrefs;

class ProfilePrefsTest : public CoreTest {};

TEST_F(ProfilePrefsTest, BooleansAreTheExactTextTrue) {
    Prefs::SetBool("k", true);
    EXPECT_EQ(eng::Store().GetString("k"), "true");
    EXPECT_TRUE(Prefs::GetBool("k", false));
    Prefs::SetBool("k", false);
    EXPECT_EQ(eng::Store().GetString("k"), "false");
    EXPECT_FALSE(Prefs::GetBool("k", true));
    // A capital T is not the exact text, so it reads as false even with a default of true: the
    // default counts only when the key is absent.
    Prefs::SetString("k", "True");
    EXPECT_FALSE(Prefs::GetBool("k", true));
    EXPECT_FALSE(Prefs::GetBool("k"));
}

TEST_F(ProfilePrefsTest, AbsentBooleanTakesItsDefault) {
    EXPECT_TRUE(Prefs::GetBool("absent", true));
    EXPECT_FALSE(Prefs::GetBool("absent", false));
    EXPECT_FALSE(Prefs::GetBool("absent"));
    EXPECT_FALSE(Prefs::HasKey("absent"));
}

TEST_F(ProfilePrefsTest, DefaultsOfTheOtherReads) {
    EXPECT_EQ(Prefs::GetInt("absent"), 0);
    EXPECT_EQ(Prefs::GetInt("absent", 7), 7);
    EXPECT_EQ(Prefs::GetFloat("absent"), 0.0f);
    EXPECT_EQ(Prefs::GetFloat("absent", 0.5f), 0.5f);
    EXPECT_EQ(Prefs::GetString("absent"), "");
    EXPECT_EQ(Prefs::GetString("absent", "pid"), "pid");
    EXPECT_EQ(Prefs::GetLong("absent", -9), -9);
}

TEST_F(ProfilePrefsTest, WritesSaveOnlyOnFlush) {
    // The process id in the name keeps test runs going on at the same time from sharing one file.
    const auto path =
        std::filesystem::temp_directory_path() / ("prefs_flush_" + std::to_string(getpid()) + ".db");
    std::filesystem::remove(path);
    ASSERT_TRUE(eng::Store().Open(path.string()));
    Prefs::SetInt("P.level", 3);
    EXPECT_TRUE(eng::Store().IsDirty());
    {
        // A second store opened on the same path sees only what has reached the disk, so it shows
        // whether the value was saved. IsDirty alone would not prove that.
        eng::KeyValueStore other;
        ASSERT_TRUE(other.Open(path.string()));
        EXPECT_FALSE(other.HasKey("P.level"));
    }
    Prefs::Flush();
    EXPECT_FALSE(eng::Store().IsDirty());
    {
        eng::KeyValueStore other;
        ASSERT_TRUE(other.Open(path.string()));
        EXPECT_EQ(other.GetInt("P.level"), 3);
    }
    // The store is closed before its file is removed, so it no longer works on a deleted file.
    eng::Store().Close();
    std::filesystem::remove(path);
}

TEST_F(ProfilePrefsTest, LongKeepsEvery64BitValue) {
    // 2^53 + 1 is the first whole number a double cannot hold; passing through one would turn it
    // into 9007199254740992. The two limits catch an overflow or a lost sign.
    for (const int64_t value : {int64_t{0}, int64_t{-1}, int64_t{9007199254740993},  // 2^53 + 1: not a float
                                std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()}) {
        Prefs::SetLong("long", value);
        EXPECT_EQ(Prefs::GetLong("long", 0), value);
    }
}

// GetLong also reads entries stored as float or int. 16777216 is 2^24, which a float holds
// exactly, while 1e30 is far above the 64-bit range and is held at the maximum instead of
// overflowing.
TEST_F(ProfilePrefsTest, LongReadsOlderEntries) {
    eng::Store().SetFloat("legacy", 16777216.0f);
    EXPECT_EQ(Prefs::GetLong("legacy", 0), 16777216);
    eng::Store().SetFloat("huge", 1e30f);
    EXPECT_EQ(Prefs::GetLong("huge", 0), std::numeric_limits<int64_t>::max());
    eng::Store().SetInt("int", -42);
    EXPECT_EQ(Prefs::GetLong("int", 0), -42);
}

// The whole text must be a number: "12abc" gives the default 5, not the leading 12, and the log
// names both key and text.
TEST_F(ProfilePrefsTest, LongWithBadTextFallsBackToDefaultAndSaysSo) {
    coretest::LogCapture log;
    Prefs::SetString("long", "12abc");
    EXPECT_EQ(Prefs::GetLong("long", 5), 5);
    EXPECT_TRUE(log.Contains("\"long\" holds \"12abc\"")) << log.All();
}

TEST_F(ProfilePrefsTest, DeleteKeyAndDeleteAll) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::DeleteKey("a");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));
    // Key b outlived the deletion of a, so its absence after this call is the work of DeleteAll.
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("b"));
}

}  // namespace
