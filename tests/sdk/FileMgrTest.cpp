// Whole-file read and write: replacing a longer file, failures logged, and a save that cannot finish.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "sdk/Analytics.h"
#include "sdk/FileMgr.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDataDir.h"

namespace {

using Bytes = std::vector<uint8_t>;

class FileMgrTest : public ::testing::Test {
protected:
    testsupport::ScratchFolder folder{"sdk_files"};
};

TEST_F(FileMgrTest, SaveFileReplacesALongerFileWithExactlyTheNewBytes) {
    FileMgr files;
    const std::string path = folder.File("cache.xml");
    ASSERT_TRUE(files.SaveFile(Bytes(100, 'x'), path));
    ASSERT_TRUE(files.SaveFile(Bytes{'a', 'b', 'c'}, path));
    EXPECT_EQ(files.ReadFile(path), (Bytes{'a', 'b', 'c'}));
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    ASSERT_TRUE(files.SaveFile(Bytes{}, path));
    EXPECT_EQ(files.ReadFile(path), Bytes{});
}

TEST_F(FileMgrTest, FailedReadsAndWritesAreLoggedAndLeaveTheOldFile) {
    testsupport::LogCapture log;
    FileMgr files;
    EXPECT_FALSE(files.ReadFile(folder.File("missing")));
    EXPECT_TRUE(log.Contains("FileMgr: ReadFile Error:")) << log.All();
    EXPECT_FALSE(files.SaveFile(Bytes{'a'}, folder.File("no-such-folder/file")));
    EXPECT_TRUE(log.Contains("FileMgr: SaveFile Error:")) << log.All();
    EXPECT_FALSE(files.Exists(folder.File("no-such-folder/file")));
    // The cloud check has not ended here: the failure events wait in the queue, in raising order.
    const std::vector<EventName> expected{
        "FireMgr_ReadFile_Failed", "FireMgr_ReadFile_Failed_std.filesystem.filesystem_error",
        "FireMgr_SaveFile_Failed", "FireMgr_SaveFile_Failed_std.ios_base.failure"};
    EXPECT_EQ(Analytics::EventList, expected);

    // A write that cannot finish leaves the old file whole: here the temporary cannot be made.
    const std::string kept = folder.File("kept.xml");
    ASSERT_TRUE(files.SaveFile(Bytes{'o', 'l', 'd'}, kept));
    std::filesystem::create_directories(kept + ".part/blocker");
    EXPECT_FALSE(files.SaveFile(Bytes{'n', 'e', 'w'}, kept));
    EXPECT_EQ(files.ReadFile(kept), (Bytes{'o', 'l', 'd'}));
}

}  // namespace
