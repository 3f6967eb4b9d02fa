// Desktop answers to the Android host calls, and the xdg-open launcher.

#include "engine/services/host/LocalAndroidHost.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/services/host/HostValidation.h"

namespace eng {

// Answers host calls by validating the arguments, recording the call, then replying from the
// settings or handing the address to Open. Record and Open lock the mutex themselves, and it is
// not recursive, so callers must release it first. The mutex guards the settings, the recorded
// calls and the flags; openForReal is const and is read without it.
LocalAndroidHost::LocalAndroidHost(HostSettings hostSettings, bool open)
    : settings(std::move(hostSettings)), openForReal(open) {}

void LocalAndroidHost::Record(std::string op, std::vector<std::string> args, bool accepted) {
    std::lock_guard lock(mutex);
    calls.push_back({std::move(op), std::move(args), accepted});
}

// Callers validate the address first; nothing is checked here. The address is listed before the
// launch, so Opened includes it even if fork fails. True means the launch was handed off, not that
// a page appeared.
bool LocalAndroidHost::Open(const std::string& address) {
    {
        std::lock_guard lock(mutex);
        opened.push_back(address);
    }
    if (!openForReal) return true;
    // Everything the child needs is built before fork: after it, only exec and _exit.
    std::string program = "xdg-open";
    // argv needs writable char pointers, so the const address is copied into a string that
    // outlives the fork.
    std::string argument = address;
    char* const argv[] = {program.data(), argument.data(), nullptr};
    const pid_t child = fork();
    if (child < 0) {
        LogError("host: cannot start xdg-open");
        return false;
    }
    if (child == 0) {
        // A grandchild runs the opener, so nothing is left for this process to reap later.
        if (fork() == 0) {
            // execvp returns only on failure. _exit then ends the process without running exit
            // handlers or flushing stdio buffers inherited from the game.
            execvp(argv[0], argv);
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    // Collects the middle process, which exits at once, so this wait does not last as long as the
    // opener runs.
    waitpid(child, &status, 0);
    return true;
}

bool LocalAndroidHost::StartActivity(const AndroidIntent& intent) {
    // Recorded order: action, data, package, type, then each extra as key=value. Tests reading
    // Calls depend on these positions.
    std::vector<std::string> args{intent.action, intent.data, intent.package, intent.type};
    for (const auto& [key, value] : intent.extras) args.push_back(key + "=" + value);
    if (!intent.package.empty() && !IsValidPackageName(intent.package)) {
        LogError("host: refused an intent for the malformed package name \"" + intent.package + "\"");
        Record("StartActivity", std::move(args), false);
        return false;
    }
    if (intent.action == kActionView) {
        // An empty package means any app may handle the intent, so the installed list matters only
        // for a named one.
        bool installed = intent.package.empty();
        {
            // The inner block frees the mutex before Record locks it again; holding it across that
            // call would deadlock.
            std::lock_guard lock(mutex);
            const auto& list = settings.installedPackages;
            installed = installed || std::find(list.begin(), list.end(), intent.package) != list.end();
        }
        if (!installed || !IsOpenableHttpsAddress(intent.data)) {
            LogError("host: no app on this machine can view \"" + intent.data + "\"" +
                     (installed ? " (only https addresses open here)"
                                : " (package " + intent.package + " not installed)"));
            Record("StartActivity", std::move(args), false);
            return false;
        }
        // Accepted means validation passed; a failed launch shows in the return value, not in this
        // record.
        Record("StartActivity", std::move(args), true);
        return Open(intent.data);
    }
    // Any action other than view ends here and reports success, though nothing is started.
    Log("host: no desktop handler for " + intent.action + "; recorded only");
    Record("StartActivity", std::move(args), true);
    return true;
}

bool LocalAndroidHost::StartChooser(const AndroidIntent& intent, const std::string& title) {
    std::vector<std::string> args{title, intent.action, intent.type};
    std::string text;
    for (const auto& [key, value] : intent.extras) {
        args.push_back(key + "=" + value);
        // Only the log line uses text; if the key occurs twice, the last value is shown.
        if (key == kExtraText) text = value;
    }
    if (!intent.package.empty() && !IsValidPackageName(intent.package)) {
        LogError("host: refused a chooser for the malformed package name \"" + intent.package + "\"");
        Record("StartChooser", std::move(args), false);
        return false;
    }
    Log("host: \"" + title + "\" would offer: " + text);  // the desktop has no share sheet
    Record("StartChooser", std::move(args), true);
    return true;
}

bool LocalAndroidHost::IsPackageInstalled(const std::string& package) {
    if (!IsValidPackageName(package)) {
        LogError("host: \"" + package + "\" is not a package name");
        Record("IsPackageInstalled", {package}, false);
        return false;
    }
    bool installed = false;
    {
        std::lock_guard lock(mutex);
        const auto& list = settings.installedPackages;
        installed = std::find(list.begin(), list.end(), package) != list.end();
    }
    // A well-formed but absent package is still an accepted call; the answer is in the second
    // argument.
    Record("IsPackageInstalled", {package, installed ? "true" : "false"}, true);
    return installed;
}

bool LocalAndroidHost::OpenURL(const std::string& address) {
    if (!IsOpenableHttpsAddress(address)) {
        LogError("host: refused to open \"" + address + "\": only well-formed https addresses open here");
        Record("OpenURL", {address}, false);
        return false;
    }
    Record("OpenURL", {address}, true);
    return Open(address);
}

std::string LocalAndroidHost::ProductName() {
    // Record has released the mutex by the time the next line takes it, so the order avoids
    // locking twice.
    Record("ProductName", {}, true);
    std::lock_guard lock(mutex);
    return settings.productName;
}

PlatformKind LocalAndroidHost::Platform() {
    Record("Platform", {}, true);
    std::lock_guard lock(mutex);
    return platform;
}

void LocalAndroidHost::SetSystemUiVisibility(int flags) {
    Record("SetSystemUiVisibility", {std::to_string(flags)}, true);
    std::lock_guard lock(mutex);
    uiVisibility = flags;
}

// Reading the flags back adds no entry to Calls, unlike setting them.
int LocalAndroidHost::SystemUiVisibility() const {
    std::lock_guard lock(mutex);
    return uiVisibility;
}

int LocalAndroidHost::GetAndroidOSVersion() {
    Record("GetAndroidOSVersion", {}, true);
    std::lock_guard lock(mutex);
    return settings.osVersion;
}

void LocalAndroidHost::Quit() {
    Record("Quit", {}, true);
    std::lock_guard lock(mutex);
    // Only raises a flag; the loop that polls QuitRequested does the stopping.
    quit = true;
}

bool LocalAndroidHost::QuitRequested() const {
    std::lock_guard lock(mutex);
    return quit;
}

// Returns a copy, so the caller can walk it unlocked while new calls are recorded.
std::vector<HostCall> LocalAndroidHost::Calls() const {
    std::lock_guard lock(mutex);
    return calls;
}

void LocalAndroidHost::SetInstalledPackages(std::vector<std::string> packages) {
    // Replaces the whole list rather than adding to it.
    std::lock_guard lock(mutex);
    settings.installedPackages = std::move(packages);
}
void LocalAndroidHost::SetOsVersion(int version) {
    std::lock_guard lock(mutex);
    settings.osVersion = version;
}
void LocalAndroidHost::SetPlatform(PlatformKind kind) {
    std::lock_guard lock(mutex);
    platform = kind;
}
std::vector<std::string> LocalAndroidHost::Opened() const {
    std::lock_guard lock(mutex);
    return opened;
}

}  // namespace eng
