// The ad clients: scripted outcomes per unit, callbacks from the client's thread brought to the main
// thread by its executor, rewarded ads that pay only when watched to the end, replaced ad objects.

#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/Screen.h"
#include "engine/render/UIDrawList.h"
#include "engine/services/ads/ScriptedAdClient.h"

namespace {

using namespace eng;

/// Collects a client's callbacks the way the SDK does: the listener (on the client's thread) posts
/// to the client's executor, and the main thread's drain records them.
struct Recorder {
    // Keeps a reference, and its listeners capture this recorder's address, so it has to stay in
    // place for as long as callbacks can arrive.
    explicit Recorder(IAdClient& c) : client(c) {}
    // Runs on the client's thread, so it must not touch the events list. It copies the event into
    // the posted action, because the action runs later, when the referenced event may be gone.
    AdListener Listener() {
        return [this](const AdEvent& e) {
            if (std::this_thread::get_id() == mainThread) onMainThread = true;
            client.RunOnMainThread([this, e] { events.push_back(e); });
        };
    }
    // Drops ids and errors, so a test can compare a whole sequence of events in one go.
    std::vector<AdEventKind> Kinds() const {
        std::vector<AdEventKind> kinds;
        for (const auto& e : events) kinds.push_back(e.kind);
        return kinds;
    }
    IAdClient& client;
    // Taken when the recorder is built, which therefore has to happen on the thread that drains.
    std::thread::id mainThread = std::this_thread::get_id();
    bool onMainThread = false;    // a listener call on the main thread: the client broke its contract
    std::vector<AdEvent> events;  // main thread only
};

TEST(AdClient, ScriptedOutcomesPerUnitPlayOutOnTheClientClock) {
    ScriptedAdClient client;
    AdUnitScript fillsLate;
    fillsLate.loadSeconds = 3.0;
    AdUnitScript fails;
    fails.loadSeconds = 1.0;
    fails.outcome = AdUnitScript::Outcome::Fail;
    fails.loadError = {kAdErrorNoFill, "No fill."};
    AdUnitScript never;
    never.outcome = AdUnitScript::Outcome::Never;
    AdUnitScript showFails;
    // Due at once, but still raised only when the clock is advanced, even if by 0 seconds.
    showFails.loadSeconds = 0.0;
    showFails.showFails = true;
    showFails.showError = {7, "Show refused."};
    const auto scriptAll = [&](ScriptedAdClient& c) {
        c.ScriptUnit("late", fillsLate);
        c.ScriptUnit("fails", fails);
        c.ScriptUnit("never", never);
        c.ScriptUnit("showfails", showFails);
    };
    scriptAll(client);

    const struct {
        const char* unit;
        // Both lists hold everything recorded since the start, not just what is new, because the
        // events are not cleared between the checks.
        std::vector<AdEventKind> atOneSecond, atThreeSeconds;
    } cases[] = {
        {"late", {}, {AdEventKind::Loaded}},
        {"fails", {AdEventKind::FailedToLoad}, {AdEventKind::FailedToLoad}},
        {"never", {}, {}},
        {"showfails", {AdEventKind::Loaded}, {AdEventKind::Loaded}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        // A new client per case starts its clock at 0, so the load times are not shifted by the
        // case before.
        ScriptedAdClient fresh;
        scriptAll(fresh);
        Recorder rec(fresh);
        const AdObjectId ad = fresh.CreateInterstitial(c.unit, rec.Listener());
        fresh.LoadAd(ad, {});
        fresh.Advance(1.0);
        // The load may have finished and its listener may have run, yet nothing is recorded until
        // the main thread drains.
        EXPECT_TRUE(rec.events.empty()) << "callbacks reach the game only through the drain";
        fresh.DrainMainThread();
        EXPECT_EQ(rec.Kinds(), c.atOneSecond);
        // Brings the clock to exactly 3 s: a load is due when its time is reached, not only when
        // it is passed.
        fresh.Advance(2.0);
        fresh.DrainMainThread();
        EXPECT_EQ(rec.Kinds(), c.atThreeSeconds);
        EXPECT_FALSE(rec.onMainThread);
        for (const auto& e : rec.events) EXPECT_EQ(e.ad, ad);
    }

    Recorder rec(client);
    const AdObjectId failing = client.CreateInterstitial("fails", rec.Listener());
    client.LoadAd(failing, {});
    client.Advance(1.0);
    client.DrainMainThread();
    ASSERT_EQ(rec.events.size(), 1u);
    EXPECT_EQ(rec.events[0].error.code, kAdErrorNoFill);
    EXPECT_EQ(rec.events[0].error.message, "No fill.");
    EXPECT_FALSE(client.IsLoaded(failing));

    const AdObjectId refusing = client.CreateInterstitial("showfails", rec.Listener());
    client.LoadAd(refusing, {});
    client.Advance(0.0);
    // The client knows the ad is loaded before the drain has delivered the event.
    EXPECT_TRUE(client.IsLoaded(refusing));
    client.Show(refusing);
    client.Advance(0.0);
    client.DrainMainThread();
    ASSERT_EQ(rec.Kinds().back(), AdEventKind::FailedToShow);
    EXPECT_EQ(rec.events.back().error.code, 7);
    // An id of 0 means that no full-screen ad is up; the refused show must not leave one behind.
    EXPECT_EQ(client.FullScreenAd(), 0u);
}

TEST(AdClient, RewardedAdPaysOnlyWhenWatchedToTheEnd) {
    for (const bool watchToEnd : {true, false}) {
        SCOPED_TRACE(watchToEnd ? "watched" : "closed early");
        ScriptedAdClient client;
        client.SetRewardSeconds(5.0);
        Recorder rec(client);
        const AdObjectId ad = client.CreateRewarded("reward", rec.Listener());
        client.LoadAd(ad, {});
        client.Advance(1.0);
        client.Show(ad);
        // The reward is set to 5 s of watching: closing at 5.0 pays, closing at 4.9 does not.
        client.Advance(watchToEnd ? 5.0 : 4.9);
        EXPECT_TRUE(client.CloseFullScreenAd(ad));
        client.Advance(10.0);  // a reward due after the close must not come
        client.DrainMainThread();
        std::vector<AdEventKind> expected = {AdEventKind::Loaded, AdEventKind::Opening,
                                             AdEventKind::Impression, AdEventKind::Paid};
        if (watchToEnd) expected.push_back(AdEventKind::EarnedReward);
        // The reward comes before Closed, so a game that resumes on Closed already knows whether
        // the player earned it.
        expected.push_back(AdEventKind::Closed);
        EXPECT_EQ(rec.Kinds(), expected);
        EXPECT_FALSE(client.IsLoaded(ad)) << "a full-screen ad shows once";
    }
}

TEST(AdClient, ReplacedLoadsAndDestroyedObjectsRaiseNothing) {
    ScriptedAdClient client;
    Recorder rec(client);
    const AdObjectId old = client.CreateRewarded("reward", rec.Listener());
    client.LoadAd(old, {});
    client.Advance(0.5);
    // Restarts the load at 0.5 s, which moves its answer to 1.5 s.
    client.LoadAd(old, {});  // the first load's answer (due at 1 s) is dropped
    const AdObjectId gone = client.CreateRewarded("reward", rec.Listener());
    client.LoadAd(gone, {});
    client.Destroy(gone);
    // The clock is now at 1.1 s: past the first load's time, short of the second's. An event here
    // could only come from the dropped load.
    client.Advance(0.6);
    client.DrainMainThread();
    EXPECT_TRUE(rec.events.empty());
    client.Advance(1.0);
    client.DrainMainThread();
    // At 2.1 s both ads would have answered, so a single event shows that the destroyed one stayed
    // silent.
    ASSERT_EQ(rec.events.size(), 1u);
    EXPECT_EQ(rec.events[0].ad, old);
    EXPECT_FALSE(client.LoadAd(gone, {}));

    // Callbacks already raised but not yet delivered go with their object.
    const AdObjectId shown = client.CreateInterstitial("i", rec.Listener());
    client.LoadAd(shown, {});
    client.Advance(1.0);
    client.DrainMainThread();
    const size_t before = rec.events.size();
    client.Show(shown);  // Opening, Impression and Paid are on their way
    // The object goes before the drain, so the count taken above must not change.
    client.Destroy(shown);
    client.Advance(1.0);
    client.DrainMainThread();
    EXPECT_EQ(rec.events.size(), before);
}

TEST(AdClient, ExecutorRunsOnTheDrainingThreadInPostingOrder) {
    ScriptedAdClient client;
    std::vector<int> ran;
    std::thread a([&] { client.RunOnMainThread([&] { ran.push_back(1); }); });
    // Joining before the second thread starts fixes the posting order. The vector needs no lock,
    // as only the draining thread writes to it.
    a.join();
    std::thread b([&] {
        client.RunOnMainThread([&] {
            ran.push_back(2);
            client.RunOnMainThread([&] { ran.push_back(3); });
        });
    });
    b.join();
    EXPECT_EQ(client.DrainMainThread(), 2);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    // If a drain ran until the queue was empty, an action that keeps posting itself would hold the
    // main thread forever.
    EXPECT_EQ(client.DrainMainThread(), 1) << "an action posted by a running action waits for the next drain";
}

TEST(AdClient, InitialisationReportsFromTheClientThreadOrNever) {
    for (const bool hangs : {false, true}) {
        ScriptedAdClient client;
        // No value means that initialisation never reports.
        client.SetInitSeconds(hangs ? std::nullopt : std::optional<double>(2.0));
        std::atomic<bool> done{false};
        std::thread::id reportedOn;
        client.Initialize([&](const AdInitStatus& status) {
            // Stored before the atomic flag, so whoever sees the flag set also sees the thread id.
            reportedOn = std::this_thread::get_id();
            done = status.ready;
        });
        client.Advance(1.9);
        EXPECT_FALSE(done);
        client.Advance(100.0);
        EXPECT_EQ(done.load(), !hangs);
        // Without a report the id keeps its default, which matches no running thread, and the
        // check would pass without proving anything.
        if (!hangs) {
            EXPECT_NE(reportedOn, std::this_thread::get_id());
        }
    }
}

TEST(AdClient, PlaceholdersShowTheBannerAndCloseTheFullScreenAdByMouse) {
    // Set first because the placement is worked out from the screen size.
    Screen::SetSize(1280, 720);
    ScriptedAdClient client;
    Recorder rec(client);
    const AdObjectId banner = client.CreateBanner("b", AdSize::Banner(), AdPosition::Bottom, rec.Listener());
    UIDrawList list;
    client.AppendOverlay(list);
    EXPECT_TRUE(list.items.empty()) << "nothing before the banner has loaded";
    client.LoadAd(banner, {});
    client.Advance(1.0);
    client.AppendOverlay(list);
    ASSERT_FALSE(list.items.empty());
    // The banner is centred, (1280 - 320) / 2 = 480. A y of 0 for the bottom position means that y
    // grows upwards.
    EXPECT_EQ(list.items[0].min, glm::vec2(480.0f, 0.0f));
    EXPECT_EQ(list.items[0].size, glm::vec2(320.0f, 50.0f));
    client.Hide(banner);
    // A second list is needed because AppendOverlay adds to what the first one already holds.
    UIDrawList hidden;
    client.AppendOverlay(hidden);
    EXPECT_TRUE(hidden.items.empty());

    const AdObjectId inter = client.CreateInterstitial("i", rec.Listener());
    client.LoadAd(inter, {});
    client.Advance(1.0);
    client.Show(inter);
    EXPECT_TRUE(client.Click({640.0f, 360.0f})) << "the full-screen ad takes every click";
    EXPECT_EQ(client.FullScreenAd(), inter);
    // At (1200, 675), which is near the top right corner as y grows upwards.
    EXPECT_TRUE(client.Click({1280.0f - 80.0f, 720.0f - 45.0f}));  // its close button
    EXPECT_EQ(client.FullScreenAd(), 0u);
    // Closing happens on the click, but its event still needs the clock to run and then a drain.
    client.Advance(0.0);
    client.DrainMainThread();
    EXPECT_EQ(rec.Kinds().back(), AdEventKind::Closed);
}

TEST(AdClient, RequestsAndTheMediationSuiteAreRecorded) {
    ScriptedAdClient client;
    const AdObjectId ad = client.CreateInterstitial("i", {});
    AdRequest npa;
    npa.extras["npa"] = "1";
    client.LoadAd(ad, npa);
    client.OpenMediationTestSuite();
    const auto calls = client.Calls();
    // The create call is recorded too and takes index 0. The assert stops the test before the
    // entries below are indexed.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].op, "LoadAd");
    EXPECT_EQ(calls[1].request.extras.at("npa"), "1");
    EXPECT_EQ(calls[2].op, "OpenMediationTestSuite");
}

}  // namespace
