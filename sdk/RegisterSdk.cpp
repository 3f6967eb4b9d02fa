#include "sdk/RegisterSdk.h"

#include "core/ExecutionOrderTable.h"
#include "engine/scene/ClassFields.h"
#include "sdk/Ads.h"
#include "sdk/SDKMgr.h"

void RegisterSdk() {
    RegisterComponentTypes<SDKMgr>();
    eng::RegisterClassFields<SDKMgr>("SDKMgr");
    eng::RegisterClassFields<Ads>("Ads");
}
