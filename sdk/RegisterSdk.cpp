#include "sdk/RegisterSdk.h"

#include "core/ExecutionOrderTable.h"
#include "engine/scene/ClassFields.h"
#include "sdk/Ads.h"
#include "sdk/Analytics.h"
#include "sdk/CloudServicesMgr.h"
#include "sdk/MainThreadExecuter.h"
#include "sdk/SDKConfig.h"
#include "sdk/SDKMgr.h"
#include "sdk/SdkLoading.h"

void RegisterSdk() {
    RegisterComponentTypes<SDKMgr, MainThreadExecuter, SdkLoading>();
    eng::RegisterClassFields<SDKMgr>("SDKMgr");
    eng::RegisterClassFields<Ads>("Ads");
    eng::RegisterClassFields<Analytics>("Analytics");
    eng::RegisterClassFields<CloudServicesMgr>("CloudServicesMgr");
    eng::RegisterClassFields<MainThreadExecuter>("MainThreadExecuter");
    eng::RegisterClassFields<SDKConfig>("SDKConfig");
    eng::RegisterClassFields<SdkLoading>("SdkLoading");
}
