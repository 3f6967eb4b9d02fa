#include "sdk/SDKMgr.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ClassFields.h"
#include "sdk/Analytics.h"
#include "sdk/MainThreadExecuter.h"
#include "sdk/SDKConfig.h"
#include "sdk/SdkTools.h"

ENG_DESCRIBE(SDKMgr) {
    d.Method("ShowBanner", &SDKMgr::ShowBanner);
    d.Method("HideBanner", &SDKMgr::HideBanner);
}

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

void SDKMgr::InitSDK(std::unique_ptr<ISDK> sdk, bool showBannerWhenLoaded, BannerSize size,
                     BannerPosition position) {
    // The dispatcher first, on the main thread: callback threads only ever post to its queues.
    MainThreadExecuter::Instance();
    if (initialised) return;
    initialised = true;
    eng::Log("PelmarSDK: InitSDK");
    InitAppConfig();
    sdkImp = std::move(sdk);
    if (showBannerWhenLoaded) ShowBanner();
}

void SDKMgr::Event(const std::string& name) { Analytics::Event(name); }

void SDKMgr::InitAppConfig() {
    const std::optional<AppConfig> config = ReadAppConfig(SdkTools::GetDataFilePath("appConfig.json"));
    if (!config) {
        eng::LogWarning("PelmarSDK: AppConfig is null");
        return;
    }
    SDKConfig::IsTest = config->IsTestAd;
    // Written before the switch changes, so the release line is the last one with the log off.
    eng::Log(SDKConfig::IsTest ? "PelmarSDK: 正在使用测试广告" : "PelmarSDK: 正在使用正式广告");
    eng::SetLogEnabled(config->LogEnable);
}

void SDKMgr::ShowBanner() { bannerVisible = true; }
void SDKMgr::HideBanner() { bannerVisible = false; }

void SDKMgr::ShowInterstitial(const std::function<void()>& onDone) {
    if (onDone) onDone();
}

void SDKMgr::ShowReward(const std::function<void()>& onReward) {
    if (onReward) onReward();
}

void SDKMgr::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("initialised", &initialised, false);
    f.Field("sdkImp", &sdkImp);
    f.Field("instance", &instance);
}
