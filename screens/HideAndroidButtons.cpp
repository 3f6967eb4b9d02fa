#include "screens/HideAndroidButtons.h"

ENG_DESCRIBE(HideAndroidButtons) {}

namespace {
AndroidActivityHost* activityHost = nullptr;
}

AndroidActivityHost* HideAndroidButtons::Host() { return activityHost; }
void HideAndroidButtons::SetHost(AndroidActivityHost* host) { activityHost = host; }

void HideAndroidButtons::Start() {
    AndroidActivityHost* host = Host();
    if (!host) return;
    decorView = host->DecorView();
    osVersion = host->GetAndroidOSVersion();
    if (osVersion > kMinOSVersion) TurnImmersiveOn();
}

void HideAndroidButtons::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && osVersion > kMinOSVersion) TurnImmersiveOn();
}

void HideAndroidButtons::TurnImmersiveOn() {
    AndroidActivityHost* host = Host();
    if (!host || !decorView) return;
    host->SetSystemUiVisibility(decorView, SYSTEM_UI_FLAG_IMMERSIVE_STICKY | SYSTEM_UI_FLAG_FULLSCREEN |
                                               SYSTEM_UI_FLAG_HIDE_NAVIGATION);
}
