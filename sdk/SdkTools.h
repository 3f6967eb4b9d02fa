#pragma once
// Small tools the SDK leans on: packaged and writable file paths, the store page, rating and sharing.

#include <functional>
#include <string>

class SdkTools {
public:
    /// The phone's side of the store and share requests. Members left empty go to the installed
    /// Android host service (eng::Services::Host), or are only logged without one.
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
    /// A writable data file: in the user's data folder of the game (eng::UserDataDir).
    static std::string PathForFile(const std::string& fileName);

    static void Rate(const std::string& package);
    static void Download(const std::string& package);
    static void ShareOther(const std::string& package);
    static bool ChecakPacakge(const std::string& packageName);
    /// The store client's page when it is installed, else the market address in the browser.
    static void OpenGooglePlay(const std::string& package);

    /// The store's web page of an app's details, the package name to be appended.
    static std::string StoreDetailsAddress();

    static constexpr const char* kStoreClient = "com.android.vending";
    static constexpr const char* kProductName = "Strike Force";
};
