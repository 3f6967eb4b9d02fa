#pragma once
// The game's ad glue that the screens call; it forwards to the SDK facade. Stand-in: only the banner
// switch until the ad layer is built.

namespace eng {
class ClassFieldsBuilder;
}

class Ads {
public:
    static void displayBanner();
    static void hideBanner();
    /// Stand-in: logs the request until the ad glue is built.
    static void showAllAds();
    /// Set once the loading interstitial has been shown this process.
    inline static bool LoadingAdsShowed = false;
    static void DescribeStatics(eng::ClassFieldsBuilder& f);
};
