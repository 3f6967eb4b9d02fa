#pragma once
// The game's ad glue: the screens' wishes (banner on and off, an interstitial, the rewarded video for
// coins) turned into calls of the SDK facade. The operations act through the facade and need no
// instance, so screens call them without one; the component registers itself and shows the banner
// when it starts. The rewarded video's 5000 coins are granted here.

#include "engine/scene/Scene.h"

class Ads : public eng::Component {
    ENG_COMPONENT(Ads);

    static constexpr int kRewardCoins = 5000;

    void Start() override;

    static void showBanner();
    static void displayBanner();
    static void hideBanner();
    static void showInterstitial();
    static void showFullScreenAd();
    static void showAllAds();
    /// The rewarded video with the coin reward; true.
    static bool ShowRewardVideo();
    static void HandleRewardBasedVideoClosed();
    static void HandleInterstitialLoaded();
    static void HandleInterstitialLoaded2();
    static int getShowAdsIndex();
    static void ShowAllAdsByIndex(int index);
    static void loadRewardVideo() {}
    static void showFullScreenAdTest() {}
    /// What the video grants: the coins (stored first), the toast and the coin readouts.
    static void GrantReward();

    inline static eng::Ref<Ads> ads;
    inline static bool bFirst = true;
    inline static bool HasPlayedGame = false;
    /// Set once the loading interstitial has been shown this process.
    inline static bool LoadingAdsShowed = false;
    inline static int showAdsCount = 0;
    inline static int rV = -1;

    static void DescribeStatics(eng::ClassFieldsBuilder& f);
};

/// The component behind the free-coins video buttons.
class RewardVideoAds : public eng::Component {
    ENG_COMPONENT(RewardVideoAds);

    void Start() override;
    static void ShowRewordAds();
    static bool ShowAds() { return false; }
    /// What a video button bound by name calls.
    void OnVideoButton() { ShowRewordAds(); }

    std::string androidGameId;
    bool enableTestMode = true;
    std::string zoneId = "video";

    inline static eng::Ref<RewardVideoAds> rewardvideoads;
    static void DescribeStatics(eng::ClassFieldsBuilder& f);
};
