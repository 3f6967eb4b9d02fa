#include "sdk/SdkTools.h"

#include <stb_image.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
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

bool FileMgr::Exists(const std::string& path) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::vector<uint8_t>> FileMgr::ReadFile(const std::string& path) const {
    eng::Log("FileMgr: ReadFile Path:" + path);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes(ec ? 0 : size);
    if (ec || !in ||
        !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        eng::LogError("FileMgr: ReadFile Error:" + (ec ? ec.message() : std::string("cannot read ") + path));
        return std::nullopt;
    }
    return bytes;
}

bool FileMgr::SaveFile(const std::vector<uint8_t>& bytes, const std::string& path) const {
    eng::Log("FileMgr: SaveFile Path:" + path);
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            eng::LogError("FileMgr: SaveFile Error:cannot write " + temporary);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        eng::LogError("FileMgr: SaveFile Error:" + ec.message());
        return false;
    }
    return true;
}

void HttpDownload::GetData(const std::string& uri, DataCallback callback, const Limits& limits) {
    eng::HttpRequest request;
    request.url = uri;
    request.timeoutMs = limits.timeoutMs;
    request.maxBytes = limits.maxBytes;
    request.allowPlainHttp = limits.allowPlainHttp;
    eng::Http().Send(std::move(request), [callback = std::move(callback)](const eng::HttpResult& result) {
        if (!result.ok) {
            eng::LogError("HttpDownload Error: " + result.error);
            if (callback) callback(std::nullopt);
            return;
        }
        if (callback) callback(result.body);
    });
}

bool HttpDownload::IsPicture(const std::vector<uint8_t>& bytes, int maxDimension) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return false;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // The header first, so an oversized picture is refused before it is decoded.
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) return false;
    if (width <= 0 || height <= 0 || width > maxDimension || height > maxDimension) return false;
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, length, &width, &height, &channels, 0), stbi_image_free);
    return pixels != nullptr;
}

void HttpDownload::GetPicture(const std::string& uri, const std::string& path, PictureCallback callback,
                              const Limits& limits) {
    const int maxDimension = limits.maxDimension;
    GetData(
        uri,
        [uri, path, maxDimension,
         callback = std::move(callback)](const std::optional<std::vector<uint8_t>>& bytes) {
            bool saved = false;
            if (bytes && IsPicture(*bytes, maxDimension))
                saved = FileMgr().SaveFile(*bytes, path);
            else if (bytes)
                eng::LogError("HttpDownload Error: " + uri + " is not a picture within " +
                              std::to_string(maxDimension) + " pixels");
            if (callback) callback(saved);
        },
        limits);
}
