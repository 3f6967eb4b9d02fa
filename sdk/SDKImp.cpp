/*
 * Logs the fetched remote value under "Key", or "null" when absent.
 */
#include "sdk/SDKImp.h"

#include "engine/log/Log.h"
#include "sdk/CloudServicesMgr.h"

void SDKImp::FetchRemoteConfigSuccess(CloudRemoteConfig& config) {
    eng::Log("FetchRemoteConfig Key: " + config.GetValue("Key", std::nullopt).value_or("null"));
}
