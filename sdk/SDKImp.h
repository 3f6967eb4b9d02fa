#pragma once
// The game's implementation of the SDK callbacks.

#include "sdk/ISDK.h"

class SDKImp : public ISDK {
public:
    void FetchRemoteConfigSuccess() override;
};
