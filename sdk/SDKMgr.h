#pragma once
// The SDK facade: a persistent singleton object ("SDKMgr") that the game starts once per process.
// It creates the main-thread dispatcher and reads the packaged configuration. Stand-in until the
// rest of the SDK is built: no service starts, the banner is a flag, and interstitials and
// rewarded videos complete at once.

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Scene.h"
#include "sdk/ISDK.h"

class SDKMgr : public eng::Component {
    ENG_COMPONENT(SDKMgr);

    /// Finds the persistent "SDKMgr" object or creates it (kept across scene loads).
    static SDKMgr* Instance();

    /// Keeps the callbacks object and shows the banner when asked; starts no service yet. Only the
    /// first call of the process does this; later calls return at once and drop the object given.
    void InitSDK(std::unique_ptr<ISDK> sdk, bool showBannerWhenLoaded, BannerSize size,
                 BannerPosition position);
    /// Reads the packaged "appConfig.json": the test/release switch and the debug-log switch. No
    /// record (missing, unreadable, too large, malformed) keeps the release units and the log on.
    static void InitAppConfig();
    /// Raises the analytics event `name` through the SDK's queue and switch.
    static void Event(const std::string& name);
    bool IsInitialised() const { return initialised; }

    void ShowBanner();
    void HideBanner();
    /// Without an interstitial manager the continuation runs at once.
    void ShowInterstitial(const std::function<void()>& onDone);
    /// Without a reward manager the reward is granted at once.
    void ShowReward(const std::function<void()>& onReward);

    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    bool bannerVisible = false;

private:
    inline static bool initialised = false;  // once per process, whatever object holds it
    inline static std::unique_ptr<ISDK> sdkImp;
    inline static eng::Ref<SDKMgr> instance;
};
