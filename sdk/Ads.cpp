#include "sdk/Ads.h"

#include "sdk/SDKMgr.h"

void Ads::displayBanner() { SDKMgr::Instance()->ShowBanner(); }
void Ads::hideBanner() { SDKMgr::Instance()->HideBanner(); }
