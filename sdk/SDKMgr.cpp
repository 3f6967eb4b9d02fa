#include "sdk/SDKMgr.h"

#include "engine/log/Log.h"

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
    if (initialised) return;
    initialised = true;
    sdkImp = std::move(sdk);
    eng::Log("PelmarSDK: InitSDK");
    if (showBannerWhenLoaded) ShowBanner();
}

void SDKMgr::ShowBanner() { bannerVisible = true; }
void SDKMgr::HideBanner() { bannerVisible = false; }

void SDKMgr::ShowInterstitial(const std::function<void()>& onDone) {
    if (onDone) onDone();
}

void SDKMgr::ShowReward(const std::function<void()>& onReward) {
    if (onReward) onReward();
}

void SDKMgr::ResetStatics() {
    initialised = false;
    sdkImp.reset();
    instance.Reset();
}
