/*
 * Drives the SDK by hand from a test scene and reports to the log and, for some operations, to a
 * text on the screen. Start sets the SDK up, and the button handlers then forward to SDKMgr,
 * AdMgr, SelfAdsMgr and Analytics, which are reached as shared objects or statics rather than
 * owned here. The cloud component differs in that it owns its manager, creates it in Start and
 * receives the fetch status in a callback.
 */
#include "sdk/TestSDK.h"

#include "engine/log/Log.h"
#include "engine/scene/Random.h"
#include "engine/services/Services.h"
#include "engine/ui/Canvas.h"
#include "sdk/AdMgr.h"
#include "sdk/Analytics.h"
#include "sdk/SDKConfig.h"
#include "sdk/SDKImp.h"
#include "sdk/SDKMgr.h"
#include "sdk/SdkTools.h"
#include "sdk/SelfAdsMgr.h"

// Buttons find these methods by the string, so a changed string also has to be changed in the
// scene that uses it.
ENG_DESCRIBE(TestSDK) {
    d.Field("txtResult", &TestSDK::txtResult);
    d.Method("ShowSelfAds2", &TestSDK::ShowSelfAds2);
    d.Method("ShowMoreSelfAds", &TestSDK::ShowMoreSelfAds);
    d.Method("ShowSelfAdMarket", &TestSDK::ShowSelfAdMarket);
    d.Method("ShowFullads", &TestSDK::ShowFullads);
    d.Method("ShowReward", &TestSDK::ShowReward);
    d.Method("ShowBanner", &TestSDK::ShowBanner);
    d.Method("HideBanner", &TestSDK::HideBanner);
    d.Method("GDPR", &TestSDK::GDPR);
    d.Method("ShowPrivacy", &TestSDK::ShowPrivacy);
    d.Method("GDPRAccpet", &TestSDK::GDPRAccpet);
    d.Method("EnableEvent", &TestSDK::EnableEvent);
    d.Method("DisableEvent", &TestSDK::DisableEvent);
    d.Method("EnableMediationTestSuite", &TestSDK::EnableMediationTestSuite);
    d.Method("RemoveAds", &TestSDK::RemoveAds);
    d.Method("LoadPlayScene", &TestSDK::LoadPlayScene);
    d.Method("LoadMenuScene", &TestSDK::LoadMenuScene);
    d.Method("ShowSelfAds", &TestSDK::ShowSelfAds);
    d.Method("Share", &TestSDK::Share);
    d.Method("Rate", &TestSDK::Rate);
}

ENG_DESCRIBE(TestCloudServices) {
    d.Method("InitCloud", &TestCloudServices::InitCloud);
    d.Method("FetchData", &TestCloudServices::FetchData);
}

namespace {
// A null manager counts as not loaded, so callers can pass nullptr when there is no AdMgr.
std::string Loaded(Ad::AdManagerBase* manager) { return Word(manager && manager->IsLoaded()); }
}  // namespace

// The log comes first, so the line is kept even when txtResult gives no text object. Each call
// replaces the text shown before.
void TestSDK::Say(const std::string& line) {
    eng::Log(line);
    if (eng::Text* text = txtResult.Get()) text->text = line;
}

void TestSDK::Start() {
    // The unique_ptr hands ownership of the SDKImp to the manager.
    SDKMgr::Instance()->InitSDK(std::make_unique<SDKImp>(), true, BannerSize::Standard,
                                BannerPosition::Bottom);
    AdMgr* ads = AdMgr::Current();
    // Falls back to 0 when there is no AdMgr or it has no interstitial manager.
    const float last =
        ads && ads->interstitialManager() ? ads->interstitialManager()->LastCloseAdTime() : 0.0f;
    eng::Log("TestSDK: interstitial LastCloseAdTime: " + std::to_string(last));
}

// When the text is unset or has no parent, the icons go under this component's own transform
// instead.
void TestSDK::ShowSelfAds2() {
    // On the canvas that holds the result line: the icons keep their design distance from the edges
    // of the whole screen, not of the line's small band.
    eng::Transform* parent = txtResult.Get() && txtResult.Get()->transform()->parent()
                                 ? txtResult.Get()->transform()->parent()
                                 : transform();
    SelfAdsMgr::Instance()->ShowSelfAdIcon(100, 100, parent, 1, 1, 1, 5);
    SelfAdsMgr::Instance()->ShowSelfAdIcon(200, 200, parent, 1, 1, 1, 5);
}

// A draw of 1 passes true and a draw of 0 passes false, so repeated presses exercise both forms of
// the panel.
void TestSDK::ShowMoreSelfAds() { SelfAdsMgr::Instance()->ShowMoreSelfAd(eng::Random::Range(0, 2) == 1, 10); }
void TestSDK::ShowSelfAdMarket() { SelfAdsMgr::Instance()->OpenSelfAdMarket(); }

// Reports the loaded state as it was at the press, then asks for the interstitial whatever that
// state was.
void TestSDK::ShowFullads() {
    AdMgr* ads = AdMgr::Current();
    Say("Interstitial IsLoaded: " + Loaded(ads ? ads->interstitialManager() : nullptr));
    SDKMgr::Instance()->ShowInterstitial("fu", [] {});
}

void TestSDK::ShowReward() {
    AdMgr* ads = AdMgr::Current();
    Say("Reward IsLoaded: " + Loaded(ads ? ads->rewardManager() : nullptr));
    // The callback captures a Ref instead of the bare this pointer, so it can find out whether the
    // component still exists when the reward arrives.
    eng::Ref<TestSDK> self = this;
    SDKMgr::Instance()->ShowReward(
        [self] {
            // Logged before the check, so the reward is recorded even if the screen is gone.
            eng::Log("Reward Get Item");
            if (TestSDK* screen = self.Get()) screen->Say("Reward Get Item");
        },
        "over", std::string("Network Error"));
}

void TestSDK::ShowBanner() {
    AdMgr* ads = AdMgr::Current();
    Say("Banner IsLoaded: " + Loaded(ads ? ads->bannerManager() : nullptr));
    SDKMgr::Instance()->ShowBanner("top");
}

void TestSDK::HideBanner() { SDKMgr::Instance()->HideBanner(); }
void TestSDK::GDPR() { SDKMgr::ShowGDPRConsentDialogAndWait1(); }
void TestSDK::ShowPrivacy() { SDKMgr::ShowPrivacy(); }
// Only displays the answer; nothing is stored or passed on to the SDK here.
void TestSDK::GDPRAccpet(bool result) {
    Say(std::string("GDPRAccpet Result: ") + (result ? "True" : "False"));
}
// The flag is static, so the switch applies to the whole program and not just to this scene.
void TestSDK::EnableEvent() { Analytics::IsEnableAnalytics = true; }
void TestSDK::DisableEvent() { Analytics::IsEnableAnalytics = false; }

void TestSDK::EnableMediationTestSuite() {
    // Without an ad client the press does nothing.
    if (eng::IAdClient* client = eng::Services::Ads()) client->OpenMediationTestSuite();
}

void TestSDK::RemoveAds() { AdMgr::Instance()->SetRemoveAds(); }
// Scenes are chosen by index, so reordering the scene list changes where this button and the next
// one lead.
void TestSDK::LoadPlayScene() { eng::SceneManager::LoadSceneAsync(1); }
void TestSDK::LoadMenuScene() { eng::SceneManager::LoadSceneAsync(0); }
void TestSDK::Share() { SDKMgr::ShareOther(SDKConfig::PackageName()); }
void TestSDK::Rate() { SDKMgr::Rate(SDKConfig::PackageName()); }

// Until this has run, cloud is null and both cloud buttons do nothing.
void TestCloudServices::Start() { cloud = std::make_unique<CloudServicesMgr>(); }

void TestCloudServices::InitCloud() {
    if (!cloud) return;
    CloudServicesMgr* mine = cloud.get();
    cloud->Init([mine](eng::LastFetchStatus status) {
        // Any status other than Success ends here without a log line.
        if (status != eng::LastFetchStatus::Success) return;
        // There are two fallbacks: "0" is handed to GetValue as its default, and "null" is printed
        // only if the result comes back empty.
        eng::Log("testMap: " +
                 mine->cloudRemoteConfig.GetValue("testMap", std::string("0")).value_or("null"));
    });
}

void TestCloudServices::FetchData() {
    // Starts no request of its own: it logs what the configuration returns at this moment, whether
    // or not InitCloud has been pressed.
    if (cloud)
        eng::Log("testMap: " +
                 cloud->cloudRemoteConfig.GetValue("testMap", std::string("0")).value_or("null"));
}

// Nothing is bound by name because Start does all the work.
ENG_DESCRIBE(TestSelfAds) {}

void TestSelfAds::Start() { SelfAdsMgr::Instance()->ShowMoreSelfAd(true, 10); }
