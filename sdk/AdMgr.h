#pragma once
// The ad layer: brings the advertising client up once per process with a time-out, runs the terms of
// service and consent flow, then loads the three managers' ads. Keeps the consent answers and the
// remove-ads switch in the key/value store, and hosts the units' request time-outs.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Scene.h"
#include "engine/services/ads/IAdClient.h"
#include "sdk/AdManagers.h"

class AdMgr : public eng::Component {
    ENG_COMPONENT(AdMgr);

    static constexpr const char* RemoveAdsStr = "RemoveAds";
    static constexpr const char* EU = "EU";
    static constexpr const char* SureEU = "SureEU";
    static constexpr const char* EU_AcceptPersonalizedAds = "EU_AcceptPersonalizedAds";
    static constexpr const char* ADS_PERSONALIZATION_CONSENT = "Ads";
    static constexpr float kInitializeTimeOutSeconds = 30.0f;

    /// Finds the persistent "AdMgr" object or creates it (kept across scene loads). Main thread.
    static AdMgr* Instance();
    /// The registered instance, or null (never creates one).
    static AdMgr* Current() { return instance.Get(); }

    void Init(bool isBannerLoadedShow, eng::AdSize bannerSize, eng::AdPosition adPosition);

    Ad::BannerManager* bannerManager() const { return m_BannerManager.get(); }
    Ad::InterstitialManager* interstitialManager() const { return m_InterstitialManager.get(); }
    Ad::RewardManager* rewardManager() const { return m_RewardManager.get(); }

    bool IsRemoveAds();
    void SetRemoveAds();
    bool IsEU();
    void SetIsEU(bool value);
    bool IsSureEU();
    void SetIsSureEU(bool value);
    bool IsEUAccpetPersonalizedAds();
    void SetIsEUAccpetPersonalizedAds(bool value);

    void SetNpa(bool isNpa);
    /// Shows the consent dialog and, once it has closed, calls `gdprAction` with whether the
    /// personalisation section was answered Yes. Runs on whatever component starts it.
    static eng::Routine ShowGDPRConsentDialogAndWait(std::function<void(bool)> gdprAction);

    void CreateAdManager(bool isNpa);
    void LoadMobileAds();
    void RequestGDRPOrCreateAndLoads();
    void TermsOfServiceDialogClosed();
    void RequestGDRP();
    void GDRPAccpet(bool accepted);
    void LoadAdsEx();
    void LoadAds();
    void InitVideoAds() {}

    bool IsExecuteLoadMobileAds() const { return m_IsExecuteLoadMobileAds; }
    bool IsLoadAdsDone() const { return m_IsLoadAds; }

    void OnDestroy() override;
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

private:
    eng::Routine InitializeTimeOut();
    void OnInitializeComplete();
    int ReadFlag(int& cache, const char* key, int defaultValue);
    void WriteFlag(int& cache, const char* key, bool value);

    inline static eng::Ref<AdMgr> instance;
    // Numbers each AdMgr, so an answer of the client or the dialog meant for one that has gone since
    // finds no one to act on.
    inline static uint64_t nextToken = 1;

    int m_IsRemoveAds = -1;
    bool m_IsBannerLoadedShow = false;
    eng::AdSize m_BannerSize;
    eng::AdPosition m_AdPosition = eng::AdPosition::Bottom;
    bool m_IsExecuteLoadMobileAds = false;
    eng::RoutineHandle ie_InitializeTimeOut;
    std::unique_ptr<Ad::BannerManager> m_BannerManager;
    std::unique_ptr<Ad::InterstitialManager> m_InterstitialManager;
    std::unique_ptr<Ad::RewardManager> m_RewardManager;
    bool m_IsLoadAds = false;
    int m_EU = -1;
    int m_SureEU = -1;
    int m_EU_AccpetPersonalizedAds = -1;
    uint64_t token = 0;
};
