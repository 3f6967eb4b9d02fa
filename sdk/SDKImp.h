#pragma once
// The game's implementation of the SDK callbacks: it logs the remote value "Key".

#include "sdk/ISDK.h"

class SDKImp : public ISDK {
public:
    void FetchRemoteConfigSuccess(CloudRemoteConfig& config) override;
};
