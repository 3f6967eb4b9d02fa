/*
 * Makes the SDK's classes known to the engine in two steps, first the component types and then the
 * classes with class-level fields.
 */
#include "sdk/RegisterSdk.h"

#include "core/ExecutionOrderTable.h"
#include "engine/scene/ClassFields.h"
#include "sdk/AdMgr.h"
#include "sdk/Ads.h"
#include "sdk/Analytics.h"
#include "sdk/CloudServicesMgr.h"
#include "sdk/MainThreadExecuter.h"
#include "sdk/SDKConfig.h"
#include "sdk/SDKMgr.h"
#include "sdk/SdkLoading.h"
#include "sdk/SelfAdsMgr.h"
#include "sdk/SelfAdsViews.h"
#include "sdk/TestSDK.h"

void RegisterSdk() {
    RegisterComponentTypes<SDKMgr, MainThreadExecuter, SdkLoading, AdMgr, Ads, RewardVideoAds, SelfAdsMgr,
                           SdkSelfAds, MoreSelfAdsPanel, Adaptations, TestSDK, TestCloudServices,
                           TestSelfAds>();
    // This list differs from the one above: Analytics, CloudServicesMgr and SDKConfig appear only
    // here, while SdkSelfAds, MoreSelfAdsPanel and the test components appear only there. The
    // names are plain strings and do not follow when a class is renamed.
    eng::RegisterClassFields<SDKMgr>("SDKMgr");
    eng::RegisterClassFields<Ads>("Ads");
    eng::RegisterClassFields<RewardVideoAds>("RewardVideoAds");
    eng::RegisterClassFields<AdMgr>("AdMgr");
    eng::RegisterClassFields<Analytics>("Analytics");
    eng::RegisterClassFields<CloudServicesMgr>("CloudServicesMgr");
    eng::RegisterClassFields<MainThreadExecuter>("MainThreadExecuter");
    eng::RegisterClassFields<SDKConfig>("SDKConfig");
    eng::RegisterClassFields<SdkLoading>("SdkLoading");
    eng::RegisterClassFields<SelfAdsMgr>("SelfAdsMgr");
    eng::RegisterClassFields<Adaptations>("Adaptations");
}
