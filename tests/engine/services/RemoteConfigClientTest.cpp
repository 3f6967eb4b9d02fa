// Remote configuration: fetch and activate as tasks, continuations on the main thread, throttling,
// failure reasons, and the local values file.

#include <gtest/gtest.h>

#include <thread>

#include "engine/services/remoteconfig/ScriptedRemoteConfigClient.h"
#include "tests/support/ScratchDataDir.h"

namespace {

using namespace eng;

// Follows requests through the remote configuration client: a call returns a task, Advance moves
// the client's time and completes what is due, and Poll runs the continuations on the calling
// thread. Fetched values stay apart until an activation completes, and only then does GetValue
// return them. The tests keep to that order of request, Advance and check, because a result read
// before Advance would not be there yet.
TEST(RemoteConfigClient, FetchAndActivateContinueOnTheMainThread) {
    ScriptedRemoteConfigClient client;
    client.SetServiceValues({{"SelfGamesConfig", "<GamesConfig/>"}});
    auto check = client.CheckAndFixDependenciesAsync();
    // Advancing by zero moves no time but still completes what is already due.
    client.Advance(0.0);
    EXPECT_EQ(check.Result(), DependencyStatus::Available);

    auto fetch = client.FetchAsync(0.0);
    std::thread::id continuedOn;
    bool continued = false;
    // The lambda writes to locals by reference, so they have to live until Poll has run it.
    fetch.ContinueWithOnMainThread([&](const ServiceTask<bool>& t) {
        continued = t.Status() == TaskStatus::Succeeded;
        continuedOn = std::this_thread::get_id();
    });
    // The fetch takes one second here: it is still pending at 0.9 and done at 0.9 + 0.1.
    client.Advance(0.9);
    EXPECT_FALSE(fetch.IsCompleted());
    EXPECT_EQ(client.Info().lastFetchStatus, LastFetchStatus::Pending);
    client.Advance(0.1);
    EXPECT_TRUE(fetch.IsCompleted());
    EXPECT_FALSE(continued) << "continuations wait for the main thread's poll";
    // Poll returns how many continuations it ran.
    EXPECT_EQ(client.Poll(), 1);
    EXPECT_TRUE(continued);
    EXPECT_EQ(continuedOn, std::this_thread::get_id());
    EXPECT_EQ(client.Info().lastFetchStatus, LastFetchStatus::Success);

    EXPECT_FALSE(client.GetValue("SelfGamesConfig")) << "fetched values are not active before activation";
    auto activate = client.ActivateAsync();
    client.Advance(0.0);
    EXPECT_TRUE(activate.Result());
    EXPECT_EQ(client.GetValue("SelfGamesConfig").value_or(""), "<GamesConfig/>");
    EXPECT_FALSE(client.GetValue("missing"));
}

TEST(RemoteConfigClient, FetchesCloserThanTheIntervalAreThrottled) {
    ScriptedRemoteConfigClient client;
    client.SetThrottleSeconds(60.0);
    client.SetFetchSeconds(0.0);
    auto first = client.FetchAsync(0.0);
    // The first fetch happens at 0 and the clock then stands at 10. The next one falls inside the
    // 60 seconds and fails, with the throttle ending at 0 + 60 = 60.
    client.Advance(10.0);
    EXPECT_EQ(first.Status(), TaskStatus::Succeeded);

    auto second = client.FetchAsync(0.0);
    client.Advance(0.0);
    EXPECT_TRUE(second.IsFaulted());
    FetchInfo info = client.Info();
    EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(info.failureReason, FetchFailureReason::Throttled);
    EXPECT_DOUBLE_EQ(info.throttledEndTime, 60.0);

    auto cached = client.FetchAsync(3600.0);  // a long cache age is answered from the cache
    client.Advance(0.0);
    EXPECT_EQ(cached.Status(), TaskStatus::Succeeded);

    client.Advance(50.0);  // 60 s after the first fetch
    // The clock is now at 10 + 50 = 60, and exactly the interval is enough. Neither the refused
    // fetch nor the cached answer at 10 started the interval again.
    auto third = client.FetchAsync(0.0);
    client.Advance(0.0);
    EXPECT_EQ(third.Status(), TaskStatus::Succeeded);
}

TEST(RemoteConfigClient, FailedAndUnansweredFetches) {
    ScriptedRemoteConfigClient client;
    client.SetFetchOutcome(ScriptedRemoteConfigClient::FetchOutcome::Error, "offline");
    auto failed = client.FetchAsync(0.0);
    client.Advance(1.0);
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_EQ(failed.Error(), "offline");
    EXPECT_EQ(client.Info().failureReason, FetchFailureReason::Error);

    // With no interval, the failed fetch can't cause the next one to be throttled.
    client.SetThrottleSeconds(0.0);
    client.SetFetchOutcome(ScriptedRemoteConfigClient::FetchOutcome::Never);
    auto hanging = client.FetchAsync(0.0);
    // The client sets no time limit of its own within these 100 seconds; a caller that needs one
    // has to keep it.
    client.Advance(100.0);
    EXPECT_FALSE(hanging.IsCompleted());
    EXPECT_EQ(client.Info().lastFetchStatus, LastFetchStatus::Pending);
}

TEST(RemoteConfigClient, LocalValuesComeFromAFileUnderTheDataFolder) {
    testsupport::ScratchDataDir data("remoteconfig");
    data.Write("values.json", R"({"Key":"abc","testMap":"3"})");
    data.Write("bad.json", R"({"Key":7})");
    RemoteConfigSettings settings;
    // The settings give a bare file name, which is looked up in the data folder, while
    // ReadValuesFile below takes a full path.
    settings.valuesFile = "values.json";
    settings.fetchSeconds = 0.0;
    LocalRemoteConfigClient client(settings, true);
    client.FetchAsync(0.0);
    client.Advance(0.0);
    // Activation is asked for only after Advance has finished the fetch, since it can only publish
    // values that have arrived.
    client.ActivateAsync();
    client.Advance(0.0);
    EXPECT_EQ(client.GetValue("testMap").value_or(""), "3");

    std::string error;
    EXPECT_FALSE(LocalRemoteConfigClient::ReadValuesFile((data.Path() / "bad.json").string(), error));
    // Messages name the file without its folder, then the key and the value found.
    EXPECT_EQ(error, "bad.json: Key: expected a string, found 7");
    EXPECT_FALSE(LocalRemoteConfigClient::ReadValuesFile((data.Path() / "none.json").string(), error));
    EXPECT_NE(error.find("none.json: cannot read"), std::string::npos);
}

}  // namespace
