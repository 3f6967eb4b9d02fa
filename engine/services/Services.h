#pragma once
// Services: the installed stand-ins for what a phone provides, one slot each, chosen by backend name:
// "local" (this machine, settings from data/services.json) or "scripted" (tests). Setup, by the runner
// that installs the platform:
//   eng::RegisterServices();
//   eng::Services::InstallAll("local");       // or per service: Services::InstallAds("scripted") ...
//   eng::Services::InstallOverlayDrawing();   // after RegisterUiComponents: placeholders over the UI
// and once per frame, right after eng::Engine::Frame: eng::Services::Poll() (clicks of that frame on
// the placeholders and dialogs, the ad client's main-thread executor, the remote-configuration
// continuations).

#include <glm/vec2.hpp>
#include <string>
#include <string_view>

#include "engine/services/ServicesConfig.h"
#include "engine/services/ads/IAdClient.h"
#include "engine/services/analytics/IAnalyticsClient.h"
#include "engine/services/consent/IConsentDialog.h"
#include "engine/services/host/IAndroidHost.h"
#include "engine/services/remoteconfig/IRemoteConfigClient.h"

namespace eng {

class Services {
public:
    /// The settings the "local" backends are made with; read from the default file on first use.
    /// False (the error logged, naming the file and key) when the file does not load: the settings
    /// stay as they were.
    static bool LoadConfig(const std::string& path = DefaultServicesConfigPath());
    static const ServicesConfig& Config();

    /// Each: false, with a log line naming the known backends, for an unknown name (the slot keeps
    /// what it had).
    static bool InstallAds(std::string_view backend);
    static bool InstallConsent(std::string_view backend);
    static bool InstallAnalytics(std::string_view backend);
    static bool InstallRemoteConfig(std::string_view backend);
    static bool InstallHost(std::string_view backend);
    static bool InstallAll(std::string_view backend);
    /// Empties every slot.
    static void UninstallAll();
    /// Every installed service replaced by a fresh one of the same backend (first-start state).
    static void ResetAll();

    /// The installed services, or null.
    static IAdClient* Ads();
    static IConsentDialog* Consent();
    static IAnalyticsClient* Analytics();
    static IRemoteConfigClient* RemoteConfig();
    static IAndroidHost* Host();

    /// Main thread, once per frame: runs the ad client's executor and the remote-configuration
    /// continuations, and hands a left click (Input) to the placeholders and dialogs.
    static void Poll();
    /// The placeholders and dialogs over a frame's widgets (banners, full-screen ad, consent dialogs).
    static void AppendOverlays(UIDrawList& list);
    /// A click at `pixel`: true when a placeholder or dialog took it.
    static bool Click(glm::vec2 pixel);
    /// Makes every frame's 2D drawing the widgets followed by AppendOverlays.
    static void InstallOverlayDrawing();
    /// Lets what the services draw over the UI (dialogs, full-screen ads) take the presses there
    /// first, as on a phone. The window game only: the headless runner draws nothing.
    static void InstallOverlayPresses();
};

}  // namespace eng
