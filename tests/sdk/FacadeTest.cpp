// The SDK facade's start sequence and forwarders, the cloud services with the remote configuration,
// and the game's ad glue with its coin reward.

#include <gtest/gtest.h>

#include "core/PlayerR.h"
#include "player/PlayerRManager.h"
#include "sdk/AdMgr.h"
#include "sdk/Ads.h"
#include "sdk/SDKConfig.h"
#include "sdk/SDKMgr.h"
#include "sdk/SdkLoading.h"
#include "sdk/SelfAdsMgr.h"
#include "tests/sdk/SdkTest.h"
#include "tests/support/LogCapture.h"

namespace {

/// Remembers what the SDK told the game.
struct Calls {
    // Counts every call of FetchRemoteConfigSuccess, so the tests can tell one report from a
    // repeated one as well as from none.
    int fetched = 0;
    // Stays empty until a callback has run, and is empty too if the configuration held no "Key".
    std::optional<std::string> key;
};

class RecordingSdk : public ISDK {
public:
    // InitSDK takes this object over by unique_ptr, so the test could not safely read results from
    // the object itself. They go through a reference to a Calls that the test owns, which must be
    // alive whenever the callback can fire.
    explicit RecordingSdk(Calls& calls) : calls(calls) {}
    void FetchRemoteConfigSuccess(CloudRemoteConfig& config) override {
        ++calls.fetched;
        calls.key = config.GetValue("Key", std::nullopt);
    }

private:
    Calls& calls;
};

class FacadeTest : public sdktest::SdkServicesTest {
protected:
    // The consent answers are scripted before InitSDK, so the start already finds the terms
    // accepted and a player outside the EEA.
    void StartSdk(Calls& calls) {
        consent->SetTermsAccepted(true);
        consent->SetLocation(eng::EeaLocation::Outside);
        SDKMgr::Instance()->InitSDK(std::make_unique<RecordingSdk>(calls), true, BannerSize::Standard,
                                    BannerPosition::Bottom);
    }
    /// Lets the cloud client's clock run: the check, the fetch and the activation, each with its
    /// continuation on the main thread.
    void RunCloud() {
        // Three stages need three rounds, and the fourth is to spare. In each round the clock
        // moves first and the frames follow, so that a continuation has run before the clock moves
        // for the stage it starts.
        for (int i = 0; i < 4; ++i) {
            remote->Advance(1.0);
            Step(2);
        }
    }
    /// As at the start of a new process: fresh services, class-level state back at its start.
    void NextProcess() {
        eng::Engine::Reset();
        // The reset brings fresh services, so each pointer of the fixture is looked up again. One
        // kept from before would script or read a service that the SDK no longer uses.
        ads = dynamic_cast<eng::ScriptedAdClient*>(eng::Services::Ads());
        consent = dynamic_cast<eng::ScriptedConsentDialog*>(eng::Services::Consent());
        analytics = dynamic_cast<eng::ScriptedAnalyticsClient*>(eng::Services::Analytics());
        remote = dynamic_cast<eng::ScriptedRemoteConfigClient*>(eng::Services::RemoteConfig());
        host = dynamic_cast<eng::LocalAndroidHost*>(eng::Services::Host());
        MainThreadExecuter::Instance();
        // Events wait in a queue until the cloud check has ended. Marking it as ended lets the
        // events of the start itself reach the analytics client, where Sent can see them without
        // running the cloud clock.
        CloudServicesMgr::Instance().CloudInitialized = true;
    }
};

TEST_F(FacadeTest, TheFirstStartOfAnInstallIsMarkedOnceAndASecondStartChangesNothing) {
    Calls calls;
    StartSdk(calls);
    EXPECT_TRUE(SDKMgr::Instance()->IsInitialised());
    EXPECT_TRUE(eng::Store().HasKey("InitSDKFirst"));
    // The default of 7 differs from the expected value, so a 0 can only come from the store and
    // not from a missing key.
    EXPECT_EQ(eng::Store().GetInt("InitSDKFirst", 7), 0);
    for (const char* name :
         {"InitSDK", "InitSDK_InitSDKFirst", "InitSDK_InitAppConfig", "InitSDK_InitAppConfig_Success",
          "InitSDK_InitSelfAds", "InitSDK_InitCloud", "InitSDK_InitADMgr"})
        EXPECT_TRUE(Sent(name)) << name;
    ASSERT_NE(AdMgr::Current(), nullptr);

    // Emptied so that a later Sent can only find events of the second start. That start must
    // return before it logs or sends its first event.
    analytics->Clear();
    testsupport::LogCapture log;
    StartSdk(calls);
    EXPECT_FALSE(log.Contains("InitSDK")) << log.All();
    EXPECT_FALSE(Sent("InitSDK"));

    NextProcess();  // the store keeps the first-run key
    // The new process runs the whole sequence again, but the stored key keeps it from marking the
    // install a second time.
    StartSdk(calls);
    EXPECT_TRUE(Sent("InitSDK"));
    EXPECT_FALSE(Sent("InitSDK_InitSDKFirst"));
}

// StartSdk is not called here, so there is no ad layer to wait for. No frame runs between the
// calls and the checks either: both callbacks must have run inside the calls themselves, exactly
// once, and no loading overlay may be left behind.
TEST_F(FacadeTest, WithoutAnAdLayerTheRewardIsGrantedAndTheInterstitialGoesOnAtOnce) {
    int rewards = 0, next = 0;
    SDKMgr::Instance()->ShowReward([&] { ++rewards; }, "", std::string("Network Error"));
    SDKMgr::Instance()->ShowInterstitial("", [&] { ++next; });
    SDKMgr::Instance()->ShowBanner("");  // nothing to show it on: no harm
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(SdkLoading::Current(), nullptr);
}

TEST_F(FacadeTest, OnlyAFetchThatSucceedsAndActivatesReachesTheGameAndThePromotionList) {
    // The list names a single game, so the promotion list holds one entry if the fetch got through
    // and none if it did not.
    const std::string games =
        "<GamesConfig><Version>3</Version><Games><Game><Name>Remote</Name><Pacakge>org.example.remote</"
        "Pacakge>"
        "<Weight>1</Weight></Game></Games></GamesConfig>";
    using Outcome = eng::ScriptedRemoteConfigClient::FetchOutcome;
    // Each row changes one thing against the first. Values that do not activate end in the same
    // failure event as a fetch error, an unanswered fetch gets no further than its opening event,
    // and missing services stop the sequence before any fetch.
    const struct {
        const char* what;
        Outcome outcome;
        bool activateFails;
        eng::DependencyStatus dependencies;
        bool reachesGame;
        const char* event;
    } cases[] = {
        {"values", Outcome::Values, false, eng::DependencyStatus::Available, true,
         "Cloud_FetchData_FetchComplete_Success"},
        {"an error", Outcome::Error, false, eng::DependencyStatus::Available, false,
         "Cloud_FetchData_FetchComplete_Failure"},
        {"no answer", Outcome::Never, false, eng::DependencyStatus::Available, false, "Cloud_FetchData"},
        {"values that do not activate", Outcome::Values, true, eng::DependencyStatus::Available, false,
         "Cloud_FetchData_FetchComplete_Failure"},
        {"services missing", Outcome::Values, false, eng::DependencyStatus::Missing, false,
         "InitSDK_InitCloud_Missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NextProcess();
        // The store outlives NextProcess, so it is emptied by hand to keep one row's data out of
        // the next.
        eng::Store().DeleteAll();
        // The scripting has to come after NextProcess, which replaces the client behind `remote`,
        // and before StartSdk, which sets the cloud check going.
        remote->SetServiceValues({{"Key", "from the service"}, {"SelfGamesConfig", games}});
        remote->SetFetchOutcome(c.outcome);
        remote->SetActivateFails(c.activateFails);
        remote->SetDependencies(c.dependencies);
        Calls calls;
        StartSdk(calls);
        RunCloud();
        EXPECT_EQ(calls.fetched, c.reachesGame ? 1 : 0);
        if (c.reachesGame) {
            EXPECT_EQ(calls.key, "from the service");
        }
        ASSERT_NE(SelfAdsMgr::Current(), nullptr);
        EXPECT_EQ(SelfAdsMgr::Current()->RemoteSelfAdsList.size(), c.reachesGame ? 1u : 0u);
        EXPECT_TRUE(Sent(c.event)) << ::testing::PrintToString(Events());
        // The row with no answer expects just the opening event, which a successful fetch could
        // send as well, so the success event is ruled out separately.
        if (!c.reachesGame) {
            EXPECT_FALSE(Sent("Cloud_FetchData_FetchComplete_Success"));
        }
        std::error_code ec;
        // The cached list is a file that a new process would find again. Left in place, the list
        // from the "values" row could turn up in rows that expect none. The error_code form does
        // not throw when there is no file to remove.
        std::filesystem::remove(SelfAdsMgr::CachePath(), ec);
    }
}

TEST_F(FacadeTest, TheCloudCheckRunsAgainOnlyAfterItFailed) {
    int heard = 0;
    // A separate manager, not the shared instance whose flag the fixture sets, so its flags start
    // from their own defaults.
    CloudServicesMgr cloud;
    remote->SetDependencies(eng::DependencyStatus::UpdateRequired);
    cloud.Init([&](eng::LastFetchStatus) { ++heard; });
    RunCloud();
    // The two flags differ: the first says that the check has ended, whatever came of it, and the
    // second that the services can be used. A repeated Init goes by the result, which is why the
    // next one checks again.
    EXPECT_TRUE(cloud.CloudInitialized);
    EXPECT_FALSE(cloud.CloudInitializedAvailable);
    EXPECT_EQ(heard, 0) << "no fetch without the services";

    remote->SetDependencies(eng::DependencyStatus::Available);
    cloud.Init([&](eng::LastFetchStatus) { ++heard; });
    RunCloud();
    EXPECT_TRUE(cloud.CloudInitializedAvailable);
    EXPECT_EQ(heard, 1);

    analytics->Clear();
    // After a successful check, Init neither fetches again nor calls the new callback, so the
    // count stays at 1.
    cloud.Init([&](eng::LastFetchStatus) { ++heard; });
    RunCloud();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(Sent("InitSDK_InitCloud"));

    // An unknown key gives back the caller's fallback unchanged, including an empty one, and the
    // lookup sends an event that carries the key's name.
    EXPECT_EQ(cloud.cloudRemoteConfig.GetValue("nothing", std::string("fallback")), "fallback");
    EXPECT_EQ(cloud.cloudRemoteConfig.GetValue("nothing", std::nullopt), std::nullopt);
    EXPECT_TRUE(Sent("Cloud_GetValue_nothing"));
}

TEST_F(FacadeTest, TheVideoRewardStoresItsCoinsOnceAndAMissingOverlayCountsAsTimedOut) {
    PlayerR* player = PlayerRManager::GetPlayer();
    ASSERT_NE(player, nullptr);
    // The checks are relative to the balance found here, so the test does not depend on how many
    // coins a player starts with.
    const int before = player->coins();
    testsupport::LogCapture log;
    // Without an ad layer the coins come at once.
    EXPECT_TRUE(Ads::ShowRewardVideo());
    EXPECT_EQ(player->coins(), before + 5000);
    EXPECT_FALSE(eng::Store().IsDirty()) << "the coins are stored at once";
    EXPECT_TRUE(log.Contains("Get 5000 Coins!"));

    // With one: only the earned reward pays, and a video that loads after the overlay has gone
    // (here destroyed with its scene) is not shown.
    eng::AdUnitScript slow;
    // Three seconds of loading leave time to destroy the overlay while the video is still on its
    // way.
    slow.loadSeconds = 3.0;
    ads->ScriptUnit(SDKConfig::RewardedAdID1(), slow);
    Calls calls;
    StartSdk(calls);
    AdvanceAds(0.0);
    Ads::ShowRewardVideo();
    // An overlay proves that the call is now waiting for a video. Without an ad layer it would
    // have paid at once.
    ASSERT_NE(SdkLoading::Current(), nullptr);
    eng::Destroy(SdkLoading::Current()->gameObject());
    // The destruction has to take effect before the load completes. From then on the missing
    // overlay counts as timed out, so the video arriving at 3 s finds nobody waiting, and the
    // balance stays at the 5000 coins of the first call.
    Step(1);
    AdvanceAds(3.0);
    EXPECT_EQ(ads->FullScreenAd(), 0u);
    EXPECT_EQ(player->coins(), before + 5000);
}

}  // namespace
