#pragma once
// Shared fixture of the SDK's tests: a clean engine with the SDK and UI types registered, the shipped
// data folder, the log on and kept off stderr, and frames of a fixed real length.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/services/RegisterServices.h"
#include "engine/services/Services.h"
#include "engine/services/ads/ScriptedAdClient.h"
#include "engine/services/analytics/ScriptedAnalyticsClient.h"
#include "engine/services/consent/ScriptedConsentDialog.h"
#include "engine/services/host/LocalAndroidHost.h"
#include "engine/services/remoteconfig/ScriptedRemoteConfigClient.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/RegisterUi.h"
#include "sdk/CloudServicesMgr.h"
#include "sdk/MainThreadExecuter.h"
#include "sdk/RegisterSdk.h"
#include "tests/support/ScratchDataDir.h"

namespace sdktest {

/// Points the user's data folder ($XDG_DATA_HOME) at a scratch folder of the test's own while it lives.
class UserDataHome {
public:
    UserDataHome() : folder("sdk_home") {
        if (const char* old = std::getenv("XDG_DATA_HOME")) previous = old;
        setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
    }
    ~UserDataHome() {
        if (previous)
            setenv("XDG_DATA_HOME", previous->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }
    const std::filesystem::path& Path() const { return folder.Path(); }
    /// The game's own folder inside it.
    std::string GameFile(const std::string& name) const {
        return (folder.Path() / "strikesquad" / name).string();
    }

private:
    testsupport::ScratchFolder folder;
    std::optional<std::string> previous;
};

class SdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SetLogToStderr(false);
        eng::RegisterUi();
        RegisterSdk();
        eng::SetDataDir(GAME_DATA_DIR);
        eng::Engine::Reset();
    }
    void TearDown() override {
        eng::Engine::Reset();
        eng::SetLogEnabled(true);
        eng::SetLogToStderr(true);
    }

    static void Frames(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) eng::Engine::Frame(seconds);
    }
};

/// The SDK over the scripted services: clocks that move only when told, events kept in memory, the
/// user's data folder in a scratch folder, and the cloud check counted as ended so events go straight
/// to the analytics client (a frame later).
class SdkServicesTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        eng::RegisterServices();
        home = std::make_unique<UserDataHome>();
        eng::Store().Close();
        eng::Services::UninstallAll();
        ASSERT_TRUE(eng::Services::InstallAll("scripted"));
        ads = dynamic_cast<eng::ScriptedAdClient*>(eng::Services::Ads());
        consent = dynamic_cast<eng::ScriptedConsentDialog*>(eng::Services::Consent());
        analytics = dynamic_cast<eng::ScriptedAnalyticsClient*>(eng::Services::Analytics());
        remote = dynamic_cast<eng::ScriptedRemoteConfigClient*>(eng::Services::RemoteConfig());
        host = dynamic_cast<eng::LocalAndroidHost*>(eng::Services::Host());
        ASSERT_TRUE(ads && consent && analytics && remote && host);
        MainThreadExecuter::Instance();
        CloudServicesMgr::Instance().CloudInitialized = true;
    }
    void TearDown() override {
        SdkTest::TearDown();
        eng::Services::UninstallAll();
        eng::Store().Close();
        home.reset();
    }
    /// Frames as the runner makes them: the engine's, then the services' poll.
    static void Step(int frames = 1, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i) {
            eng::Engine::Frame(seconds);
            eng::Services::Poll();
        }
    }
    /// Lets the ad client's clock run, then the frames that bring its callbacks to the SDK.
    void AdvanceAds(double seconds) {
        ads->Advance(seconds);
        Step(2);
    }
    /// Every event name the analytics client has received.
    std::vector<std::string> Events() {
        Step(1);
        return analytics->EventNames();
    }
    bool Sent(const std::string& name) {
        const auto names = Events();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    /// Position of the first `name` in the events, -1 when absent.
    int IndexOf(const std::string& name) {
        const auto names = Events();
        const auto it = std::find(names.begin(), names.end(), name);
        return it == names.end() ? -1 : static_cast<int>(it - names.begin());
    }

    std::unique_ptr<UserDataHome> home;
    eng::ScriptedAdClient* ads = nullptr;
    eng::ScriptedConsentDialog* consent = nullptr;
    eng::ScriptedAnalyticsClient* analytics = nullptr;
    eng::ScriptedRemoteConfigClient* remote = nullptr;
    eng::LocalAndroidHost* host = nullptr;
};

}  // namespace sdktest
