#include "sdk/Ads.h"

#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"
#include "sdk/SDKMgr.h"

void Ads::displayBanner() { SDKMgr::Instance()->ShowBanner(); }
void Ads::hideBanner() { SDKMgr::Instance()->HideBanner(); }
void Ads::showAllAds() { eng::Log("Ads: showAllAds"); }

void Ads::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("LoadingAdsShowed", &LoadingAdsShowed, false);
}
