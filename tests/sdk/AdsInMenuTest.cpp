// The ad glue in the real menu scene: the scene carries it, its start shows the banner (again after a
// mission hid it), and the menu's interstitial reaches the ad client.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameSetup.h"
#include "sdk/Ads.h"
#include "sdk/SDKConfig.h"
#include "sdk/SDKMgr.h"
#include "tests/sdk/SdkTest.h"
#include "tests/support/LogCapture.h"

namespace {

class AdsInMenuTest : public sdktest::SdkServicesTest {
protected:
    void SetUp() override {
        RegisterGame();  // before the fixture's reset, which makes the services afresh
        SdkServicesTest::SetUp();
        eng::SceneManager::LoadBuildList();
        consent->SetTermsAccepted(true);
        consent->SetLocation(eng::EeaLocation::Outside);
    }
    /// The client's calls of `op` on the ad objects made for `adUnitId`.
    int CallsOn(const std::string& op, const std::string& adUnitId) const {
        std::vector<eng::AdObjectId> objects;
        for (const auto& call : ads->Calls())
            if (call.op.starts_with("Create") && call.adUnitId == adUnitId) objects.push_back(call.ad);
        const auto calls = ads->Calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const eng::AdCall& c) {
            return c.op == op && std::find(objects.begin(), objects.end(), c.ad) != objects.end();
        }));
    }
    void LoadMenu() {
        ASSERT_TRUE(eng::SceneManager::LoadScene("UI2"));
        Step(2);
    }
};

TEST_F(AdsInMenuTest, TheMenuSceneShowsTheBannerAtEachStartAndItsInterstitialReachesTheAdClient) {
    testsupport::LogCapture log;
    LoadMenu();
    ASSERT_TRUE(Ads::ads) << "the menu scene carries the ad glue";
    EXPECT_TRUE(RewardVideoAds::rewardvideoads);
    EXPECT_TRUE(log.Contains("RewardVideoAds: game id ssq-video-5521, test mode enabled")) << log.All();
    AdvanceAds(0.0);  // the client is ready: the units are asked for
    AdvanceAds(1.0);  // and fill
    const std::string banner = SDKConfig::BannerID1();
    const std::string interstitial = SDKConfig::InterstitialAdID1();
    const int shown = CallsOn("Show", banner);
    EXPECT_GE(shown, 1);

    // A mission hides the banner; the next menu scene's glue shows it again.
    const int hidden = CallsOn("Hide", banner);
    SDKMgr::Instance()->HideBanner();
    EXPECT_GT(CallsOn("Hide", banner), hidden);
    LoadMenu();
    EXPECT_TRUE(SDKMgr::Instance()->bannerVisible);
    EXPECT_EQ(CallsOn("Show", banner), shown + 1);

    // The back key's (and the hub's) interstitial, once the release units' cool-down from the start
    // has passed.
    Step(44, 0.25);
    ASSERT_EQ(CallsOn("Show", interstitial), 0);
    Ads::showAllAds();
    Step(2);
    EXPECT_EQ(CallsOn("Show", interstitial), 1);
    EXPECT_EQ(Ads::showAdsCount, 1);
}

}  // namespace
