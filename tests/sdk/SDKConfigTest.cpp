// The packaged configuration: what a file's text makes of the record, the bounded read from disk,
// and what the SDK's start does with a record, with none, and with the shipped file.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "sdk/SDKConfig.h"
#include "sdk/SDKMgr.h"
#include "tests/sdk/SdkTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDataDir.h"

namespace {

class SDKConfigTest : public sdktest::SdkTest {};

// The stream is a temporary and closes with the statement, so a read that follows sees the whole
// text.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST_F(SDKConfigTest, TheTextMakesARecordOnlyWhenItIsAnObjectOfBooleans) {
    struct Case {
        const char* text;
        std::optional<AppConfig> expected;
    };
    // An empty `expected` means that the text gives no record at all. Missing names count as false
    // and unknown ones are ignored whatever their type, but a known name with a value that is not
    // a boolean spoils the whole record, as does broken JSON or a top level that is not an object.
    const Case cases[] = {
        {R"({"IsTestAd": true, "LogEnable": true})", AppConfig{true, true}},
        {R"({"IsTestAd": false, "LogEnable": false})", AppConfig{false, false}},
        {R"({"LogEnable": true, "Other": 3})", AppConfig{false, true}},
        {R"({"istestad": true})", AppConfig{false, false}},  // names are case-sensitive
        {R"({})", AppConfig{false, false}},
        {R"({"IsTestAd": "true"})", std::nullopt},
        {R"({"IsTestAd": true,)", std::nullopt},
        {"null", std::nullopt},
        {"[true]", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto got = ParseAppConfig(c.text);
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        // Both sides are empty here, as the assertion above has made sure, so there is nothing to
        // compare and neither may be dereferenced.
        if (!got) continue;
        EXPECT_EQ(got->IsTestAd, c.expected->IsTestAd);
        EXPECT_EQ(got->LogEnable, c.expected->LogEnable);
    }
}

TEST_F(SDKConfigTest, TheReadIsBoundedAndAMissingFileIsNoRecord) {
    testsupport::ScratchFolder folder("sdk_config");
    testsupport::LogCapture log;
    EXPECT_FALSE(ReadAppConfig(folder.File("appConfig.json")));

    const std::string good = R"({"IsTestAd": true, "LogEnable": false})";
    WriteText(folder.File("good.json"), good);
    const auto record = ReadAppConfig(folder.File("good.json"));
    ASSERT_TRUE(record);
    // True is not what a missing name would give, so the value must have come from the file.
    EXPECT_TRUE(record->IsTestAd);

    // Valid JSON, padded one byte past the bound.
    std::string oversized = good;
    // Trailing spaces are legal in JSON, so the text still parses and its length is the only
    // ground for refusing it.
    oversized.resize(kMaxAppConfigBytes + 1, ' ');
    WriteText(folder.File("big.json"), oversized);
    EXPECT_FALSE(ReadAppConfig(folder.File("big.json")));
    // One byte less brings the same text to exactly kMaxAppConfigBytes, so the pair of reads pins
    // the limit from both sides.
    oversized.pop_back();
    WriteText(folder.File("big.json"), oversized);
    EXPECT_TRUE(ReadAppConfig(folder.File("big.json"))) << "exactly the bound is read";
    EXPECT_TRUE(log.Contains("larger than")) << log.All();
}

TEST_F(SDKConfigTest, TestUnitsAndTheLogFollowTheFile) {
    // The release values are taken before any configuration is read, to compare with after each
    // switch.
    const std::string release = SDKConfig::BannerID1();
    const std::string releasePackage = SDKConfig::PackageName();
    EXPECT_FALSE(SDKConfig::BannerID2()) << "release has no further units";
    {
        // The folder lasts only for this block, but what InitAppConfig set stays in SDKConfig, so
        // the units can be checked after the block has ended.
        testsupport::ScratchDataDir data("sdk_config");
        data.Write("appConfig.json", R"({"IsTestAd": true, "LogEnable": true})");
        testsupport::LogCapture log;
        SDKMgr::InitAppConfig();
        EXPECT_TRUE(SDKConfig::IsTest);
        EXPECT_TRUE(log.Contains("PelmarSDK: 正在使用测试广告")) << log.All();
        EXPECT_TRUE(eng::IsLogEnabled());
    }
    // In test mode the first units and the package name change, and the second and third units,
    // which release leaves empty, are all filled.
    EXPECT_NE(SDKConfig::BannerID1(), release);
    EXPECT_NE(SDKConfig::PackageName(), releasePackage);
    for (const auto& further :
         {SDKConfig::BannerID2(), SDKConfig::BannerID3(), SDKConfig::InterstitialAdID2(),
          SDKConfig::InterstitialAdID3(), SDKConfig::RewardedAdID2(), SDKConfig::RewardedAdID3()})
        EXPECT_TRUE(further.has_value());

    testsupport::ScratchDataDir data("sdk_config");
    // A second reading must undo the first completely: the release identifier returns, the further
    // units go, and this time the log is switched off.
    data.Write("appConfig.json", R"({"IsTestAd": false, "LogEnable": false})");
    testsupport::LogCapture log;
    SDKMgr::InitAppConfig();
    EXPECT_FALSE(SDKConfig::IsTest);
    EXPECT_EQ(SDKConfig::BannerID1(), release);
    EXPECT_FALSE(SDKConfig::BannerID2());
    // Guards the call of back() on the next line, which is undefined on an empty list.
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back(), "PelmarSDK: 正在使用正式广告") << "the last line before the log goes off";
    EXPECT_FALSE(eng::IsLogEnabled());
    // With the log off, a new line must not reach the capture, so the flag is seen to have a real
    // effect.
    eng::Log("after");
    EXPECT_FALSE(log.Contains("after"));
}

TEST_F(SDKConfigTest, NoRecordKeepsTheReleaseUnitsAndTheLogOn) {
    // The cast gives all four entries the type const char*, without which the list's type could
    // not be deduced. Null stands for no file at all, and the empty text for a file with nothing
    // in it.
    for (const char* content : {static_cast<const char*>(nullptr), "", "null", "{not json"}) {
        SCOPED_TRACE(content ? content : "(no file)");
        testsupport::ScratchDataDir data("sdk_config");
        if (content) data.Write("appConfig.json", content);
        testsupport::LogCapture log;
        SDKMgr::InitAppConfig();
        EXPECT_FALSE(SDKConfig::IsTest);
        // Without a usable file the log stays on, so the message that the configuration is null
        // can be read.
        EXPECT_TRUE(eng::IsLogEnabled());
        EXPECT_TRUE(log.Contains("PelmarSDK: AppConfig is null")) << log.All();
    }
}

TEST_F(SDKConfigTest, TheShippedFileSelectsTheReleaseUnitsWithTheLogOn) {
    testsupport::LogCapture log;
    // No scratch folder is set up here, so this reads the data that the base fixture points the
    // engine at.
    SDKMgr::InitAppConfig();
    EXPECT_FALSE(SDKConfig::IsTest);
    EXPECT_TRUE(eng::IsLogEnabled());
    EXPECT_TRUE(log.Contains("PelmarSDK: 正在使用正式广告")) << log.All();
}

}  // namespace
