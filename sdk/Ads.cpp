#include "sdk/Ads.h"

#include "engine/scene/ClassFields.h"
#include "sdk/SDKMgr.h"

void Ads::displayBanner() { SDKMgr::Instance()->ShowBanner(); }
void Ads::hideBanner() { SDKMgr::Instance()->HideBanner(); }

void Ads::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("LoadingAdsShowed", &LoadingAdsShowed, false);
}
