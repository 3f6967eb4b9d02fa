/*
 * Starts the SDK's services in one pass and then hands the game's requests on to them. InitSDK
 * stores the advertising manager, and the banner, interstitial and reward calls go through that
 * reference, with a fallback of their own when it is empty. The end of the remote fetch comes back
 * through OnRemoteConfigFetched, which posts its work to the dispatcher that InitSDK creates
 * first. The start flag, the game's callbacks and the manager references are static, so they do
 * not depend on one component's life.
 */
#include "sdk/SDKMgr.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ClassFields.h"
#include "engine/services/Services.h"
#include "engine/store/KeyValueStore.h"
#include "sdk/AdMgr.h"
#include "sdk/Analytics.h"
#include "sdk/CloudServicesMgr.h"
#include "sdk/MainThreadExecuter.h"
#include "sdk/SDKConfig.h"
#include "sdk/SdkTools.h"
#include "sdk/SelfAdsMgr.h"

ENG_DESCRIBE(SDKMgr) {
    d.Method("ShowBanner", static_cast<void (SDKMgr::*)()>(&SDKMgr::ShowBanner));
    d.Method("HideBanner", &SDKMgr::HideBanner);
}

// Looks for a live reference, then a scene object of that name, and creates one last. A found
// object without the component is left alone and a second object is made.
SDKMgr* SDKMgr::Instance() {
    if (SDKMgr* live = instance.Get()) return live;
    eng::GameObject* object = eng::GameObject::Find("SDKMgr");
    SDKMgr* mgr = object ? object->GetComponent<SDKMgr>() : nullptr;
    if (!mgr) {
        object = eng::GameObject::Create("SDKMgr");
        eng::DontDestroyOnLoad(object);
        mgr = object->AddComponent<SDKMgr>();
    }
    instance = mgr;
    return mgr;
}

AdMgr* SDKMgr::adMgr() const { return m_AdMGr.Get(); }

// Tests only that the key exists, so a stored 0 ends the first run just as a 1 would.
bool SDKMgr::IsInitSDKFirst() { return !eng::Store().HasKey(InitSDKFirst); }

void SDKMgr::SetIsInitSDKFirst(bool value) {
    m_IsInitSDKFirst = value;
    eng::Store().SetInt(InitSDKFirst, value ? 1 : 0);
}

// Standard leaves the switch and shares the final return with values outside the enum.
eng::AdSize SDKMgr::ToAdSize(BannerSize size) {
    switch (size) {
        case BannerSize::Large:
            return {320, 100};
        case BannerSize::Adaptive:
            return {468, 60};
        case BannerSize::Standard:
            break;
    }
    return eng::AdSize::Banner();
}

eng::AdPosition SDKMgr::ToAdPosition(BannerPosition position) {
    return position == BannerPosition::Top ? eng::AdPosition::Top : eng::AdPosition::Bottom;
}

void SDKMgr::InitSDK(std::unique_ptr<ISDK> sdk, bool isBannerLoadedShow, BannerSize bannerSize,
                     BannerPosition adPosition) {
    // The dispatcher first, on the main thread: callback threads only ever post to its queues.
    MainThreadExecuter::Instance();
    // On a repeated call the `sdk` passed in is destroyed on return and the first callbacks stay
    // in place.
    if (m_IsInitedSDK) return;
    eng::Log("PelmarSDK: InitSDK");
    // Set before the services start, so a call that comes back here during the start returns at
    // the check above.
    m_IsInitedSDK = true;
    Analytics::Event(Word(EventType::InitSDK));
    if (IsInitSDKFirst()) {
        SetIsInitSDKFirst(false);
        Analytics::Event({Word(EventType::InitSDK), Word(InitSDKEnum::InitSDKFirst)});
    }
    // Must run before the advertising manager starts: it sets SDKConfig::IsTest, which chooses the
    // advertising identifiers.
    InitAppConfig();
    sdkImp = std::move(sdk);
    // The callbacks and the promotion manager are in place before the fetch begins, because the
    // fetch's end uses both.
    SelfAdsMgr::Instance();
    CloudServicesMgr::Instance().Init(&SDKMgr::OnRemoteConfigFetched);
    AdMgr* ads = AdMgr::Instance();
    m_AdMGr = ads;
    ads->Init(isBannerLoadedShow, ToAdSize(bannerSize), ToAdPosition(adPosition));
    bannerVisible = isBannerLoadedShow;
}

void SDKMgr::OnRemoteConfigFetched(eng::LastFetchStatus fetchStatus) {
    // Only the status is captured; the configuration and the callbacks are looked up when the
    // posted work runs.
    MainThreadExecuter::Instance()->executeInFrame([fetchStatus] {
        if (fetchStatus != eng::LastFetchStatus::Success) return;
        CloudRemoteConfig& config = CloudServicesMgr::Instance().cloudRemoteConfig;
        if (sdkImp) sdkImp->FetchRemoteConfigSuccess(config);
        const std::optional<std::string> selfGames = config.GetValue(SelfGamesConfigKey, std::nullopt);
        eng::Log("SelfGamesConfig: " + selfGames.value_or("null"));
        if (SelfAdsMgr* selfAds = SelfAdsMgr::Current()) selfAds->HandleRemoteSelfGamesConfig(selfGames);
    });
}

void SDKMgr::Event(const std::string& name) { Analytics::Event(name); }

void SDKMgr::InitAppConfig() {
    Analytics::Event({Word(EventType::InitSDK), Word(InitSDKEnum::InitAppConfig)});
    const std::optional<AppConfig> config = ReadAppConfig(SdkTools::GetDataFilePath("appConfig.json"));
    if (!config) {
        eng::LogWarning("PelmarSDK: AppConfig is null");
        Analytics::Event({Word(EventType::InitSDK), Word(InitSDKEnum::InitAppConfig), Word(Result::Failed),
                          Word(Result::ConfigFileIsNull)});
        return;
    }
    SDKConfig::IsTest = config->IsTestAd;
    // Written before the switch changes, so the release line is the last one with the log off.
    eng::Log(SDKConfig::IsTest ? "PelmarSDK: 正在使用测试广告" : "PelmarSDK: 正在使用正式广告");
    eng::SetLogEnabled(config->LogEnable);
    Analytics::Event({Word(EventType::InitSDK), Word(InitSDKEnum::InitAppConfig), Word(Result::Success)});
}

void SDKMgr::ShowBanner(const std::string& adPos) {
    // Recorded before the manager is checked, so the game's wish is kept even when there is no
    // banner to show yet.
    bannerVisible = true;
    AdMgr* ads = m_AdMGr.Get();
    if (ads && ads->bannerManager()) ads->bannerManager()->ShowAd(nullptr, adPos);
}

void SDKMgr::HideBanner() {
    bannerVisible = false;
    AdMgr* ads = m_AdMGr.Get();
    if (ads && ads->bannerManager()) ads->bannerManager()->HideAd();
}

void SDKMgr::ShowInterstitial(const std::string& adPos, std::function<void()> showNextAction) {
    AdMgr* ads = m_AdMGr.Get();
    if (ads && ads->interstitialManager()) {
        ads->interstitialManager()->ShowInterstitial(adPos, std::move(showNextAction));
        return;
    }
    // The game's flow waits on this continuation, so it must run even when no advertisement can.
    // An empty function is skipped, since calling one would throw.
    if (showNextAction) showNextAction();
}

void SDKMgr::ShowReward(std::function<void()> rewardAction, const std::string& adPos,
                        const std::optional<std::string>& timeOutTips) {
    AdMgr* ads = m_AdMGr.Get();
    if (ads && ads->rewardManager()) {
        ads->rewardManager()->ShowReward(std::move(rewardAction), adPos, timeOutTips);
        return;
    }
    // No ad layer: the player gets the reward without a video.
    if (rewardAction) rewardAction();
}

void SDKMgr::ShowGDPRConsentDialogAndWait() {
    // The dialog runs as a coroutine of this component, and its answer arrives in the static
    // GDPRAccpet.
    StartCoroutine(AdMgr::ShowGDPRConsentDialogAndWait(&SDKMgr::GDPRAccpet));
}

void SDKMgr::ShowGDPRConsentDialogAndWait1() { Instance()->ShowGDPRConsentDialogAndWait(); }

// Players for whom IsEU holds get the consent dialog again, where the choice can be changed;
// others get the privacy page, which needs a host to open it.
void SDKMgr::ShowPrivacy() {
    AdMgr* ads = AdMgr::Current();
    if (ads && ads->IsEU()) {
        ShowGDPRConsentDialogAndWait1();
        return;
    }
    if (eng::IAndroidHost* host = eng::Services::Host())
        host->OpenURL(SDKConfig::Url_Privacy());
    else
        eng::LogWarning("PelmarSDK: no host to open " + SDKConfig::Url_Privacy());
}

// Passes the answer to the advertising manager, if one exists. A refusal also sets Npa, while an
// acceptance leaves that flag as it is.
void SDKMgr::GDPRAccpet(bool result) {
    eng::Log(std::string("GDPRAccpet Result: ") + (result ? "True" : "False"));
    AdMgr* ads = AdMgr::Current();
    if (!ads) return;
    ads->SetIsEUAccpetPersonalizedAds(result);
    if (!result) ads->SetNpa(true);
}

void SDKMgr::Rate(const std::string& package) { SdkTools::Rate(package); }
void SDKMgr::Download(const std::string& package) { SdkTools::Download(package); }
void SDKMgr::ShareOther(const std::string& package) { SdkTools::ShareOther(package); }

void SDKMgr::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("m_IsInitedSDK", &m_IsInitedSDK, false);
    f.Field("m_IsInitSDKFirst", &m_IsInitSDKFirst, false);
    f.Field("sdkImp", &sdkImp);
    f.Field("instance", &instance);
    f.Field("m_AdMGr", &m_AdMGr);
}
