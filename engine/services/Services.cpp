// The service slots, their backends by name and the per-frame poll.

#include "engine/services/Services.h"

#include <filesystem>
#include <memory>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/ads/ScriptedAdClient.h"
#include "engine/services/analytics/LocalAnalyticsClient.h"
#include "engine/services/analytics/ScriptedAnalyticsClient.h"
#include "engine/services/consent/ScriptedConsentDialog.h"
#include "engine/services/host/LocalAndroidHost.h"
#include "engine/services/remoteconfig/ScriptedRemoteConfigClient.h"
#include "engine/ui/UIDrawListBuilder.h"
#include "engine/ui/UIEventSystem.h"

namespace eng {
namespace {

// Owns the installed services. A null pointer means that slot is not installed, and an empty
// config means no settings have been loaded or defaulted yet.
struct Slots {
    std::optional<ServicesConfig> config;
    std::unique_ptr<IAdClient> ads;
    std::unique_ptr<IConsentDialog> consent;
    std::unique_ptr<IAnalyticsClient> analytics;
    std::unique_ptr<IRemoteConfigClient> remoteConfig;
    std::unique_ptr<IAndroidHost> host;
};

// The function-local static is built on first use, so the slots do not depend on the
// initialisation order of globals in other source files.
Slots& S() {
    static Slots slots;
    return slots;
}

// A configured path is used exactly as given; an empty one falls back to the given file name
// inside UserDataDir().
std::string UserFile(const std::string& configured, const char* name) {
    return configured.empty() ? (std::filesystem::path(UserDataDir()) / name).string() : configured;
}

/// Creates by name, or logs the known names and returns null.
template <class Interface>
std::unique_ptr<Interface> Make(const char* service, std::string_view backend,
                                std::unique_ptr<Interface> (*local)(),
                                std::unique_ptr<Interface> (*scripted)()) {
    // Only the chosen factory runs. The scripted ones never call Config(), so installing them does
    // not read the settings file.
    if (backend == "local") return local();
    if (backend == "scripted") return scripted();
    LogError(std::string("services: unknown ") + service + " backend \"" + std::string(backend) +
             "\" (expected \"local\" or \"scripted\")");
    return nullptr;
}

// Takes ownership of the new service and deletes the old one, so a raw pointer obtained earlier
// from Ads() or a sibling getter dangles after a successful install. A null `made` leaves both the
// slot and such pointers untouched.
template <class Interface>
bool Put(std::unique_ptr<Interface>& slot, std::unique_ptr<Interface> made) {
    if (!made) return false;
    slot.reset();  // the old one's worker stops before the new one starts
    slot = std::move(made);
    return true;
}

}  // namespace

bool Services::LoadConfig(const std::string& path) {
    std::string error;
    auto loaded = LoadServicesConfig(path, error);
    if (!loaded) {
        LogError("services: " + error);
        return false;
    }
    S().config = std::move(*loaded);
    return true;
}

const ServicesConfig& Services::Config() {
    // When the file does not load, default settings are stored in its place, so later calls return
    // those and do not retry the file or log the error again. An explicit LoadConfig can still
    // replace them.
    if (!S().config && !LoadConfig()) S().config = ServicesConfig{};
    return *S().config;
}

bool Services::InstallAds(std::string_view backend) {
    return Put(S().ads,
               Make<IAdClient>(
                   "ad client", backend,
                   [] { return std::unique_ptr<IAdClient>(std::make_unique<LocalAdClient>(Config().ads)); },
                   [] { return std::unique_ptr<IAdClient>(std::make_unique<ScriptedAdClient>()); }));
}

bool Services::InstallConsent(std::string_view backend) {
    return Put(
        S().consent,
        Make<IConsentDialog>(
            "consent dialog", backend,
            [] {
                // The reference points into the stored config, which Config() has filled by the
                // time it returns, so it stays valid while the dialog is constructed.
                const ConsentSettings& c = Config().consent;
                return std::unique_ptr<IConsentDialog>(
                    std::make_unique<LocalConsentDialog>(c, UserFile(c.stateFile, "consent.json")));
            },
            [] { return std::unique_ptr<IConsentDialog>(std::make_unique<ScriptedConsentDialog>()); }));
}

bool Services::InstallAnalytics(std::string_view backend) {
    return Put(
        S().analytics,
        Make<IAnalyticsClient>(
            "analytics", backend,
            [] {
                return std::unique_ptr<IAnalyticsClient>(std::make_unique<LocalAnalyticsClient>(
                    UserFile(Config().analytics.logFile, "analytics.log")));
            },
            [] { return std::unique_ptr<IAnalyticsClient>(std::make_unique<ScriptedAnalyticsClient>()); }));
}

bool Services::InstallRemoteConfig(std::string_view backend) {
    return Put(
        S().remoteConfig,
        Make<IRemoteConfigClient>(
            "remote config", backend,
            [] {
                return std::unique_ptr<IRemoteConfigClient>(
                    std::make_unique<LocalRemoteConfigClient>(Config().remoteConfig));
            },
            [] {
                return std::unique_ptr<IRemoteConfigClient>(std::make_unique<ScriptedRemoteConfigClient>());
            }));
}

bool Services::InstallHost(std::string_view backend) {
    return Put(S().host, Make<IAndroidHost>(
                             "host", backend,
                             [] {
                                 // Both host backends are the same class: "local" passes the
                                 // configured settings and true, "scripted" passes default
                                 // settings and false.
                                 return std::unique_ptr<IAndroidHost>(
                                     std::make_unique<LocalAndroidHost>(Config().host, true));
                             },
                             [] {
                                 return std::unique_ptr<IAndroidHost>(
                                     std::make_unique<LocalAndroidHost>(HostSettings{}, false));
                             }));
}

bool Services::InstallAll(std::string_view backend) {
    // Each install runs and keeps its result before the results are combined. Chaining the calls
    // themselves with && would stop at the first failure and leave the later slots untried.
    const bool ads = InstallAds(backend), consent = InstallConsent(backend),
               analytics = InstallAnalytics(backend);
    const bool remote = InstallRemoteConfig(backend), host = InstallHost(backend);
    return ads && consent && analytics && remote && host;
}

// The loaded config is kept, so a later "local" install reuses it without reading the file again.
void Services::UninstallAll() {
    S().ads.reset();
    S().consent.reset();
    S().analytics.reset();
    S().remoteConfig.reset();
    S().host.reset();
}

// Each service is rebuilt through its own installer, using the backend name it reports. Name()
// must therefore return a string Make accepts, "local" or "scripted"; with any other, the error is
// logged and the old service stays. Empty slots stay empty, and the config is not reread. The name
// is copied into a std::string so that the argument does not depend on the service being replaced.
void Services::ResetAll() {
    if (S().ads) InstallAds(std::string(S().ads->Name()));
    if (S().consent) InstallConsent(std::string(S().consent->Name()));
    if (S().analytics) InstallAnalytics(std::string(S().analytics->Name()));
    if (S().remoteConfig) InstallRemoteConfig(std::string(S().remoteConfig->Name()));
    if (S().host) InstallHost(std::string(S().host->Name()));
}

// The slot keeps ownership. Fetch the pointer again after an install, reset or uninstall instead
// of storing it.
IAdClient* Services::Ads() { return S().ads.get(); }
IConsentDialog* Services::Consent() { return S().consent.get(); }
IAnalyticsClient* Services::Analytics() { return S().analytics.get(); }
IRemoteConfigClient* Services::RemoteConfig() { return S().remoteConfig.get(); }
IAndroidHost* Services::Host() { return S().host.get(); }

void Services::Poll() {
    // The click is handled before the drain, so an action it posts to the main thread straight
    // away can still run in this same Poll.
    if (Input::GetMouseButtonDown(0)) Click(Input::mousePosition());
    if (S().ads) S().ads->DrainMainThread();
    if (S().remoteConfig) S().remoteConfig->Poll();
}

void Services::AppendOverlays(UIDrawList& list) {
    // Dialogs above ads: the consent flow runs before any ad is shown.
    if (S().ads) S().ads->AppendOverlay(list);
    if (S().consent) S().consent->AppendOverlay(list);
}

bool Services::Click(glm::vec2 pixel) {
    // Consent is asked first, the reverse of the order in AppendOverlays, so the dialog appended
    // last gets the click first. When it takes the click, the ad client never sees it.
    if (S().consent && S().consent->Click(pixel)) return true;
    return S().ads && S().ads->Click(pixel);
}

void Services::InstallOverlayDrawing() {
    RenderSystem::SetUiSource([] {
        // The widgets are built first and the overlays appended after them. The slots are read on
        // each call, so a service installed or replaced later appears without registering this
        // source again.
        UIDrawList list = UIDrawListBuilder::Build();
        AppendOverlays(list);
        return list;
    });
}

// Click's result is handed back to the UI event system, true meaning that a dialog or ad took the
// press. The slots are looked up at press time, so this may be called before or after the services
// are installed.
void Services::InstallOverlayPresses() {
    // What is drawn over the UI is pressed before it: a dialog's buttons, an ad's close button.
    UIEventSystem::SetOverlayPress([](glm::vec2 pixel) { return Click(pixel); });
}

}  // namespace eng
