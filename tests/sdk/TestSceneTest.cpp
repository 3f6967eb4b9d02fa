// The shipped SDK test scene, driven by its buttons over the scripted services: it loads cleanly, and
// each button reaches the piece it names.

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIEventSystem.h"
#include "sdk/AdMgr.h"
#include "sdk/Analytics.h"
#include "sdk/SelfAdsMgr.h"
#include "sdk/SelfAdsViews.h"
#include "tests/sdk/SdkTest.h"
#include "tests/support/LogCapture.h"

namespace {

// Runs the SDK test scene from start to finish in one test, pressing its buttons by name and
// checking the effect in the scripted services, the managers or the log. The steps build on each
// other: the ad must load before it can be shown, and be closed before the next buttons, and ads
// are removed last. One log capture spans the whole run, so an error at any step fails the final
// count.
class TestSceneTest : public sdktest::SdkServicesTest {
protected:
    void Press(const std::string& button) {
        // A failed assert here leaves just this helper; the calling test carries on with its next
        // line.
        ASSERT_TRUE(eng::UIEventSystem::PressButtonByName(button)) << button;
        Step(1);
    }
};

TEST_F(TestSceneTest, EachButtonReachesThePieceItNames) {
    eng::Screen::SetSize(1280, 720);
    // Set before the scene loads, because loading it starts the SDK, which would otherwise meet
    // unanswered consent.
    consent->SetTermsAccepted(true);
    consent->SetLocation(eng::EeaLocation::Outside);
    testsupport::LogCapture log;
    ASSERT_TRUE(eng::SceneManager::LoadBuildList());
    ASSERT_TRUE(eng::SceneManager::LoadScene("sdktest"));
    Step(1);
    // Zero seconds still runs two frames, which carry waiting callbacks to the SDK.
    AdvanceAds(0.0);  // the client is ready; the ads load
    AdvanceAds(1.0);
    EXPECT_EQ(log.Errors(), 0) << log.All();
    // This local hides the fixture's member of the same name, so the scripted client is reached as
    // this->ads below.
    AdMgr* ads = AdMgr::Current();
    ASSERT_NE(ads, nullptr) << "the scene starts the SDK";
    EXPECT_TRUE(ads->interstitialManager()->IsLoaded());

    Press("BtnShowFullads");
    EXPECT_TRUE(log.Contains("Interstitial IsLoaded: True"));
    EXPECT_NE(this->ads->FullScreenAd(), 0u);
    ASSERT_TRUE(this->ads->CloseFullScreenAd(this->ads->FullScreenAd()));
    AdvanceAds(0.0);

    Press("BtnShowMoreSelfAds");
    ASSERT_NE(SelfAdsMgr::Current()->moreSelfAdsPanel(), nullptr);
    EXPECT_TRUE(SelfAdsMgr::Current()->moreSelfAdsPanel()->gameObject()->activeInHierarchy());
    Press("BtnClose");
    EXPECT_FALSE(SelfAdsMgr::Current()->moreSelfAdsPanel()->gameObject()->activeInHierarchy());

    Press("BtnShowSelfAds2");
    EXPECT_EQ(eng::GameObject::Find("SdkTest")->GetComponentsInChildren<SdkSelfAds>().size(), 2u);

    Press("BtnGDPR");
    EXPECT_TRUE(consent->IsConsentDialogOpen());

    Press("BtnDisableEvent");
    EXPECT_FALSE(Analytics::IsEnableAnalytics);
    Press("BtnEnableEvent");
    EXPECT_TRUE(Analytics::IsEnableAnalytics);

    Press("BtnRate");
    Press("BtnShare");
    bool chooser = false;
    // Other buttons leave host calls too, so the whole record is searched rather than its last
    // entry.
    for (const auto& call : host->Calls()) chooser = chooser || call.op == "StartChooser";
    EXPECT_TRUE(chooser);

    Press("BtnRemoveAds");
    EXPECT_TRUE(ads->IsRemoveAds());
    EXPECT_EQ(log.Errors(), 0) << log.All();
}

}  // namespace
