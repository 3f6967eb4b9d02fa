/*
 * Reads the OS version from the host once at start and tests that stored value at each focus gain.
 */
#include "screens/HideAndroidButtons.h"

#include "engine/services/Services.h"
#include "engine/services/host/IAndroidHost.h"

ENG_DESCRIBE(HideAndroidButtons) {}

void HideAndroidButtons::Start() {
    eng::IAndroidHost* host = eng::Services::Host();
    if (!host) return;
    osVersion = host->GetAndroidOSVersion();
    if (osVersion > kMinOSVersion) TurnImmersiveOn();
}

void HideAndroidButtons::OnApplicationFocus(bool hasFocus) {
    // Until Start has found a host, osVersion is 0 and fails this test; version 10 fails too,
    // because the comparison is strict.
    if (hasFocus && osVersion > kMinOSVersion) TurnImmersiveOn();
}

void HideAndroidButtons::TurnImmersiveOn() {
    // Looked up at each call: the services may be reinstalled while the scene lives.
    if (eng::IAndroidHost* host = eng::Services::Host())
        host->SetSystemUiVisibility(SYSTEM_UI_FLAG_IMMERSIVE_STICKY | SYSTEM_UI_FLAG_FULLSCREEN |
                                    SYSTEM_UI_FLAG_HIDE_NAVIGATION);
}
