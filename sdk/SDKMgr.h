#pragma once
// The SDK facade: a persistent singleton object ("SDKMgr") that the game starts once per process.
// The advertising, analytics and cross-promotion services behind it come with the SDK itself.

#include <functional>
#include <memory>

#include "engine/scene/Scene.h"
#include "sdk/ISDK.h"

class SDKMgr : public eng::Component {
    ENG_COMPONENT(SDKMgr);

    /// Finds the persistent "SDKMgr" object or creates it (kept across scene loads).
    static SDKMgr* Instance();

    /// Starts the SDK. Only the first call of the process does any work; later calls return at once
    /// and drop the callbacks object they were given.
    void InitSDK(std::unique_ptr<ISDK> sdk, bool showBannerWhenLoaded, BannerSize size,
                 BannerPosition position);
    bool IsInitialised() const { return initialised; }

    void ShowBanner();
    void HideBanner();
    /// Without an interstitial manager the continuation runs at once.
    void ShowInterstitial(const std::function<void()>& onDone);
    /// Without a reward manager the reward is granted at once.
    void ShowReward(const std::function<void()>& onReward);

    static void ResetStatics();

    bool bannerVisible = false;

private:
    inline static bool initialised = false;  // once per process, whatever object holds it
    inline static std::unique_ptr<ISDK> sdkImp;
    inline static eng::Ref<SDKMgr> instance;
};
