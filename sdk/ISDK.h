#pragma once
// The game's side of the SDK: callbacks the in-house SDK raises into the game.

class CloudRemoteConfig;

class ISDK {
public:
    virtual ~ISDK() = default;
    /// Called after a successful remote-configuration fetch, with the remote values.
    virtual void FetchRemoteConfigSuccess(CloudRemoteConfig& config) = 0;
};

/// Banner sizes and positions the game asks for.
enum class BannerSize { Standard = 0, Large = 1, Adaptive = 2 };
enum class BannerPosition { Top = 0, Bottom = 1 };
