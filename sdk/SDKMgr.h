#pragma once
// The SDK facade: a persistent singleton object ("SDKMgr") that starts the SDK's services once per
// process in a fixed order (first-run flag, packaged configuration, cross-promotion, cloud services
// with remote configuration, advertising) and forwards the game's requests (banner, interstitial,
// rewarded video, rate, share, consent) to the service that handles them.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/services/ads/IAdClient.h"
#include "engine/services/remoteconfig/IRemoteConfigClient.h"
#include "sdk/ISDK.h"

class AdMgr;
class SelfAdsMgr;
class CloudServicesMgr;

class SDKMgr : public eng::Component {
    ENG_COMPONENT(SDKMgr);

    static constexpr const char* SelfGamesConfigKey = "SelfGamesConfig";
    static constexpr const char* InitSDKFirst = "InitSDKFirst";

    /// Finds the persistent "SDKMgr" object or creates it (kept across scene loads).
    static SDKMgr* Instance();

    /// The start sequence; only the first call of the process runs it, later calls return at once.
    void InitSDK(std::unique_ptr<ISDK> sdk, bool isBannerLoadedShow, BannerSize bannerSize,
                 BannerPosition adPosition);
    /// Reads the packaged "appConfig.json": the test/release switch and the debug-log switch. No
    /// record (missing, unreadable, too large, malformed) keeps the release units and the log on.
    static void InitAppConfig();
    /// Raises the analytics event `name` through the SDK's queue and switch.
    static void Event(const std::string& name);
    bool IsInitialised() const { return m_IsInitedSDK; }

    /// True when the store has no first-run key yet; writing stores the value (without saving).
    static bool IsInitSDKFirst();
    static void SetIsInitSDKFirst(bool value);

    void ShowBanner(const std::string& adPos);
    void ShowBanner() { ShowBanner(""); }
    void HideBanner();
    /// Without an interstitial manager the continuation runs at once.
    void ShowInterstitial(const std::string& adPos, std::function<void()> showNextAction);
    void ShowInterstitial(const std::function<void()>& onDone) { ShowInterstitial("", onDone); }
    /// Without a reward manager the reward is granted at once.
    void ShowReward(std::function<void()> rewardAction, const std::string& adPos,
                    const std::optional<std::string>& timeOutTips);
    void ShowReward(const std::function<void()>& onReward) { ShowReward(onReward, "", std::nullopt); }

    void ShowGDPRConsentDialogAndWait();
    static void ShowGDPRConsentDialogAndWait1();
    static void ShowPrivacy();
    static void GDPRAccpet(bool result);
    static void Rate(const std::string& package);
    static void Download(const std::string& package);
    static void ShareOther(const std::string& package);

    /// The cloud services' fetch has ended (main thread); the work is posted to the dispatcher.
    static void OnRemoteConfigFetched(eng::LastFetchStatus fetchStatus);

    static eng::AdSize ToAdSize(BannerSize size);
    static eng::AdPosition ToAdPosition(BannerPosition position);

    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    /// What the game last asked of the banner (shown once loaded, or hidden).
    bool bannerVisible = false;
    AdMgr* adMgr() const;

private:
    inline static bool m_IsInitedSDK = false;  // once per process, whatever object holds it
    inline static bool m_IsInitSDKFirst = false;
    inline static std::unique_ptr<ISDK> sdkImp;  // the game's callbacks
    inline static eng::Ref<SDKMgr> instance;
    inline static eng::Ref<AdMgr> m_AdMGr;
};
