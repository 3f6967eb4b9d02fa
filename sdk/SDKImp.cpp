#include "sdk/SDKImp.h"

#include "engine/log/Log.h"

void SDKImp::FetchRemoteConfigSuccess() { eng::Log("PelmarSDK: remote config fetched"); }
