#pragma once
// Puts the Android window into sticky immersive full screen when it starts and whenever the
// application regains focus, on OS versions above 10. Without a host activity it does nothing.

#include "engine/scene/Scene.h"

/// The Android host activity's calls this component needs.
class AndroidActivityHost {
public:
    virtual ~AndroidActivityHost() = default;
    /// getWindow().getDecorView(); null without a window.
    virtual void* DecorView() = 0;
    /// The activity's own "getAndroidOSVersion".
    virtual int GetAndroidOSVersion() = 0;
    virtual void SetSystemUiVisibility(void* decorView, int flags) = 0;
};

class HideAndroidButtons : public eng::Component {
    ENG_COMPONENT(HideAndroidButtons);

    static constexpr int SYSTEM_UI_FLAG_IMMERSIVE_STICKY = 4096;
    static constexpr int SYSTEM_UI_FLAG_HIDE_NAVIGATION = 2;
    static constexpr int SYSTEM_UI_FLAG_FULLSCREEN = 4;
    static constexpr int kMinOSVersion = 10;  // immersive mode only above this version

    /// The host activity, or null on a platform without one. Stand-in: the engine has no Android
    /// host interface yet, so nothing installs one outside tests.
    static AndroidActivityHost* Host();
    static void SetHost(AndroidActivityHost* host);

    /// The application gained (true) or lost focus. Stand-in: no runner reports focus changes yet.
    void OnApplicationFocus(bool hasFocus);

    void* decorView = nullptr;
    int osVersion = 0;

protected:
    void Start() override;

private:
    void TurnImmersiveOn();
};
