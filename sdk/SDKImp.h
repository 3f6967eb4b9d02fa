#pragma once
// The game's implementation of the SDK callbacks. Stand-in: it logs the fetch and reads no remote
// value until the remote configuration is built.

#include "sdk/ISDK.h"

class SDKImp : public ISDK {
public:
    void FetchRemoteConfigSuccess() override;
};
