/*
 * Sends GET requests through the engine's HTTP client and passes the body, or nothing, to a
 * callback. GetPicture builds on GetData: it tests the received bytes with IsPicture and lets
 * FileMgr store them, so its callback hears true only when download, test and save have all
 * succeeded.
 */
#include "sdk/HttpDownload.h"

#include <stb_image.h>

#include <climits>
#include <memory>

#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "sdk/Analytics.h"
#include "sdk/FileMgr.h"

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
            // Sends HttpDownload_Failed, then the same name followed by the error text.
            Analytics::Event({Word(EventType::HttpDownload), Word(HttpDownloadEnum::Failed), result.error},
                             {1});
            return;
        }
        if (callback) callback(result.body);
        // Success means the transfer alone; a body that GetPicture refuses afterwards is still
        // counted here.
        Analytics::Event({Word(EventType::HttpDownload), Word(HttpDownloadEnum::Success)});
    });
}

bool HttpDownload::IsPicture(const std::vector<uint8_t>& bytes, int maxDimension) {
    // The decoder takes its length as an int, so a larger size would not survive the cast below.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return false;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // The header first, so an oversized picture is refused before it is decoded.
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) return false;
    // The cap is inclusive: with 2048, a picture 2048 wide passes and one 2049 wide is refused.
    if (width <= 0 || height <= 0 || width > maxDimension || height > maxDimension) return false;
    // A good header may precede damaged data, so the picture is decoded in full. The pixels only
    // prove that and are freed on return.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, length, &width, &height, &channels, 0), stbi_image_free);
    return pixels != nullptr;
}

void HttpDownload::GetPicture(const std::string& uri, const std::string& path, PictureCallback callback,
                              const Limits& limits) {
    // Copied because the callback runs later, when the caller's limits may no longer exist.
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
