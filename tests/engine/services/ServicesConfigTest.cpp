// The services file: the shipped one loads; bad values are named by file and key.

#include <gtest/gtest.h>

#include "engine/services/Services.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace eng;

// Checks how the services file becomes settings and how a backend name becomes an installed
// service. Parsing returns either a whole configuration or nothing plus an error text, so callers
// test the result before using it. The backend test works on the static service slots and has to
// empty them again, or later tests in the same process would find its services.
TEST(ServicesConfig, TheShippedFileLoads) {
    std::string error;
    const auto config = LoadServicesConfig(std::string(GAME_DATA_DIR) + "/services.json", error);
    ASSERT_TRUE(config) << error;
    EXPECT_FALSE(config->releaseIds.at("BannerID1").empty());
    EXPECT_EQ(config->testIds.count("BannerID2"), 1u);
    // BannerID2 has a test identifier but no release one, so code that looks identifiers up must
    // cope with a missing entry.
    EXPECT_EQ(config->releaseIds.count("BannerID2"), 0u);
    EXPECT_EQ(config->ads.units.at("ssq-test/reward-1").outcome, AdUnitScript::Outcome::Never);
}

TEST(ServicesConfig, BadValuesNameTheFileAndKey) {
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {"[1]", "services.json: (top level): expected an object, found [1]"},
        {"{", "services.json: not valid JSON"},
        {R"({"ads":{"initSeconds":"soon"}})",
         "services.json: ads.initSeconds: expected a number >= 0, found \"soon\""},
        {R"({"ads":{"units":{"u1":{"outcome":"maybe"}}}})",
         "services.json: ads.units.u1.outcome: expected one of \"fill\", \"fail\", \"never\", found "
         "\"maybe\""},
        {R"({"ads":{"units":{"u1":{"loadError":{"code":1.5}}}}})",
         "services.json: ads.units.u1.loadError.code: expected a whole number, found 1.5"},
        {R"({"consent":{"location":"mars"}})",
         "services.json: consent.location: expected one of \"unknown\", \"inside\", \"outside\", found "
         "\"mars\""},
        {R"({"identifiers":{"test":{"BannerID1":7}}})",
         "services.json: identifiers.test.BannerID1: expected a string, found 7"},
        {R"({"host":{"installedPackages":"a.b"}})",
         "services.json: host.installedPackages: expected an array of strings, found \"a.b\""},
    };
    // The error gives the dotted path from the top of the file to the bad value, such as
    // ads.units.u1.loadError.code, and then the value as JSON. One bad value is enough to lose the
    // whole configuration. The texts are compared in full, so any change in wording shows here.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseServicesConfig(c.json, "services.json", error)) << c.json;
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    // Null is a legal value for initSeconds and leaves the setting empty, unlike the text "soon"
    // above, which is an error.
    const auto never = ParseServicesConfig(R"({"ads":{"initSeconds":null}})", "services.json", error);
    ASSERT_TRUE(never) << error;
    EXPECT_FALSE(never->ads.initSeconds);
}

TEST(ServicesConfig, BackendsAreChosenByName) {
    // The capture has to exist before the bad name is tried, because its log line is checked.
    testsupport::LogCapture log;
    EXPECT_TRUE(Services::InstallAll("scripted"));
    EXPECT_EQ(Services::Ads()->Name(), "scripted");
    EXPECT_FALSE(Services::InstallAds("fancy"));
    EXPECT_TRUE(log.Contains("unknown ad client backend \"fancy\""));
    EXPECT_EQ(Services::Ads()->Name(), "scripted") << "a bad name keeps what was installed";
    Services::UninstallAll();
    EXPECT_EQ(Services::Ads(), nullptr);
}

}  // namespace
