// The promotion list: the packaged and remote documents, the cache and its versions, the weighted pick,
// picture names and downloads, and the icon and panel that show the games.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIEventSystem.h"
#include "sdk/AdMgr.h"
#include "sdk/SelfAdsMgr.h"
#include "sdk/SelfAdsViews.h"
#include "tests/sdk/SdkTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

namespace fs = std::filesystem;

// Tests the promotion list from its XML to the screen. Document builds a list from Game rows,
// Manager writes it as the packaged list and starts SelfAdsMgr, and HandleRemoteSelfGamesConfig
// then feeds remote lists on top. The order matters, because the packaged list and the cache are
// read when the manager starts, so a test puts its files in place first. Results are read from the
// manager's two lists, the cache file, the captured log, and the events and host calls kept by the
// scripted services. The last tests open the icon and the panel over the shipped list and press
// their buttons.
struct Game {
    std::string name;
    // Kept as text so a row can also hold what a number can't express safely, such as "nan" or
    // "-1".
    std::string weight;
    std::string icon = "";
    std::string iconUrl = "";
};

// Nothing is escaped, so names and addresses must already be valid XML text. The extra text lands
// after the last game but still inside Games, which is where a test can plant an unexpected node.
std::string Document(int version, const std::vector<Game>& games, const std::string& extra = "") {
    std::string text = "<GamesConfig><Version>" + std::to_string(version) + "</Version><Games>";
    for (const Game& g : games)
        text += "<Game><Name>" + g.name + "</Name><Pacakge>org.example." + g.name + "</Pacakge><Icon>" +
                g.icon + "</Icon><IconURL>" + g.iconUrl + "</IconURL><Weight>" + g.weight +
                "</Weight></Game>";
    return text + extra + "</Games></GamesConfig>";
}

/// An event name as the analytics client receives it: every "." an "_".
std::string AsSent(std::string name) {
    // Needed for events that end in a package name: "Other_Download_org.example.a" arrives as
    // "Other_Download_org_example_a".
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

// Reads the bytes unchanged for exact comparison with a document; a file that can't be opened
// gives an empty string.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class SelfAdsTest : public sdktest::SdkServicesTest {
protected:
    /// A manager over a packaged list of `local` games (none: no packaged list at all).
    SelfAdsMgr* Manager(const std::vector<Game>& local) {
        // The folder has to exist and be filled before Instance(), which reads the packaged list
        // as it starts the manager.
        data = std::make_unique<testsupport::ScratchDataDir>("sdk_selfads");
        if (!local.empty()) data->Write("SelfAds/SelfAds.xml", Document(0, local));
        return SelfAdsMgr::Instance();
    }
    // The engine and the services go down first, so the manager is gone before the folder it read
    // from is released.
    void TearDown() override {
        sdktest::SdkServicesTest::TearDown();
        data.reset();
    }
    std::vector<std::string> Names(const std::vector<SelfAd>& list) {
        std::vector<std::string> names;
        for (const SelfAd& g : list) names.push_back(g.Name);
        return names;
    }

    std::unique_ptr<testsupport::ScratchDataDir> data;  // the shipped data folder when absent
};

TEST_F(SelfAdsTest, ARemoteListReplacesTheCacheOnlyWithAHigherVersion) {
    SelfAdsMgr* mgr = Manager({{"a", "3"}});
    mgr->HandleRemoteSelfGamesConfig(Document(0, {{"r0", "1"}}));
    EXPECT_EQ(Names(mgr->RemoteSelfAdsList), std::vector<std::string>{"r0"})
        << "no cache: version 0 beats -1";
    EXPECT_EQ(ReadText(SelfAdsMgr::CachePath()), Document(0, {{"r0", "1"}}));

    // An equal version is not a higher one, so 0 after 0 changes nothing, while 2 after 0 replaces
    // the whole list.
    mgr->HandleRemoteSelfGamesConfig(Document(0, {{"same", "1"}}));
    EXPECT_EQ(Names(mgr->RemoteSelfAdsList), std::vector<std::string>{"r0"});
    mgr->HandleRemoteSelfGamesConfig(Document(2, {{"r2", "1"}, {"r2b", "2"}}));
    EXPECT_EQ(Names(mgr->RemoteSelfAdsList), (std::vector<std::string>{"r2", "r2b"}));
    EXPECT_TRUE(Sent("SelfAds_UpdateRemoteSelfAdsXMLData_2"));
    // No document at all leaves the current list as it was.
    mgr->HandleRemoteSelfGamesConfig(std::nullopt);
    EXPECT_EQ(mgr->RemoteSelfAdsList.size(), 2u);

    // The next start reads the cached list; the remote games continue the local weight line.
    eng::Destroy(mgr->gameObject());
    Step(1);
    SelfAdsMgr* next = SelfAdsMgr::Instance();
    EXPECT_EQ(Names(next->RemoteSelfAdsList), (std::vector<std::string>{"r2", "r2b"}));
    // The local game covers 0 to 3 on the weight line, so r2 starts at 3 with a width of 1 and r2b
    // at 4 with a width of 2, which ends the line at 6.
    EXPECT_FLOAT_EQ(next->RemoteSelfAdsList[0].WeightStart, 3.0f);
    EXPECT_FLOAT_EQ(next->TotalWeight(), 6.0f);
}

// Each case differs in where reading stops. The lists marked version 5 beat the cached 1, so they
// get as far as the games and fail there; the last two fail on the version itself. Neither kind
// may touch the cache file or the list in memory.
TEST_F(SelfAdsTest, ABrokenRemoteListKeepsTheCacheAndTheListItHad) {
    SelfAdsMgr* mgr = Manager({{"a", "3"}});
    mgr->HandleRemoteSelfGamesConfig(Document(1, {{"good", "1"}}));
    const std::string cached = ReadText(SelfAdsMgr::CachePath());
    // The out-of-range version is made by replacing one character at offset 22, the length of
    // "<GamesConfig><Version>" (13 + 9), where the single digit of the version stands. A change to
    // the opening tags in Document would move that offset.
    const struct {
        const char* what;
        std::string text;
        const char* event;
    } cases[] = {
        {"a comment among the games", Document(5, {{"x", "1"}}, "<!-- no -->"),
         "SelfAds_ParsingXMLData_Failed"},
        {"a negative weight", Document(5, {{"x", "-1"}}), "SelfAds_ParsingXMLData_Failed"},
        {"a weight that is not a number", Document(5, {{"x", "nan"}}), "SelfAds_ParsingXMLData_Failed"},
        {"an infinite weight", Document(5, {{"x", "inf"}}), "SelfAds_ParsingXMLData_Failed"},
        {"no Games", "<GamesConfig><Version>5</Version></GamesConfig>", "SelfAds_ParsingXMLData_Failed"},
        {"a version out of range", Document(1, {{"x", "1"}}).replace(22, 1, "99999999999"),
         "SelfAds_GetSelfAdsXMLDataVersion_Failed"},
        {"no version", "<GamesConfig><Games/></GamesConfig>", "SelfAds_GetSelfAdsXMLDataVersion_Failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Several cases expect the same event, so one left from the previous case would satisfy
        // the check below.
        analytics->Clear();
        mgr->HandleRemoteSelfGamesConfig(c.text);
        EXPECT_EQ(Names(mgr->RemoteSelfAdsList), std::vector<std::string>{"good"});
        EXPECT_EQ(ReadText(SelfAdsMgr::CachePath()), cached);
        EXPECT_TRUE(Sent(c.event)) << ::testing::PrintToString(Events());
    }
}

TEST_F(SelfAdsTest, ThePickFollowsTheWeightLineAcrossBothLists) {
    SelfAdsMgr* mgr = Manager({{"first", "3"}, {"second", "2"}});
    mgr->HandleRemoteSelfGamesConfig(Document(1, {{"remote", "5"}}));
    EXPECT_FLOAT_EQ(mgr->TotalWeight(), 10.0f);
    // The line is first 0 to 3, second 3 to 5, remote 5 to 10. A start belongs to its own game and
    // an end to the next one: 3 picks second and 5 picks remote.
    for (int v = 0; v < 10; ++v) {
        SCOPED_TRACE(v);
        const SelfAd* game = mgr->PickAt(static_cast<float>(v));
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->Name, v < 3 ? "first" : v < 5 ? "second" : "remote");
    }
    // Draws stay on the line: every game is picked and nothing else.
    std::set<std::string> seen;
    // The rarest game holds 2 of the 10 places, so with even draws the chance of missing it 300
    // times is 0.8 to the power of 300, about 1 in 10^29.
    for (int i = 0; i < 300; ++i) seen.insert(mgr->GetSelfAd()->Name);
    EXPECT_EQ(seen, (std::set<std::string>{"first", "second", "remote"}));
}

TEST_F(SelfAdsTest, SmallAndEmptyWeightLinesHaveAnAnswerWithoutADraw) {
    SelfAdsMgr* mgr = Manager({{"a", "1.5"}, {"b", "1"}});
    testsupport::LogCapture log;
    // The total of 2.5 is cut to 2 before drawing, which leaves the values 0 and 1; a hundred
    // draws are enough to expect both in the log.
    for (int i = 0; i < 100; ++i) mgr->GetSelfAd();
    EXPECT_FALSE(log.Contains("Random Weight Value:2")) << "2.5 in total draws 0 or 1 only";
    EXPECT_TRUE(log.Contains("Random Weight Value:1"));

    // Emptying the local list leaves the remote game alone on the line, with a total of 0.25 and
    // so no whole number to draw.
    mgr->SelfAdsList = {};
    mgr->HandleRemoteSelfGamesConfig(Document(1, {{"tiny", "0.25"}}));
    EXPECT_TRUE(Sent("SelfAds_ParsingXMLData_Failed_TotalWeightBelowOne"));
    ASSERT_NE(mgr->GetSelfAd(), nullptr) << "below 1 in total the first game stands in";
    EXPECT_EQ(mgr->GetSelfAd()->Name, "tiny");

    // With both lists empty there is no first game to fall back on, so callers of GetSelfAd must
    // handle null, as OpenSelfAdMarket does here.
    mgr->RemoteSelfAdsList = {};
    EXPECT_EQ(mgr->GetSelfAd(), nullptr);
    mgr->OpenSelfAdMarket();
    EXPECT_TRUE(host->Calls().empty()) << "no game, no store page";
}

TEST_F(SelfAdsTest, TheStartReportsSuccessOnlyWhenBothListsWereRead) {
    // A file stream doesn't create missing folders, so the game's folder is made before the cache
    // file is written.
    fs::create_directories(home->GameFile(""));
    // The document is cut off after its opening tags. The packaged list is fine, yet one
    // unreadable list is enough for the start to report failure.
    std::ofstream(home->GameFile(SelfAdsMgr::kCacheFile)) << "<GamesConfig><Version>1</Version><Games>";
    Manager({{"a", "1"}});
    EXPECT_TRUE(Sent("InitSDK_InitSelfAds_Failed"));
    EXPECT_FALSE(Sent("InitSDK_InitSelfAds_Success"));
}

TEST_F(SelfAdsTest, OnlyBarePictureNamesAreDownloadedIntoTheirOwnFolder) {
    // A name made of letters alone is not enough: "RemoteSelfAdsXMLData" is refused, while the
    // upper-case extension of "ok.PNG" is accepted.
    const struct {
        const char* name;
        bool safe;
    } names[] = {{"Icon_1-b.png", true}, {"", false},    {".", false},    {"..", false},
                 {"../x", false},        {"a/b", false}, {"a\\b", false}, {"RemoteSelfAdsXMLData", false},
                 {"%2e%2e", false},      {"a b", false}, {"ok.PNG", true}};
    for (const auto& n : names) EXPECT_EQ(SelfAdsMgr::IsSafePictureName(n.name), n.safe) << n.name;

    // The server's handler runs on a connection's own thread while the test reads the list, so
    // both sides take this lock and the reader works on a copy.
    std::mutex mutex;
    std::vector<std::string> requested;
    testsupport::LoopbackHttpServer server(
        [&](testsupport::LoopbackHttpServer&, int fd, const auto& request) {
            {
                std::lock_guard lock(mutex);
                requested.push_back(request.path);
            }
            testsupport::LoopbackHttpServer::Send(fd, "404 Not Found", "no");
        });
    const auto seen = [&] {
        std::lock_guard lock(mutex);
        return requested;
    };
    // The loopback server speaks plain HTTP, so this must be set before the remote list starts its
    // downloads.
    SelfAdsMgr::DownloadLimits.allowPlainHttp = true;
    SelfAdsMgr* mgr = Manager({{"a", "1"}});
    fs::create_directories(fs::path(SelfAdsMgr::PicturePath("x")).parent_path());
    // A picture already on disk under a valid name; its content is compared at the end to show
    // that it was not replaced.
    std::ofstream(SelfAdsMgr::PicturePath("Have.png")) << "old";
    testsupport::LogCapture log;
    mgr->HandleRemoteSelfGamesConfig(
        Document(1, {{"evil", "1", "../../escape.png", server.Url("/e.png")},
                     {"cache", "1", "RemoteSelfAdsXMLData", server.Url("/c.png")},
                     {"have", "1", "Have.png", server.Url("/h.png")},
                     {"fresh", "1", "Fresh.png", server.Url("/f.png")}}));
    EXPECT_TRUE(
        log.Contains("SelfAds: the picture name \"../../escape.png\" of \"evil\" is not a bare file name"))
        << log.All();
    EXPECT_TRUE(Sent("SelfAds_DownloadRemoteData_Failed_UnsafeName"));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Downloads move forward as the client is polled, so the test pumps it itself. The deadline
    // turns a request that never comes into a failed check instead of an endless wait.
    while (seen().empty() && std::chrono::steady_clock::now() < deadline) {
        eng::Http().Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The loop above ends at the first request; these extra polls give a wrongly queued second one
    // a chance to show up.
    for (int i = 0; i < 20; ++i) eng::Http().Poll();
    EXPECT_EQ(seen(), std::vector<std::string>{"/f.png"})
        << "neither the unsafe names nor a picture already there are fetched";
    EXPECT_EQ(ReadText(SelfAdsMgr::PicturePath("Have.png")), "old");
    // One refused picture name doesn't reject the document: the list is still cached.
    EXPECT_TRUE(fs::exists(SelfAdsMgr::CachePath()));
}

// Positions are measured from the centre of a 1280 x 720 design, so the edges lie at 640 and 360.
// For (570, -200) the right edge is 640 - 570 = 70 away and the bottom 360 - 200 = 160, giving
// (-70, 160) from the bottom right corner. The same distances hold on a 1920 x 1080 screen, and an
// axis at 0 stays centred.
TEST_F(SelfAdsTest, TheIconKeepsItsDesignDistanceFromTheNearestEdge) {
    const struct {
        float x, y;
        int width, height;
        AnchorPresets preset;
        int ox, oy;
    } cases[] = {
        {570, -200, 1920, 1080, AnchorPresets::BottomRight, -70, 160},
        {0, -300, 1920, 1080, AnchorPresets::BottonCenter, 0, 60},
        {600, 0, 1280, 720, AnchorPresets::MiddleRight, -40, 0},
        {-600, 300, 1281, 721, AnchorPresets::TopLeft, 40, -60},
        {0, 0, 800, 480, AnchorPresets::MiddleCenter, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        // Start values that no row expects, so an output that Place leaves unwritten fails the
        // check.
        int ox = 1, oy = 1;
        AnchorPresets preset = AnchorPresets::StretchAll;
        SdkSelfAds::Place(c.x, c.y, c.width, c.height, ox, oy, preset);
        EXPECT_EQ(preset, c.preset);
        EXPECT_EQ(ox, c.ox);
        EXPECT_EQ(oy, c.oy);
    }
}

TEST_F(SelfAdsTest, TheIconShowsAGameItOpensAndStaysAwayWithoutAds) {
    eng::Screen::SetSize(1920, 1080);
    SelfAdsMgr* mgr = SelfAdsMgr::Instance();  // the shipped list
    eng::GameObject* canvas = eng::GameObject::Create("Screen");
    canvas->AddComponent<eng::Canvas>();
    mgr->ShowSelfAdIcon(570, -200, canvas->transform(), 1, 1, 1, 5);
    Step(1);
    SdkSelfAds* icon = canvas->GetComponentInChildren<SdkSelfAds>();
    ASSERT_NE(icon, nullptr);
    eng::UIRect* rect = icon->gameObject()->GetComponent<eng::UIRect>();
    EXPECT_EQ(rect->anchorMin, glm::vec3(1, 0, 0));
    // The same position and result as the first row of the placement test, now read from the live
    // icon.
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(-70, 160));
    ASSERT_TRUE(icon->shown());
    eng::Image* picture = icon->transform()->Find("ImgIcon")->gameObject()->GetComponent<eng::Image>();
    EXPECT_EQ(picture->texture.path, "SelfAds/Image/" + icon->shown()->Icon + ".png");
    EXPECT_TRUE(Sent("SelfAds_ShowSelfAd"));

    // The icon's own object is the button, so it is pressed by the name it was given at run time.
    eng::UIEventSystem::PressButtonByName(icon->gameObject()->name);
    ASSERT_FALSE(host->Calls().empty());
    EXPECT_TRUE(Sent(AsSent("Other_Download_" + icon->shown()->Pacakge)));

    // The first icon already sent SelfAds_ShowSelfAd; without this the check for its absence below
    // would fail.
    analytics->Clear();
    AdMgr::Instance()->SetRemoveAds();
    mgr->ShowSelfAdIcon(0, 0, canvas->transform(), 1, 1, 1, 5);
    Step(1);
    // Still the one icon from before: removing ads blocks a new icon but doesn't take away one
    // already shown.
    EXPECT_EQ(canvas->GetComponentsInChildren<SdkSelfAds>().size(), 1u);
    EXPECT_FALSE(Sent("SelfAds_ShowSelfAd"));
    mgr->ShowMoreSelfAd(false, 10);
    ASSERT_NE(mgr->moreSelfAdsPanel(), nullptr) << "the panel still opens";
    EXPECT_TRUE(mgr->moreSelfAdsPanel()->gameObject()->activeInHierarchy());
}

TEST_F(SelfAdsTest, ThePanelCyclesItsIconPerOpeningAndItsButtonsAct) {
    eng::Screen::SetSize(1280, 720);
    SelfAdsMgr* mgr = SelfAdsMgr::Instance();
    mgr->ShowMoreSelfAd(true, 10);
    MoreSelfAdsPanel* panel = mgr->moreSelfAdsPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject()->name, "MoreSelfAdsPanelHorizontal");
    // 1280 x 720 counts as at least 16:9, and Width is false in that case.
    EXPECT_FALSE(Adaptations::Width) << "1280 x 720 is 16:9: the canvas matches the height";
    ASSERT_TRUE(panel->ImageSelfAd1() && panel->ImageSelfAd2() && panel->IconSelfAd2());
    EXPECT_TRUE(panel->transform()->Find("ImgBg/BtnExit")->gameObject()->activeSelf());

    testsupport::LogCapture log;
    // Counts icon changes through the log line that a pick writes. The capture starts after the
    // panel was opened, so picks made while opening are not counted.
    const auto cycles = [&] {
        return std::count_if(log.Lines().begin(), log.Lines().end(),
                             [](const std::string& l) { return l.starts_with("SelfAds: TotalWeight:"); });
    };
    // 41 frames of 0.25 s make 10.25 s, past one period of 10 s and well short of the second.
    Step(41, 0.25);  // a little over 10 s
    EXPECT_EQ(cycles(), 1);
    mgr->ShowMoreSelfAd(false, 10);  // opened again without closing: a second cycle
    // Read after the reopening, so a pick made by the opening itself stays out of the difference.
    const auto before = cycles();
    Step(41, 0.25);
    EXPECT_EQ(cycles() - before, 2) << "two icon changes per period";
    // The first argument of ShowMoreSelfAd decides whether the exit button is there: true showed
    // it above, false hides it on the same panel.
    EXPECT_FALSE(panel->transform()->Find("ImgBg/BtnExit")->gameObject()->activeSelf());

    panel->BtnClick("BtnGame1");
    EXPECT_TRUE(Sent(AsSent("Other_Download_" + panel->ImageSelfAd1()->Pacakge)));
    // An unknown button name falls between two real ones and must not disturb the panel.
    panel->BtnClick("Nothing");
    panel->BtnClick("BtnClose");
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
    const auto closed = cycles();
    // 20 s, long enough for two periods of any cycle still running.
    Step(80, 0.25);
    EXPECT_EQ(cycles(), closed) << "closing stops every cycle";
    // BtnClick acts on the name alone, so the request to quit goes through although the panel is
    // closed and its exit button hidden.
    panel->BtnClick("BtnExit");
    EXPECT_TRUE(host->QuitRequested());
}

TEST(AdaptationsTest, SixteenByNineIsDecidedInSinglePrecision) {
    EXPECT_TRUE(Adaptations::IsAtLeast16By9(1920, 1080));
    EXPECT_TRUE(Adaptations::IsAtLeast16By9(1280, 720));
    EXPECT_FALSE(Adaptations::IsAtLeast16By9(1280, 800));
    EXPECT_FALSE(Adaptations::IsAtLeast16By9(1080, 1920));
    EXPECT_TRUE(Adaptations::IsAtLeast16By9(2400, 1080));
}

}  // namespace
