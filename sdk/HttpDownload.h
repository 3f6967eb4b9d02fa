#pragma once
// HTTP GET of bytes and pictures for the SDK (promotion lists and icons), over the engine's HTTP client:
// https only, with a time-out, a size cap and, for pictures, a dimension cap.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class HttpDownload {
public:
    struct Limits {
        long timeoutMs = 15000;
        size_t maxBytes = 2 * 1024 * 1024;
        int maxDimension = 2048;      // widest and tallest picture kept
        bool allowPlainHttp = false;  // loopback tests only; the game downloads over https
    };
    using DataCallback = std::function<void(const std::optional<std::vector<uint8_t>>& bytes)>;
    using PictureCallback = std::function<void(bool saved)>;

    /// GET `uri`; the callback gets the bytes, or none on a refusal, a network error, an HTTP error
    /// status, the time-out or the size cap. It runs on the main thread when the HTTP client is polled.
    static void GetData(const std::string& uri, DataCallback callback, const Limits& limits);
    static void GetData(const std::string& uri, DataCallback callback) {
        GetData(uri, std::move(callback), Limits{});
    }

    /// Downloads a picture to `path`: only bytes that decode as a picture within the dimension cap are
    /// kept, written to a temporary file and renamed over `path`. Anything else leaves `path` as it was.
    static void GetPicture(const std::string& uri, const std::string& path, PictureCallback callback,
                           const Limits& limits);
    static void GetPicture(const std::string& uri, const std::string& path, PictureCallback callback) {
        GetPicture(uri, path, std::move(callback), Limits{});
    }
    /// Whether `bytes` decode as a picture no wider or taller than `maxDimension`.
    static bool IsPicture(const std::vector<uint8_t>& bytes, int maxDimension);
};
