/*
 * Builds file paths and carries out the store and share requests. The helpers at the top try the
 * matching function set through SetHost, then the installed host service, and last throw, log or
 * return a default. Rate and Download log, raise an event and end in OpenGooglePlay, while
 * ShareOther builds a text for the chooser. Exceptions from the view and share helpers are caught
 * and logged here, so they do not reach the game.
 */
#include "sdk/SdkTools.h"

#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "engine/services/host/HostValidation.h"
#include "sdk/Analytics.h"
#include "sdk/SDKConfig.h"

namespace {
// The static local is built on first use, so the order in which other static objects start does
// not matter.
SdkTools::Host& CurrentHost() {
    static SdkTools::Host host;
    return host;
}

bool HasLaunchIntent(const std::string& package) {
    if (const auto& call = CurrentHost().hasLaunchIntent) return call(package);
    if (eng::IAndroidHost* host = eng::Services::Host()) return host->IsPackageInstalled(package);
    return false;
}

// Throws when the intent cannot be started, which lets OpenGooglePlay log the reason and go on to
// its next way.
void StartView(const std::string& uri, const std::string& package) {
    if (const auto& call = CurrentHost().startView) return call(uri, package);
    eng::IAndroidHost* host = eng::Services::Host();
    if (!host) throw std::runtime_error("no view intent on this platform");
    eng::AndroidIntent intent;
    intent.action = eng::kActionView;
    intent.data = uri;
    intent.package = package;
    if (!host->StartActivity(intent)) throw std::runtime_error("the view intent for " + uri + " was refused");
}

// Each refusal becomes an exception, so ShareOther needs a single handler for all of them.
void StartShare(const std::string& subject, const std::string& text, const std::string& title) {
    if (const auto& call = CurrentHost().startShare) return call(subject, text, title);
    eng::IAndroidHost* host = eng::Services::Host();
    if (!host) throw std::runtime_error("sharing needs the phone");
    eng::AndroidIntent intent;
    intent.action = eng::kActionSend;
    intent.type = "text/plain";
    intent.extras = {{eng::kExtraSubject, subject}, {eng::kExtraText, text}};
    intent.flags = eng::kFlagActivityNewTask;
    if (!host->StartChooser(intent, title)) throw std::runtime_error("the share chooser was refused");
}

/// False when the address was not opened.
bool OpenUrl(const std::string& uri) {
    if (const auto& call = CurrentHost().openUrl) {
        // The replaced function returns nothing, so having called it counts as opened.
        call(uri);
        return true;
    }
    if (eng::IAndroidHost* host = eng::Services::Host()) return host->OpenURL(uri);
    eng::Log("SdkTools: open address " + uri);
    return false;
}

std::string ProductName() {
    if (eng::IAndroidHost* host = eng::Services::Host()) return host->ProductName();
    return SdkTools::kProductName;
}

/// Remote package names reach intents and addresses only when they are well formed.
bool CheckPackage(const std::string& what, const std::string& package) {
    if (eng::IsValidPackageName(package)) return true;
    eng::LogError("SdkTools: " + what + " refused: \"" + package + "\" is not a package name");
    return false;
}

// An empty folder must give the bare name: a leading slash would turn a relative path into one
// from the root.
std::string Join(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}
}  // namespace

// Replaces the whole set, so a member left empty in the new one loses its earlier function.
void SdkTools::SetHost(Host host) { CurrentHost() = std::move(host); }

std::string SdkTools::GetDataFilePath(const std::string& fileName) { return Join(eng::DataDir(), fileName); }

std::string SdkTools::PathForFile(const std::string& fileName) {
    // The user's data folder of the game: the packaged data folder may well be read-only.
    return Join(eng::UserDataDir(), fileName);
}

void SdkTools::Rate(const std::string& package) {
    eng::Log("Rate: " + package);
    // Raised before the package name is checked, so a request with a refused name is counted as
    // well.
    Analytics::Event({Word(EventType::Other), Word(OtherEnum::Rate), package});
    OpenGooglePlay(package);
}

void SdkTools::Download(const std::string& package) {
    eng::Log("Download: " + package);
    Analytics::Event({Word(EventType::Other), Word(OtherEnum::Download), package});
    OpenGooglePlay(package);
}

void SdkTools::ShareOther(const std::string& package) {
    eng::Log("ShareOther:" + package);
    Analytics::Event({Word(EventType::Other), Word(OtherEnum::ShareOther), package});
    if (!CheckPackage("sharing", package)) return;
    try {
        const std::string product = ProductName();
        const std::string text =
            product + " Great Game. Download Url " + StoreDetailsAddress() + eng::PercentEncode(package);
        StartShare(product, text, "Share Games");
    } catch (const std::exception& e) {
        eng::LogError(e.what());
    }
}

// The result ends where the package name belongs; callers append it percent-encoded. A built-in
// address stands in for an empty setting.
std::string SdkTools::StoreDetailsAddress() {
    std::string address = SDKConfig::StoreWebDetails();
    return address.empty() ? "https://store.example.com/store/apps/details?id=" : address;
}

// An exception from the lookup reads as "not installed", so callers need no handler.
bool SdkTools::ChecakPacakge(const std::string& packageName) {
    try {
        return HasLaunchIntent(packageName);
    } catch (const std::exception& e) {
        eng::LogError(e.what());
        return false;
    }
}

// Tries the store client first, then the web page on a host that is not Android, and otherwise the
// market address. A malformed package name stops it before any of these.
void SdkTools::OpenGooglePlay(const std::string& package) {
    if (!CheckPackage("the store page", package)) return;
    const std::string market = "market://details?id=" + eng::PercentEncode(package);
    // A failed start is logged and falls through to the addresses below instead of ending the
    // request.
    if (ChecakPacakge(kStoreClient)) {
        try {
            StartView(market, kStoreClient);
            return;
        } catch (const std::exception& e) {
            eng::LogError(e.what());
        }
    }
    // Off the phone no market address opens: the store's web page stands in.
    eng::IAndroidHost* host = CurrentHost().openUrl ? nullptr : eng::Services::Host();
    // With a replaced openUrl the host is null here, so the market address goes to that function
    // whatever the platform.
    if (host && host->Platform() != eng::PlatformKind::Android) {
        OpenUrl(StoreDetailsAddress() + eng::PercentEncode(package));
        return;
    }
    OpenUrl(market);
}
