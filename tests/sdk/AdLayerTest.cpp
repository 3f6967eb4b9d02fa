// The ad layer over the scripted ad client: the waterfall, time-outs, the interstitial's cool-down, the
// reward flow, the start-up with terms and consent, and callbacks that arrive for objects already gone.

#include <gtest/gtest.h>

#include "sdk/AdMgr.h"
#include "sdk/SDKConfig.h"
#include "sdk/SDKMgr.h"
#include "sdk/SdkLoading.h"
#include "tests/sdk/SdkTest.h"
#include "tests/support/LogCapture.h"

namespace {

using Ad::AdState;

// Two clocks drive these tests. The scripted client answers only as its own time is advanced, and
// an answer takes effect once frames run on the main thread. AdvanceAds covers both steps,
// `ads->Advance` alone leaves the answers queued, and Seconds runs frames for the limits counted
// in real time.
class AdLayerTest : public sdktest::SdkServicesTest {
protected:
    /// The ad layer started as the facade starts it, for a user whose terms are accepted and who is
    /// outside the EEA unless told otherwise; the client is ready at once.
    AdMgr* Boot(bool termsAccepted = true, eng::EeaLocation location = eng::EeaLocation::Outside) {
        // Terms and location have to be in place before Init, which starts the flow that asks for
        // them. Unit scripts, IsTest and stored flags are likewise set by the tests before they
        // call Boot.
        consent->SetTermsAccepted(termsAccepted);
        consent->SetLocation(location);
        AdMgr* mgr = AdMgr::Instance();
        mgr->Init(true, eng::AdSize::Banner(), eng::AdPosition::Bottom);
        // No time passes for the client, yet its "ready" is due and gets delivered, so the first
        // load requests are out when Boot returns, provided terms and consent allow them.
        AdvanceAds(0.0);
        return mgr;
    }
    /// Frames of real time (the units' time-outs and the overlay count real seconds).
    static void Seconds(double seconds) { Step(static_cast<int>(seconds * 4 + 0.5), 0.25); }

    // Keeps the client's order and includes repeats, so a reload counts as another request. A
    // count of 3 in the tests below is one request for each type: banner, interstitial and reward.
    std::vector<eng::AdCall> Loads() const {
        std::vector<eng::AdCall> loads;
        for (const auto& call : ads->Calls())
            if (call.op == "LoadAd") loads.push_back(call);
        return loads;
    }
};

TEST_F(AdLayerTest, AFailedUnitPassesTheRequestDownTheChainAndShowingPicksTheFirstLoaded) {
    SDKConfig::IsTest = true;  // three units of each type
    // Only the first unit is scripted to fail; the other two keep the client's default outcome,
    // which is a successful load.
    eng::AdUnitScript fail;
    fail.outcome = eng::AdUnitScript::Outcome::Fail;
    fail.loadError = {3, "No fill."};
    ads->ScriptUnit(SDKConfig::InterstitialAdID1(), fail);
    AdMgr* mgr = Boot();
    Ad::InterstitialManager* inter = mgr->interstitialManager();
    ASSERT_EQ(inter->AdList().size(), 3u);
    EXPECT_EQ(inter->AdList()[0]->NextAd(), inter->AdList()[1].get());

    AdvanceAds(1.0);  // unit 0 fails; unit 1 is asked
    EXPECT_EQ(inter->AdList()[0]->AdLoadState(), AdState::OnAdFailedToLoad);
    EXPECT_EQ(inter->AdList()[1]->AdLoadState(), AdState::OnAdLoading);
    AdvanceAds(1.0);
    EXPECT_EQ(inter->AdList()[1]->AdLoadState(), AdState::OnAdLoaded);
    EXPECT_EQ(inter->AdList()[2]->AdLoadState(), AdState::None) << "the chain stops at the first that loads";
    // The name ends with the error code 3 and the cleaned message: in "No fill." the space and the
    // dot each become "_".
    EXPECT_TRUE(Sent("AD_Interstitial_OnAdFailedToLoad_Id_0_3_No_fill_"));

    int shownNext = 0;
    // The ad is shown to the client within this call, but the continuation hangs on the "opened"
    // callback, which is delivered by the AdvanceAds(0.0) below. Running it earlier would let the
    // screen move on before the ad covers it.
    inter->ShowInterstitial("fu", [&] { ++shownNext; });
    EXPECT_EQ(inter->CurShowedAd(), inter->AdList()[1].get());
    EXPECT_NE(ads->FullScreenAd(), 0u);
    EXPECT_EQ(shownNext, 0) << "the continuation waits for the ad to open";
    AdvanceAds(0.0);
    EXPECT_EQ(shownNext, 1);
    EXPECT_TRUE(Sent("AD_Interstitial_Show_Id_1_fu"));
}

TEST_F(AdLayerTest, AnUnansweredRequestTimesOutOnceAfter30SecondsAndStaysLoading) {
    SDKConfig::IsTest = true;
    eng::AdUnitScript never;
    never.outcome = eng::AdUnitScript::Outcome::Never;
    ads->ScriptUnit(SDKConfig::RewardedAdID1(), never);
    // The second unit must stay silent too, otherwise its state after the first one's time-out
    // would be a finished load and would not show when it was asked.
    ads->ScriptUnit(*SDKConfig::RewardedAdID2(), never);
    testsupport::LogCapture log;
    AdMgr* mgr = Boot();
    Ad::RewardManager* reward = mgr->rewardManager();
    AdvanceAds(1.0);  // the other types load
    // 29.5 s leaves the first unit just inside its 30 s; the next second carries it past the
    // limit.
    Seconds(29.5);
    EXPECT_EQ(reward->AdList()[0]->adState(), AdState::OnAdLoading);
    Seconds(1.0);
    EXPECT_TRUE(reward->AdList()[0]->IsRequestAdComplete());
    EXPECT_EQ(reward->AdList()[0]->AdLoadState(), AdState::OnAdLoading) << "the client request may still end";
    EXPECT_EQ(reward->AdList()[1]->AdLoadState(), AdState::OnAdLoading) << "the next unit is asked";
    EXPECT_FALSE(reward->IsCanRequestAd());
    // The second unit was asked about 30 s in, so after these ten seconds it is still far from its
    // own limit. One time-out line therefore means that the first unit did not report again.
    Seconds(10.0);
    EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(), "AD: Request Time Out, ADType: Reward"), 1)
        << log.All();
    EXPECT_FALSE(log.Contains("AD: Request Time Out, ADType: Interstitial"))
        << "a request that ended stays ended";
    EXPECT_TRUE(Sent("AD_Reward_RequestAdTimeOut_Id_0_None"));
}

TEST_F(AdLayerTest, ACallbackOfAReplacedAdObjectIsIgnored) {
    AdMgr* mgr = Boot();
    Ad::BannerManager* banner = mgr->bannerManager();
    AdBase* unit = banner->AdList()[0].get();
    // The unit object stays the same across requests while RequestAd gives it a new client object.
    // This id is what tells a late answer for the old view from one for the new view.
    const eng::AdObjectId first = unit->ClientObject();
    ads->Advance(1.0);        // the old view's "loaded" is on its way to the main thread
    banner->RequestAd(unit);  // a fresh view replaces it before it arrives
    ASSERT_NE(unit->ClientObject(), first);
    testsupport::LogCapture log;
    Step(2);
    EXPECT_EQ(unit->AdLoadState(), AdState::OnAdLoading) << log.All();
    EXPECT_TRUE(log.Contains("AD: Banner ignores Loaded of a replaced ad object, Id:0")) << log.All();
    AdvanceAds(1.0);
    EXPECT_EQ(unit->AdLoadState(), AdState::OnAdLoaded) << "the new view's answer counts";
}

TEST_F(AdLayerTest, CallbacksArrivingAfterTheAdLayerIsGoneReachNothing) {
    AdMgr* mgr = Boot();
    // The dispatcher is off while three "loaded" answers are queued for the main thread and the ad
    // layer goes; the next dispatcher runs them.
    MainThreadExecuter::Instance()->enabled = false;
    ads->Advance(1.0);
    // The frame after Destroy lets the removal take effect. The assertion that follows proves that
    // the answers are still queued; without it the test could pass with nothing left to deliver.
    eng::Destroy(mgr->gameObject());
    Step(1);
    ASSERT_TRUE(MainThreadExecuter::FrameQueued());
    // Called for its effect alone: it brings up an enabled dispatcher, which empties the queue
    // during the next frames.
    MainThreadExecuter::Instance();
    testsupport::LogCapture log;
    Step(3);
    EXPECT_FALSE(MainThreadExecuter::FrameQueued());
    EXPECT_FALSE(log.Contains("AdLoaded")) << log.All();
    // Current looks the layer up without making one, so null also shows that no late callback
    // brought it back through Instance.
    EXPECT_EQ(AdMgr::Current(), nullptr);
}

TEST_F(AdLayerTest, InterstitialsKeepATenSecondCoolDownExceptWithTestUnits) {
    AdMgr* mgr = Boot();
    Ad::InterstitialManager* inter = mgr->interstitialManager();
    AdvanceAds(1.0);
    int first = 0, second = 0;
    inter->ShowInterstitial("", [&] { ++first; });
    ASSERT_NE(ads->FullScreenAd(), 0u) << "the first interstitial of a run is never in its cool-down";
    ASSERT_TRUE(ads->CloseFullScreenAd(ads->FullScreenAd()));
    AdvanceAds(0.0);
    AdvanceAds(1.0);  // reloaded after the close
    // Four seconds are well within the ten. The IsLoaded check then rules out the other reason for
    // an immediate continuation, which is having no ad to show.
    Seconds(4.0);
    ASSERT_TRUE(inter->IsLoaded());
    inter->ShowInterstitial("", [&] { ++second; });
    EXPECT_EQ(second, 1) << "within 10 s the continuation runs at once";
    EXPECT_EQ(ads->FullScreenAd(), 0u);
    EXPECT_TRUE(Sent("AD_Interstitial_Show_AtCDtime_10"));

    // The switch is read at each show, so turning it on after Boot lifts the cool-down even though
    // the units were made without it.
    SDKConfig::IsTest = true;
    inter->ShowInterstitial("", [] {});
    EXPECT_NE(ads->FullScreenAd(), 0u) << "test units have no cool-down";
}

TEST_F(AdLayerTest, TheRewardIsGrantedOnceAndOnlyForAVideoWatchedToTheEnd) {
    ads->SetRewardSeconds(5.0);
    AdMgr* mgr = Boot();
    Ad::RewardManager* reward = mgr->rewardManager();
    AdvanceAds(1.0);
    int granted = 0;
    reward->ShowReward([&] { ++granted; }, "", std::string("Network Error"));
    ASSERT_NE(ads->FullScreenAd(), 0u);
    // Exactly the reward time: the grant comes while the video is still open, ahead of its close.
    AdvanceAds(5.0);
    EXPECT_EQ(granted, 1);
    ASSERT_TRUE(ads->CloseFullScreenAd(ads->FullScreenAd()));
    AdvanceAds(0.0);
    EXPECT_EQ(granted, 1) << "the close after the reward grants nothing more";
    EXPECT_TRUE(SdkLoading::TimedOut()) << "the overlay went when the video opened";

    AdvanceAds(1.0);  // reloaded after the close
    reward->ShowReward([&] { ++granted; }, "", std::string("Network Error"));
    ASSERT_NE(ads->FullScreenAd(), 0u);
    // Two of the five seconds are watched. The further five after the close show that the reward
    // timer does not run on for a closed video.
    AdvanceAds(2.0);
    ASSERT_TRUE(ads->CloseFullScreenAd(ads->FullScreenAd()));  // closed before the end
    AdvanceAds(5.0);
    EXPECT_EQ(granted, 1);
}

TEST_F(AdLayerTest, WithoutAVideoTheOverlayTimesOutAndALateVideoIsNotShown) {
    eng::AdUnitScript slow;
    // Eight seconds outlast the overlay, which is still up at 5.5 s and gone at 6.5 s.
    slow.loadSeconds = 8.0;
    ads->ScriptUnit(SDKConfig::RewardedAdID1(), slow);
    AdMgr* mgr = Boot();
    int granted = 0;
    mgr->rewardManager()->ShowReward([&] { ++granted; }, "", std::string("Network Error"));
    SdkLoading* overlay = SdkLoading::Current();
    ASSERT_NE(overlay, nullptr);
    Seconds(5.5);
    EXPECT_TRUE(overlay->gameObject()->activeSelf());
    Seconds(1.0);
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    EXPECT_TRUE(overlay->IsTimeOut());
    // Seconds moved only the frames, so the slow load completes here, after the overlay has given
    // up.
    AdvanceAds(8.0);
    EXPECT_EQ(ads->FullScreenAd(), 0u) << "nobody waits for the video any more";
    // The reward callback is still stored after the time-out, so a pending reward alone does not
    // mean that a loaded video may be shown; the waiting overlay decides that.
    EXPECT_TRUE(mgr->rewardManager()->HasPendingReward());
    EXPECT_EQ(granted, 0);
}

TEST_F(AdLayerTest, OutsideTheEeaAdsLoadAtOnceAndTheQuestionIsSettled) {
    Boot();
    const int load = IndexOf("AD_LoadAds"), locate = IndexOf("AD_LocateGDPR_False");
    // Checked first because a negative index, meaning the event was not sent, would also pass the
    // "less than" below.
    ASSERT_GE(load, 0);
    EXPECT_LT(load, locate);
    EXPECT_EQ(eng::Store().GetInt("SureEU"), 1);
    EXPECT_FALSE(consent->IsConsentDialogOpen());
    EXPECT_EQ(Loads().size(), 3u);
}

TEST_F(AdLayerTest, AFailedLocationCheckAsksForConsentAndEveryAnswerIsSavedAtOnce) {
    testsupport::ScratchFolder folder("sdk_store");
    ASSERT_TRUE(eng::Store().Open(folder.File("store.db")));
    AdMgr* mgr = Boot(true, eng::EeaLocation::Unknown);
    ASSERT_TRUE(consent->IsConsentDialogOpen()) << "an unknown location may be inside the EEA";
    EXPECT_TRUE(Loads().empty()) << "no ad before the answer";
    EXPECT_EQ(eng::Store().GetInt("EU"), 1);
    EXPECT_FALSE(eng::Store().IsDirty()) << "the flag is saved as soon as it is written";

    ASSERT_TRUE(consent->SetToggle("Ads", false));
    ASSERT_TRUE(consent->CloseConsentDialog());
    // The closed dialog reports on the consent client's own time, and the frames after it bring
    // the answer to the main thread.
    consent->Advance(1.0);
    Step(3);
    EXPECT_FALSE(mgr->IsEUAccpetPersonalizedAds());
    // The default of 1 is the opposite of the expected value, so a key that was never written
    // cannot pass for a stored refusal.
    EXPECT_EQ(eng::Store().GetInt("EU_AcceptPersonalizedAds", 1), 0);
    EXPECT_EQ(eng::Store().GetInt("SureEU"), 1);
    EXPECT_FALSE(eng::Store().IsDirty());
    const auto loads = Loads();
    ASSERT_EQ(loads.size(), 3u);
    // The refusal must reach each request as the "npa" extra, which asks for non-personalized ads;
    // `at` throws if a request lacks it.
    for (const auto& call : loads) EXPECT_EQ(call.request.extras.at("npa"), "1") << call.adUnitId;
    EXPECT_TRUE(Sent("AD_IsEUAccpetPAds_False")) << ::testing::PrintToString(Events());
}

TEST_F(AdLayerTest, OnAFirstStartNoAdIsRequestedBeforeTheTermsAreAccepted) {
    AdMgr* mgr = Boot(false);
    ASSERT_TRUE(consent->IsTermsOfServiceDialogOpen());
    // The screens may ask for ads meanwhile (the menu's banner, an interstitial).
    mgr->bannerManager()->ShowAd(nullptr, "");
    // The two types treat a show with nothing loaded differently: the interstitial lets the screen
    // go on at once, while the banner request is remembered and met after the terms are accepted
    // and the load ends.
    int next = 0;
    mgr->interstitialManager()->ShowInterstitial("", [&] { ++next; });
    EXPECT_EQ(next, 1) << "nothing to show: the screen goes on";
    Step(10);
    EXPECT_TRUE(Loads().empty());
    consent->AcceptTermsOfService();
    consent->Advance(1.0);  // the dialog reports its close from its own thread
    Step(3);
    EXPECT_EQ(Loads().size(), 3u);
    AdvanceAds(1.0);
    EXPECT_NE(mgr->bannerManager()->CurShowedAd(), nullptr) << "the banner asked for shows once loaded";
}

TEST_F(AdLayerTest, TheFlowGoesOnWhenTheClientNeverReportsReady) {
    // No value means that the client never reports ready. The start-up gives up waiting between 29
    // and 31 s and then sends the same three requests as a normal start.
    ads->SetInitSeconds(std::nullopt);
    Boot();
    Seconds(29.0);
    EXPECT_TRUE(Loads().empty());
    Seconds(2.0);
    EXPECT_TRUE(Sent("InitSDK_InitADMgr_TimeOut"));
    EXPECT_EQ(Loads().size(), 3u);
}

TEST_F(AdLayerTest, RemovedAdsAnswerBannersAndInterstitialsButRewardedVideosStillPlay) {
    eng::Store().SetInt("RemoveAds", 1);
    AdMgr* mgr = Boot();
    AdvanceAds(1.0);
    std::vector<AdState> heard;
    mgr->bannerManager()->ShowAd([&](AdState s, Ad::IAd*) { heard.push_back(s); }, "");
    // The listener hears one state and no load or show follows, so a caller can treat OnRemoveAds
    // as the final answer.
    EXPECT_EQ(heard, std::vector<AdState>{AdState::OnRemoveAds});
    int next = 0;
    mgr->interstitialManager()->ShowInterstitial("", [&] { ++next; });
    EXPECT_EQ(next, 1);
    EXPECT_EQ(ads->FullScreenAd(), 0u);
    mgr->rewardManager()->ShowReward([] {}, "", std::nullopt);
    EXPECT_NE(ads->FullScreenAd(), 0u);
}

}  // namespace
