#pragma once
// LocalAndroidHost: the Android host calls on the desktop. Every call is recorded. A view intent or an
// address is opened only when it passes validation (https, well-formed; a target package must match
// the platform's pattern), with xdg-open started by fork/exec from an argument vector (no shell);
// market addresses and send intents have no desktop handler and are logged. The scripted host records
// and validates the same way but never opens anything.

#include <mutex>

#include "engine/services/ServicesConfig.h"
#include "engine/services/host/IAndroidHost.h"

namespace eng {

class LocalAndroidHost : public IAndroidHost {
public:
    /// `openForReal`: false records only (what tests use).
    LocalAndroidHost(HostSettings settings, bool openForReal);

    std::string_view Name() const override { return openForReal ? "local" : "scripted"; }
    bool StartActivity(const AndroidIntent& intent) override;
    bool StartChooser(const AndroidIntent& intent, const std::string& title) override;
    bool IsPackageInstalled(const std::string& package) override;
    bool OpenURL(const std::string& address) override;
    std::string ProductName() override;
    PlatformKind Platform() override;
    void SetSystemUiVisibility(int flags) override;
    int SystemUiVisibility() const override;
    int GetAndroidOSVersion() override;
    void Quit() override;
    bool QuitRequested() const override;
    std::vector<HostCall> Calls() const override;

    // ---- Scripting (tests) -----------------------------------------------------------------------
    void SetInstalledPackages(std::vector<std::string> packages);
    void SetOsVersion(int version);
    void SetPlatform(PlatformKind kind);
    /// The addresses that passed validation and were (or, scripted, would have been) opened.
    std::vector<std::string> Opened() const;

private:
    void Record(std::string op, std::vector<std::string> args, bool accepted);
    bool Open(const std::string& address);

    mutable std::mutex mutex;
    HostSettings settings;
    const bool openForReal;
    PlatformKind platform = PlatformKind::Desktop;
    int uiVisibility = 0;
    bool quit = false;
    std::vector<HostCall> calls;
    std::vector<std::string> opened;
};

}  // namespace eng
