// The local analytics log: one escaped line per event, secrets kept out, the collection switch.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/services/analytics/LocalAnalyticsClient.h"
#include "tests/support/ScratchDataDir.h"

namespace {

using namespace eng;

// Checks the analytics log in two steps: first the formatting of one event into a line of JSON,
// then a client that appends such lines to a file. The formatting cases pass a fixed time text, so
// that whole lines can be compared. The file case reads the log back through this helper while the
// client still exists, so a line has to be in the file without the client being closed first. A
// file that can't be opened gives an empty list.
std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(AnalyticsClient, EachEventIsOneEscapedLineWithoutSecrets) {
    const struct {
        std::string name;
        std::vector<AnalyticsParameter> params;
        std::string line;
    } cases[] = {
        {"InitSDK", {}, R"({"time":"T","event":"InitSDK"})"},
        {"AD_Banner_Show",
         {{"n", int64_t{3}}, {"x", 0.5}, {"pos", std::string("top")}},
         R"({"time":"T","event":"AD_Banner_Show","params":{"n":3,"x":0.5,"pos":"top"}})"},
        {"say \"hi\"\nnext",
         {{"text", std::string("a\tb\\c")}},
         R"({"time":"T","event":"say \"hi\"\nnext","params":{"text":"a\tb\\c"}})"},
        {"login",
         {{"authToken", std::string("s3cr3t")}, {"user_password", std::string("pw")}},
         R"({"time":"T","event":"login","params":{"authToken":"<redacted>","user_password":"<redacted>"}})"},
        {"bad\xff", {}, "{\"time\":\"T\",\"event\":\"bad\xef\xbf\xbd\"}"},
    };
    // The secret parameters keep their names and lose only their values. The byte 0xff can't occur
    // in UTF-8, so the last case expects ef bf bd in its place, the encoding of U+FFFD.
    for (const auto& c : cases) EXPECT_EQ(LocalAnalyticsClient::FormatLine("T", c.name, c.params), c.line);
}

TEST(AnalyticsClient, AppendsToItsFileWhileCollectionIsOn) {
    testsupport::ScratchFolder folder("analytics");
    const std::string path = folder.File("data/analytics.log");
    LocalAnalyticsClient client(path);
    client.LogEvent("first", {{"multi", std::string("line\nvalue")}});
    client.SetAnalyticsCollectionEnabled(false);
    client.LogEvent("dropped", {});
    client.SetAnalyticsCollectionEnabled(true);
    // An event with an empty name leaves no line even while collection is on, so the four calls
    // give two lines.
    client.LogEvent("", {});
    client.LogEvent("second", {});
    const auto lines = Lines(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["params"]["multi"], "line\nvalue");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["event"], "second");

    client.SetSessionTimeoutDuration(1800.0);
    // A negative duration is ignored and the 1800 set before it stays.
    client.SetSessionTimeoutDuration(-5.0);
    EXPECT_EQ(client.SessionTimeoutDuration(), 1800.0);
}

}  // namespace
