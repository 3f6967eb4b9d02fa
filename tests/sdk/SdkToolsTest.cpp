// The store page, rating and sharing requests through the phone's host (and its failures), and where
// packaged and writable files are found.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/SdkTools.h"
#include "tests/sdk/SdkTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDataDir.h"

namespace {

// Drives SdkTools through two kinds of host. The first fixture installs a SdkTools::Host built
// from lambdas that record their arguments or throw, so a test sees which hook was used and with
// what. The second runs over the scripted services and reads the calls that the desktop host kept.
// The installed host is shared by the whole process and the lambdas hold references to a test's
// own locals, so a test that installs one ends with SetHost({}).
class SdkToolsTest : public sdktest::SdkTest {};

TEST_F(SdkToolsTest, TheStorePageFallsBackToTheMarketAddress) {
    std::vector<std::string> opened, viewed;
    SdkTools::Host host;
    host.openUrl = [&](const std::string& uri) { opened.push_back(uri); };
    host.startView = [&](const std::string& uri, const std::string& package) {
        viewed.push_back(package + " " + uri);
    };
    // Captured by reference, so flipping it later changes what hasLaunchIntent answers without
    // installing the host again.
    bool storeInstalled = false;
    host.hasLaunchIntent = [&](const std::string& package) {
        return storeInstalled && package == SdkTools::kStoreClient;
    };
    SdkTools::SetHost(host);

    // With no store client the market address goes through openUrl alone; once the client is
    // there, the same address goes to startView together with the client's package.
    SdkTools::Rate("com.example.game");
    EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=com.example.game"}));
    EXPECT_TRUE(viewed.empty());

    storeInstalled = true;
    opened.clear();
    SdkTools::Download("com.example.game");
    EXPECT_EQ(viewed, (std::vector<std::string>{"com.android.vending market://details?id=com.example.game"}));
    EXPECT_TRUE(opened.empty());

    // A failing store client still gets the player to the page.
    host.startView = [](const std::string&, const std::string&) { throw std::runtime_error("no activity"); };
    SdkTools::SetHost(host);
    testsupport::LogCapture log;
    SdkTools::Rate("com.example.game");
    // The list was cleared before Download, which added nothing, so this single entry can only
    // come from the fallback after startView threw.
    EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=com.example.game"}));
    EXPECT_TRUE(log.Contains("no activity")) << log.All();
    SdkTools::SetHost({});
}

TEST_F(SdkToolsTest, SharingSendsTheStoreLinkAndAFailingHostIsOnlyLogged) {
    std::vector<std::string> shared;
    SdkTools::Host host;
    host.startShare = [&](const std::string& subject, const std::string& text, const std::string& title) {
        shared = {subject, text, title};
    };
    SdkTools::SetHost(host);
    SdkTools::ShareOther("com.example.game");
    ASSERT_EQ(shared.size(), 3u);
    EXPECT_EQ(shared[0], SdkTools::kProductName);
    EXPECT_TRUE(
        shared[1].starts_with(std::string(SdkTools::kProductName) + " Great Game. Download Url https://"))
        << shared[1];
    EXPECT_TRUE(shared[1].ends_with("/store/apps/details?id=com.example.game")) << shared[1];
    EXPECT_EQ(shared[2], "Share Games");

    host.startShare = [](const std::string&, const std::string&, const std::string&) {
        throw std::runtime_error("no chooser");
    };
    // ChecakPacakge has to turn this exception into a plain false, so a caller sees a failing
    // lookup as "not installed".
    host.hasLaunchIntent = [](const std::string&) -> bool { throw std::runtime_error("no package manager"); };
    SdkTools::SetHost(host);
    testsupport::LogCapture log;
    SdkTools::ShareOther("com.example.game");
    EXPECT_FALSE(SdkTools::ChecakPacakge(SdkTools::kStoreClient));
    // One error for the chooser that threw and one for the package lookup.
    EXPECT_EQ(log.Errors(), 2) << log.All();
    SdkTools::SetHost({});
}

TEST_F(SdkToolsTest, WritableFilesGoInTheUsersDataFolder) {
    testsupport::ScratchDataDir data("sdk_paths");
    sdktest::UserDataHome home;
    // Writable files resolve under $XDG_DATA_HOME, which the fixture object redirects, and
    // packaged ones under the data folder; the two scratch folders differ, so a mix-up of the
    // roots would show.
    EXPECT_EQ(SdkTools::PathForFile("RemoteSelfAdsXMLData"),
              home.Path().string() + "/strikesquad/RemoteSelfAdsXMLData");
    EXPECT_EQ(SdkTools::GetDataFilePath("appConfig.json"), data.Path().string() + "/appConfig.json");
}

}  // namespace

namespace {

class SdkToolsHostTest : public sdktest::SdkServicesTest {};

TEST_F(SdkToolsHostTest, OnlyWellFormedPackagesReachTheHostAndTheDesktopOpensTheWebPage) {
    // The names cover an empty string, a single segment, an empty segment, an added query
    // parameter, path steps, a space, shell characters and a leading digit.
    for (const char* bad : {"", "game", "com..x", "com.example.game&id=evil", "../x", "com.example/../x",
                            "com.example game", "com.example.game\"; rm -rf ~", "1com.example"}) {
        SCOPED_TRACE(bad);
        testsupport::LogCapture log;
        SdkTools::Rate(bad);
        SdkTools::Download(bad);
        SdkTools::ShareOther(bad);
        EXPECT_TRUE(host->Calls().empty()) << host->Calls().front().op;
        // One error for each of the three calls; the capture is made inside the loop, so the count
        // starts from zero for every name.
        EXPECT_EQ(log.Errors(), 3) << log.All();
    }
    // No store client and no market addresses on the desktop: the https page opens, and nothing is refused.
    testsupport::LogCapture log;
    SdkTools::Rate("org.example.game");
    EXPECT_EQ(log.Errors(), 0) << log.All();
    const auto calls = host->Calls();
    ASSERT_FALSE(calls.empty());
    // Just the last call is compared, so host calls made on the way to the web page don't matter
    // here.
    EXPECT_EQ(calls.back().op, "OpenURL");
    EXPECT_EQ(calls.back().args,
              std::vector<std::string>{"https://store.example.com/store/apps/details?id=org.example.game"});
    EXPECT_TRUE(calls.back().accepted);

    SdkTools::ShareOther("org.example.game");
    ASSERT_EQ(host->Calls().back().op, "StartChooser");
    EXPECT_EQ(host->Calls().back().args.front(), "Share Games");
}

}  // namespace
