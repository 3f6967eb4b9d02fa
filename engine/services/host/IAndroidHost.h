#pragma once
// The Android host calls the SDK and the screens make: view and send intents, a chooser, whether a
// package is installed, opening an address, the product name, the platform kind, the window's system
// UI visibility, the OS version and quitting. Every call is recorded. Backends: "local" (the desktop:
// opens validated https addresses with xdg-open) and "scripted" (records, never opens anything).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

/// What the game runs on; the editor is 0, as the engine numbers it.
enum class PlatformKind { Editor = 0, Desktop = 1, Android = 2, IPhone = 3 };

inline constexpr const char* kActionView = "android.intent.action.VIEW";
inline constexpr const char* kActionSend = "android.intent.action.SEND";
inline constexpr const char* kExtraSubject = "android.intent.extra.SUBJECT";
inline constexpr const char* kExtraText = "android.intent.extra.TEXT";
inline constexpr int kFlagActivityNewTask = 0x10000000;
/// Sticky immersive (4096) + full screen (4) + hide navigation (2).
inline constexpr int kImmersiveFullScreenFlags = 4102;

struct AndroidIntent {
    std::string action;
    std::string type;     // MIME type ("text/plain")
    std::string data;     // an address
    std::string package;  // the app that must handle it; empty: any
    std::vector<std::pair<std::string, std::string>> extras;
    int flags = 0;
};

struct HostCall {
    std::string op;  // "StartActivity", "StartChooser", "IsPackageInstalled", "OpenURL", "ProductName",
                     // "Platform", "SetSystemUiVisibility", "GetAndroidOSVersion", "Quit"
    std::vector<std::string> args;
    bool accepted = true;  // false: refused by validation (or nothing could handle it)
};

/// Main thread.
class IAndroidHost {
public:
    virtual ~IAndroidHost() = default;
    virtual std::string_view Name() const = 0;

    /// Starts the activity an intent names. False (logged) when refused: a target package that is not a
    /// well-formed package name, an address that may not be opened, or nothing to handle it.
    virtual bool StartActivity(const AndroidIntent& intent) = 0;
    /// Wraps `intent` in a chooser titled `title` and starts it.
    virtual bool StartChooser(const AndroidIntent& intent, const std::string& title) = 0;
    /// Whether the package manager has a launch intent for `package`; false for a malformed name.
    virtual bool IsPackageInstalled(const std::string& package) = 0;
    /// Opens an address in the browser. The desktop opens well-formed https addresses only.
    virtual bool OpenURL(const std::string& address) = 0;
    virtual std::string ProductName() = 0;
    virtual PlatformKind Platform() = 0;
    /// The window decor view's system UI flags.
    virtual void SetSystemUiVisibility(int flags) = 0;
    virtual int SystemUiVisibility() const = 0;
    /// The host activity's "getAndroidOSVersion" answer.
    virtual int GetAndroidOSVersion() = 0;
    /// Asks the app to quit; the runner ends its loop when QuitRequested reads true.
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;

    virtual std::vector<HostCall> Calls() const = 0;
};

}  // namespace eng
