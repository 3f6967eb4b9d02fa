// The service slots as the runner uses them: the per-frame poll brings callbacks to the main thread,
// an engine reset returns every service to its first-start state, and the placeholders join the
// frame's 2D drawing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/services/RegisterServices.h"
#include "engine/services/Services.h"
#include "engine/services/ads/ScriptedAdClient.h"
#include "engine/services/remoteconfig/ScriptedRemoteConfigClient.h"
#include "tests/support/ScratchDataDir.h"

namespace {

using namespace eng;

// Exercises the static service slots together with the engine and the renderer. The fixture
// installs the scripted backends for each of its tests and afterwards clears the slots, the UI
// source and the engine, since that state belongs to the process and would reach the next test.
// The two tests that don't use the fixture check the local backends instead: an ad client driven
// by the shipped settings, and the files written to the user's data folder.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterServices();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // slots without checking them first.
        ASSERT_TRUE(Services::InstallAll("scripted"));
    }
    void TearDown() override {
        RenderSystem::SetUiSource({});
        Services::UninstallAll();
        Engine::Reset();
    }
};

TEST_F(ServicesTest, PollRunsTheAdExecutorAndTheRemoteConfigContinuations) {
    // The slots hand out interfaces, while Advance is called on the scripted classes. The cast
    // gives null for another backend, which the assertion below catches.
    auto* ads = dynamic_cast<ScriptedAdClient*>(Services::Ads());
    auto* remote = dynamic_cast<ScriptedRemoteConfigClient*>(Services::RemoteConfig());
    ASSERT_TRUE(ads && remote);
    int ran = 0;
    // The listener doesn't count by itself; it queues the count for the main thread. So the
    // counter can't move until Poll, even after the ad has loaded.
    const AdObjectId ad =
        ads->CreateInterstitial("i", [&](const AdEvent&) { ads->RunOnMainThread([&] { ++ran; }); });
    ads->LoadAd(ad, {});
    remote->FetchAsync(0.0).ContinueWithOnMainThread([&](const ServiceTask<bool>&) { ++ran; });
    // Each client has its own clock, and moving one doesn't move the other.
    ads->Advance(1.0);
    remote->Advance(1.0);
    EXPECT_EQ(ran, 0);
    Services::Poll();
    // One count comes from the ad listener and one from the fetch continuation.
    EXPECT_EQ(ran, 2);
}

TEST_F(ServicesTest, AnEngineResetGivesFreshServicesOfTheSameBackends) {
    // A recorded call and a quit request are the traces that must be gone after the reset. The
    // services are fetched from their slots again below, not kept in pointers across it.
    Services::Ads()->OpenMediationTestSuite();
    Services::Host()->Quit();
    Engine::Reset();
    ASSERT_NE(Services::Ads(), nullptr);
    EXPECT_EQ(Services::Ads()->Name(), "scripted");
    EXPECT_TRUE(Services::Ads()->Calls().empty());
    EXPECT_FALSE(Services::Host()->QuitRequested());
}

TEST_F(ServicesTest, PlaceholdersAreDrawnOverTheWidgets) {
    Screen::SetSize(1280, 720);
    Services::InstallOverlayDrawing();
    auto* ads = dynamic_cast<ScriptedAdClient*>(Services::Ads());
    const AdObjectId banner = ads->CreateBanner("b", AdSize::Banner(), AdPosition::Top, {});
    ads->LoadAd(banner, {});
    ads->Advance(1.0);
    // The items are drawn in list order, so the last one lies on top.
    const UIDrawList ui = RenderSystem::BuildFrame().ui;
    ASSERT_FALSE(ui.items.empty());
    EXPECT_EQ(ui.items.back().text, "Test banner: b");
    // A 320 x 50 banner centred on 1280 x 720 starts at (1280 - 320) / 2 = 480. The y axis points
    // up, so at the top its lower edge is at 720 - 50 = 670.
    EXPECT_EQ(ui.items.back().min, glm::vec2(480.0f, 670.0f));
}

TEST(LocalAdClient, TheShippedSettingsDriveARealClockClient) {
    std::string error;
    const auto config = LoadServicesConfig(std::string(GAME_DATA_DIR) + "/services.json", error);
    ASSERT_TRUE(config) << error;
    AdsSettings settings = config->ads;
    for (auto& [id, unit] : settings.units) unit.loadSeconds = 0.01;  // the shipped latencies, shortened
    LocalAdClient client(settings);
    std::vector<AdEvent> events;
    // The event is copied into the inner lambda because the reference is only good during the
    // callback. The list changes only while DrainMainThread runs on this thread, so it needs no
    // lock.
    const auto listener = [&](const AdEvent& e) {
        client.RunOnMainThread([&events, e] { events.push_back(e); });
    };
    const AdObjectId failing =
        client.CreateBanner("ssq-test/banner-1", AdSize::Banner(), AdPosition::Bottom, listener);
    const AdObjectId refusing = client.CreateRewarded("ssq-test/reward-3", listener);
    client.LoadAd(failing, {});
    client.LoadAd(refusing, {});
    // The 0.05 seconds cover both loads of 0.01. Show comes after that, as the rewarded ad has to
    // be loaded before its failure to show can be seen.
    client.Advance(0.05);
    client.Show(refusing);
    client.Advance(0.0);
    client.DrainMainThread();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, AdEventKind::FailedToLoad);
    // The outcomes and both messages come from the shipped services.json, so editing these two
    // units there changes what this test sees.
    EXPECT_EQ(events[0].error.message, "No fill.");
    EXPECT_EQ(events[1].kind, AdEventKind::Loaded);
    EXPECT_EQ(events[2].kind, AdEventKind::FailedToShow);
    EXPECT_EQ(events[2].error.message, "Internal error.");
}

}  // namespace

namespace {

/// Points $XDG_DATA_HOME at a scratch folder while it lives.
class ScratchXdg {
public:
    ScratchXdg() : folder("xdg") {
        // The old value is copied at once, because the pointer from getenv may not survive the
        // setenv below.
        if (const char* old = std::getenv("XDG_DATA_HOME")) previous = old;
        setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
    }
    ~ScratchXdg() {
        // A variable that was not set before is removed again, not left as an empty one. This
        // happens before the folder member is destroyed, so the variable never names a deleted
        // folder.
        if (previous)
            setenv("XDG_DATA_HOME", previous->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }
    testsupport::ScratchFolder folder;
    std::optional<std::string> previous;
};

TEST(LocalServices, AnalyticsAndConsentKeepTheirFilesInTheUsersDataFolder) {
    // The variable has to point at the scratch folder before the local services are installed, or
    // they would write to the real user's files.
    ScratchXdg xdg;
    ASSERT_TRUE(Services::LoadConfig(std::string(GAME_DATA_DIR) + "/services.json"));
    ASSERT_TRUE(Services::InstallAnalytics("local"));
    ASSERT_TRUE(Services::InstallConsent("local"));
    Services::Analytics()->LogEvent("InitSDK", {});
    Services::Consent()->AcceptTermsOfService();
    // The files are looked for only after the services are gone, so this test doesn't say at which
    // earlier moment they are written.
    Services::UninstallAll();
    const auto dir = xdg.folder.Path() / "strikesquad";
    EXPECT_TRUE(std::filesystem::exists(dir / "analytics.log"));
    EXPECT_TRUE(std::filesystem::exists(dir / "consent.json"));
}

}  // namespace
