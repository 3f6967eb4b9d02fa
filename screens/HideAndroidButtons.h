#pragma once
// Puts the Android window into sticky immersive full screen when it starts and whenever the
// application regains focus, on OS versions above 10. Without a host activity it does nothing.

#include "engine/scene/Scene.h"

class HideAndroidButtons : public eng::Component {
    ENG_COMPONENT(HideAndroidButtons);

    static constexpr int SYSTEM_UI_FLAG_IMMERSIVE_STICKY = 4096;
    static constexpr int SYSTEM_UI_FLAG_HIDE_NAVIGATION = 2;
    static constexpr int SYSTEM_UI_FLAG_FULLSCREEN = 4;
    static constexpr int kMinOSVersion = 10;  // immersive mode only above this version

    /// The application gained (true) or lost focus. Stand-in: no runner reports focus changes yet.
    void OnApplicationFocus(bool hasFocus);

    int osVersion = 0;  // the host activity's answer; 0 without a host

protected:
    void Start() override;

private:
    void TurnImmersiveOn();
};
