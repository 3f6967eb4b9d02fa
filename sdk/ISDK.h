#pragma once
// The game's side of the SDK: callbacks the in-house SDK raises into the game.

class ISDK {
public:
    virtual ~ISDK() = default;
    /// Called after a successful remote-configuration fetch. Stand-in: without its configuration
    /// argument until the remote configuration is built.
    virtual void FetchRemoteConfigSuccess() = 0;
};

/// Banner sizes and positions the advertising client offers.
enum class BannerSize { Standard = 0, Large = 1, Adaptive = 2 };
enum class BannerPosition { Top = 0, Bottom = 1 };
