#include "sdk/SdkTools.h"

#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace {
SdkTools::Host& CurrentHost() {
    static SdkTools::Host host;
    return host;
}

bool HasLaunchIntent(const std::string& package) {
    const auto& call = CurrentHost().hasLaunchIntent;
    return call ? call(package) : false;  // the desktop has no package manager
}

void OpenUrl(const std::string& uri) {
    if (const auto& call = CurrentHost().openUrl) return call(uri);
    eng::Log("SdkTools: open address " + uri);
}

std::string ParentOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string Join(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}
}  // namespace

void SdkTools::SetHost(Host host) { CurrentHost() = std::move(host); }

std::string SdkTools::GetDataFilePath(const std::string& fileName) { return Join(eng::DataDir(), fileName); }

std::string SdkTools::PathForFile(const std::string& fileName) {
    std::string data = eng::DataDir();
    while (data.size() > 1 && data.back() == '/') data.pop_back();
    return Join(ParentOf(data), fileName);
}

void SdkTools::Rate(const std::string& package) {
    eng::Log("Rate: " + package);
    OpenGooglePlay(package);
}

void SdkTools::Download(const std::string& package) {
    eng::Log("Download: " + package);
    OpenGooglePlay(package);
}

void SdkTools::ShareOther(const std::string& package) {
    eng::Log("ShareOther:" + package);
    try {
        const std::string text =
            std::string(kProductName) +
            " Great Game. Download Url https://store.nightowl-works.example/store/apps/details?id=" + package;
        const auto& call = CurrentHost().startShare;
        if (!call) throw std::runtime_error("sharing needs the phone");
        call(kProductName, text, "Share Games");
    } catch (const std::exception& e) {
        eng::LogError(e.what());
    }
}

bool SdkTools::ChecakPacakge(const std::string& packageName) {
    try {
        return HasLaunchIntent(packageName);
    } catch (const std::exception& e) {
        eng::LogError(e.what());
        return false;
    }
}

void SdkTools::OpenGooglePlay(const std::string& package) {
    const std::string market = "market://details?id=" + package;
    if (ChecakPacakge(kStoreClient)) {
        try {
            const auto& call = CurrentHost().startView;
            if (!call) throw std::runtime_error("no view intent on this platform");
            call(market, kStoreClient);
            return;
        } catch (const std::exception& e) {
            eng::LogError(e.what());
        }
    }
    OpenUrl(market);
}
