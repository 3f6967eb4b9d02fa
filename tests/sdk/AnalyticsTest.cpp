// The SDK's analytics events: name families, the queue before the cloud services' check ends, the
// switch after it, the send on the next frame with dots made underscores, and the cleaning of free
// text for ad error words.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/Services.h"
#include "engine/services/analytics/ScriptedAnalyticsClient.h"
#include "sdk/AdBase.h"
#include "sdk/Analytics.h"
#include "sdk/CloudServicesMgr.h"
#include "sdk/SDKMgr.h"
#include "tests/sdk/SdkTest.h"

namespace {

using Names = std::vector<std::string>;

// Puts a scripted client behind the analytics calls so that tests can read what was really sent. A
// name passes through up to three places: EventList while the cloud check is running, the wait for
// the next frame, and then the client's record.
class AnalyticsTest : public sdktest::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        ASSERT_TRUE(eng::Services::InstallAnalytics("scripted"));
        // The cast relies on the name "scripted" installing this very client type. The pointer is
        // borrowed from eng::Services, and no test reads it after UninstallAll.
        client = static_cast<eng::ScriptedAnalyticsClient*>(eng::Services::Analytics());
    }
    void TearDown() override {
        eng::Services::UninstallAll();
        SdkTest::TearDown();
    }
    // Sets the flag directly in place of a real cloud check. It sends nothing by itself: names
    // already queued wait for the next Event call.
    static void CheckEnded() { CloudServicesMgr::Instance().CloudInitialized = true; }
    // Runs a frame first, because a name reaches the client on the frame after its Event call. The
    // result holds all names since the client was installed, not just the new ones.
    Names Sent() {
        Frames(1);
        return client->EventNames();
    }

    eng::ScriptedAnalyticsClient* client = nullptr;
};

TEST_F(AnalyticsTest, PartsMakeAFamilyOfNamesShortestFirst) {
    CheckEnded();
    struct Case {
        std::vector<EventName> parts;
        // Indices of the parts at which a shorter name also ends, that part included. With {2, 3}
        // over five parts the names hold three, four and finally all five parts; over four parts,
        // index 3 is already the whole name and adds nothing.
        std::vector<int> startIn;
        Names sent;
    };
    const std::vector<Case> cases = {
        {{"AD", "Banner", "Show", "Id_0", "None"},
         {2, 3},
         {"AD_Banner_Show", "AD_Banner_Show_Id_0", "AD_Banner_Show_Id_0_None"}},
        {{"AD", "Banner", "Show"}, {}, {"AD_Banner_Show"}},
        // The last index listed: the whole name goes out once, not twice.
        {{"AD", "Reward", "OnAdLoaded", "Id_1"},
         {2, 3},
         {"AD_Reward_OnAdLoaded", "AD_Reward_OnAdLoaded_Id_1"}},
        // An absent part keeps its place and its "_"; an empty position text leaves a trailing "_".
        {{"InitSDK", std::nullopt, "X"}, {}, {"InitSDK__X"}},
        {{std::nullopt, "X"}, {}, {"_X"}},
        {{"AD", "Banner", "Show", "Id_0", ""}, {}, {"AD_Banner_Show_Id_0_"}},
        // No parts: one absent name, skipped by the send.
        {{}, {}, {}},
    };
    for (const auto& c : cases) {
        // The client's record grows from case to case, so the names sent earlier are counted here
        // and cut off before comparing.
        const size_t before = client->EventNames().size();
        Analytics::Event(c.parts, c.startIn);
        Names sent = Sent();
        sent.erase(sent.begin(), sent.begin() + static_cast<long>(before));
        EXPECT_EQ(sent, c.sent) << (c.sent.empty() ? "(no parts)" : c.sent.back());
    }
}

TEST_F(AnalyticsTest, WordsAreTheValueNames) {
    EXPECT_EQ(Word(EventType::HttpDownload), "HttpDownload");
    EXPECT_EQ(Word(EventType::Other), "Other");
    EXPECT_EQ(Word(InitSDKEnum::InitADMgr), "InitADMgr");
    EXPECT_EQ(Word(InitSDKEnum::InitVideoAds), "InitVideoAds");
    EXPECT_EQ(Word(CloudEnum::FetchComplete), "FetchComplete");
    EXPECT_EQ(Word(SelfAdsEnum::DownloadRemoteData), "DownloadRemoteData");
    EXPECT_EQ(Word(FireMgrEnum::SaveFile), "SaveFile");
    EXPECT_EQ(Word(HttpDownloadEnum::Failed), "Failed");
    EXPECT_EQ(Word(OtherEnum::Rate), "Rate");
    EXPECT_EQ(Word(Result::ConfigFileIsNull), "ConfigFileIsNull");
    EXPECT_EQ(Word(Ad::ADType::Reward), "Reward");
    EXPECT_EQ(Word(AdState::IsEUAccpetPAds), "IsEUAccpetPAds");
    EXPECT_EQ(Word(OnAdState::OnAdClick), "OnAdClick");
    EXPECT_EQ(Word(true), "True");
    EXPECT_EQ(Word(false), "False");
    EXPECT_EQ(Word(-3), "-3");
    // The unused values have no word.
    EXPECT_EQ(Word(static_cast<EventType>(2)), "2");
    EXPECT_EQ(Word(static_cast<InitSDKEnum>(4)), "4");

    CheckEnded();
    Analytics::Event({Word(EventType::InitSDK), Word(InitSDKEnum::InitAppConfig), Word(Result::Failed),
                      Word(Result::ConfigFileIsNull)},
                     {1});
    // Only index 1 is listed, so the three-part "InitSDK_InitAppConfig_Failed" is not sent.
    EXPECT_EQ(Sent(), (Names{"InitSDK_InitAppConfig", "InitSDK_InitAppConfig_Failed_ConfigFileIsNull"}));
}

TEST_F(AnalyticsTest, BeforeTheCheckEndsNamesQueueWhateverTheSwitchThenGoOutWithTheNextName) {
    Analytics::Event("InitSDK");
    Analytics::IsEnableAnalytics = false;
    Analytics::Event("InitSDK_InitCloud");
    Analytics::IsEnableAnalytics = true;
    // An absent name still takes a place in the queue, which makes three entries, but the send
    // skips it and it never shows up at the client.
    Analytics::Event(EventName{});
    EXPECT_EQ(Analytics::EventList.size(), 3u);
    EXPECT_TRUE(Sent().empty()) << "nothing reaches the client before the check ends";

    CheckEnded();
    EXPECT_TRUE(Sent().empty()) << "the check's end alone sends nothing";
    // This call empties the queue ahead of its own name, so the order of the events is kept. The
    // queue is empty at once, while the client sees the names a frame later.
    Analytics::Event("Cloud_FetchData");
    EXPECT_TRUE(Analytics::EventList.empty());
    EXPECT_TRUE(client->EventNames().empty()) << "sent on the next frame, not at once";
    EXPECT_EQ(Sent(), (Names{"InitSDK", "InitSDK_InitCloud", "Cloud_FetchData"}));
    SDKMgr::Event("HttpDownload_Success");
    EXPECT_EQ(Sent().back(), "HttpDownload_Success");
    // Three names from the first flush and one from SDKMgr::Event; a backlog sent twice would give
    // more.
    EXPECT_EQ(client->EventNames().size(), 4u) << "the backlog goes out once";
}

TEST_F(AnalyticsTest, AfterTheCheckTheSwitchOffDropsNamesAndKeepsTheBacklog) {
    Analytics::Event("InitSDK");
    CheckEnded();
    // The switch counts only once the check has ended: before that names are queued regardless,
    // after it a name is dropped when the switch is off, and the backlog stays until an accepted
    // name takes it along.
    Analytics::IsEnableAnalytics = false;
    Analytics::Event("SelfAds_ShowSelfAd");
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Analytics::EventList, (std::vector<EventName>{"InitSDK"}));

    Analytics::IsEnableAnalytics = true;
    Analytics::Event("SelfAds_ShowMoreSelfAd");
    EXPECT_EQ(Sent(), (Names{"InitSDK", "SelfAds_ShowMoreSelfAd"})) << "the dropped name never comes back";
}

TEST_F(AnalyticsTest, TheSendMakesDotsUnderscoresOnlyForBareNames) {
    CheckEnded();
    // Index 2 gives two names from this call, so five events are expected in all. Its dots are
    // replaced on the way out, whereas the CloudAnalytics calls with a parameter keep "a.b", "p.q"
    // and "x.y" as they are.
    Analytics::Event({"FireMgr", "ReadFile", "Failed", "System.IO.IOException"}, {2});
    CloudAnalytics::Event("a.b", "p.q", 2);
    CloudAnalytics::Event("c", "v", 0.5);
    CloudAnalytics::Event("d", "s", std::string("x.y"));
    Frames(1);
    const auto events = client->Events();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].name, "FireMgr_ReadFile_Failed");
    EXPECT_EQ(events[1].name, "FireMgr_ReadFile_Failed_System_IO_IOException");
    EXPECT_TRUE(events[1].parameters.empty());
    EXPECT_EQ(events[2].name, "a.b");
    EXPECT_EQ(events[2].parameters, (std::vector<eng::AnalyticsParameter>{{"p.q", int64_t{2}}}));
    EXPECT_EQ(events[3].parameters, (std::vector<eng::AnalyticsParameter>{{"v", 0.5}}));
    EXPECT_EQ(events[4].parameters, (std::vector<eng::AnalyticsParameter>{{"s", std::string("x.y")}}));
}

TEST_F(AnalyticsTest, NoClientInstalledLosesTheNameWithoutHarm) {
    CheckEnded();
    eng::Services::UninstallAll();
    Analytics::Event("InitSDK");
    // The client is looked for when the frame sends, not in Event, so this is where its absence
    // has to be harmless. The name is not put back in the queue.
    EXPECT_NO_THROW(Frames(1));
    EXPECT_TRUE(Analytics::EventList.empty());
}

TEST_F(AnalyticsTest, InitializeAnalyticsSwitchesCollectionOnWithAHalfHourSession) {
    // Both settings start at values other than the expected ones, so the checks prove the call and
    // not the defaults. Half an hour is 1800 seconds.
    client->SetAnalyticsCollectionEnabled(false);
    client->SetSessionTimeoutDuration(5.0);
    CloudServicesMgr::Instance().cloudAnalytics.InitializeAnalytics();
    EXPECT_TRUE(client->IsAnalyticsCollectionEnabled());
    EXPECT_DOUBLE_EQ(client->SessionTimeoutDuration(), 1800.0);
}

TEST_F(AnalyticsTest, StateStartsOverAfterAReset) {
    // Queued before the check ends, so that the name is still in EventList at the reset. All three
    // pieces of state differ from their defaults by then.
    Analytics::Event("InitSDK");
    Analytics::IsEnableAnalytics = false;
    CheckEnded();
    eng::Engine::Reset();
    EXPECT_TRUE(Analytics::EventList.empty());
    EXPECT_TRUE(Analytics::IsEnableAnalytics);
    EXPECT_FALSE(CloudServicesMgr::Instance().CloudInitialized);
}

TEST(AdBaseEventString, CutsLongTextsTo19AndReplacesSeparators) {
    struct Case {
        // An absent text stays absent and an empty one stays empty; the two are not merged.
        std::optional<std::string> text;
        std::optional<std::string> cleaned;
    };
    // The limit and the cut differ: 20 characters pass whole, 21 or more are cut to 19. Cleaning
    // replaces each separator with its own "_", so ": " becomes two. Since "é" takes two bytes in
    // UTF-8, a cut by bytes would fail the last case.
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt},
        {"", ""},
        {"abcdefghijklmnopqrstu", "abcdefghijklmnopqrs"},   // 21 -> 19
        {"abcdefghijklmnopqrst", "abcdefghijklmnopqrst"},   // 20 kept
        {"Network error: no fill", "Network_error__no_f"},  // 22: cut first, then cleaned
        {"Ad failed: timed out x", "Ad_failed__timed_ou"},
        {"a.b c:d<e>f", "a_b_c_d_e_f"},
        {"ééééééééééééééééééééé", "ééééééééééééééééééé"},  // counted in characters
    };
    for (const auto& c : cases)
        EXPECT_EQ(AdBase::EventString(c.text), c.cleaned) << c.text.value_or("(null)");
    const auto message = AdBase::EventString("Request failed: no ad x");  // 23 characters
    ASSERT_TRUE(message);
    EXPECT_EQ(*message, "Request_failed__no_");
    // size() counts bytes, which equals the 19 characters here because the text is plain ASCII.
    EXPECT_EQ(message->size(), 19u);
}

}  // namespace
