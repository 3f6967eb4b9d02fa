#pragma once
// Small tools the SDK leans on: packaged and writable file paths, the store page, rating and sharing
// (SdkTools), whole-file read and write (FileMgr) and picture downloads (HttpDownload).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class SdkTools {
public:
    /// The phone's side of the store and share requests. The Android host installs its own; the
    /// desktop stand-in has no store client and only logs the address it would open.
    struct Host {
        /// Whether the package manager has a launch intent for `package`.
        std::function<bool(const std::string& package)> hasLaunchIntent;
        /// Starts a view intent for `uri` aimed at the app `package`; throws on failure.
        std::function<void(const std::string& uri, const std::string& package)> startView;
        /// Starts a "text/plain" send intent in a chooser titled `chooserTitle`; throws on failure.
        std::function<void(const std::string& subject, const std::string& text,
                           const std::string& chooserTitle)>
            startShare;
        /// The platform's open-address call.
        std::function<void(const std::string& uri)> openUrl;
    };
    /// An empty member falls back to the desktop stand-in.
    static void SetHost(Host host);

    /// A read-only file packaged with the app (on the desktop: under the data folder).
    static std::string GetDataFilePath(const std::string& fileName);
    /// A writable data file: next to the data folder, in its parent.
    static std::string PathForFile(const std::string& fileName);

    static void Rate(const std::string& package);
    static void Download(const std::string& package);
    static void ShareOther(const std::string& package);
    static bool ChecakPacakge(const std::string& packageName);
    /// The store client's page when it is installed, else the market address in the browser.
    static void OpenGooglePlay(const std::string& package);

    static constexpr const char* kStoreClient = "com.android.vending";
    static constexpr const char* kProductName = "Strike Force";
};

class FileMgr {
public:
    bool Exists(const std::string& path) const;
    /// The whole file, or none (logged) when it cannot be read.
    std::optional<std::vector<uint8_t>> ReadFile(const std::string& path) const;
    /// Replaces the file with exactly `bytes`: written to a temporary file beside it, then renamed,
    /// so a failed write leaves the old file whole. Returns false (logged) on failure.
    bool SaveFile(const std::vector<uint8_t>& bytes, const std::string& path) const;
};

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
