#pragma once
// LocalAdClient: the ad client of this machine. Loads answer after the latency the settings give each ad
// unit (filled, failed with a code and message, or never); callbacks come from the client's worker
// thread. On screen: a banner is a labelled rectangle at its position, a full-screen ad a placeholder
// with a close button; a rewarded ad counts down and grants its reward only when watched to the end.

#include <map>
#include <mutex>

#include "engine/services/MainThreadQueue.h"
#include "engine/services/OverlayDraw.h"
#include "engine/services/ServiceThread.h"
#include "engine/services/ServicesConfig.h"
#include "engine/services/ads/IAdClient.h"

namespace eng {

class LocalAdClient : public IAdClient {
public:
    /// `manualClock`: the latencies run on a clock that Advance moves (the scripted client).
    explicit LocalAdClient(AdsSettings settings, bool manualClock = false);
    ~LocalAdClient() override = default;

    std::string_view Name() const override { return "local"; }
    void Initialize(std::function<void(const AdInitStatus&)> done) override;
    AdObjectId CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position,
                            AdListener listener) override;
    AdObjectId CreateInterstitial(const std::string& adUnitId, AdListener listener) override;
    AdObjectId CreateRewarded(const std::string& adUnitId, AdListener listener) override;
    bool LoadAd(AdObjectId ad, const AdRequest& request) override;
    bool Show(AdObjectId ad) override;
    bool Hide(AdObjectId ad) override;
    void Destroy(AdObjectId ad) override;
    bool IsLoaded(AdObjectId ad) const override;
    void RunOnMainThread(std::function<void()> action) override { executor.Post(std::move(action)); }
    int DrainMainThread() override { return executor.Drain(); }
    void OpenMediationTestSuite() override;
    std::vector<AdCall> Calls() const override;
    void AppendOverlay(UIDrawList& list) const override;
    bool Click(glm::vec2 pixel) override;

    // ---- What the user does on the placeholders ---------------------------------------------------
    /// Closes the full-screen ad on screen (its close button). False when `ad` is not on screen.
    bool CloseFullScreenAd(AdObjectId ad);
    /// Taps a banner on screen: Clicked, Opening, then Closed (the user comes back).
    bool TapBanner(AdObjectId ad);
    /// The full-screen ad on screen, 0 when none.
    AdObjectId FullScreenAd() const;

    /// Lets the client's clock run `seconds` (a manual clock moves at once; a real one is slept on) and
    /// returns once the callbacks due by then have run.
    void Advance(double seconds) { worker.Advance(seconds); }

protected:
    enum class AdPhase { Idle, Loading, Loaded, Showing, Spent };
    struct AdObject {
        AdFormat format = AdFormat::Banner;
        std::string adUnitId;
        AdSize size;
        AdPosition position = AdPosition::Bottom;
        AdListener listener;
        AdPhase phase = AdPhase::Idle;
        uint64_t load = 0;  // numbers the loads; a replaced load's answer is dropped
        bool visible = true;
        double shownAt = 0.0;  // client seconds when the full-screen ad opened
    };

    AdObjectId Create(AdFormat format, const std::string& adUnitId, AdSize size, AdPosition position,
                      AdListener listener);
    AdUnitScript ScriptForLocked(const std::string& adUnitId) const;
    /// Raises `event` for its ad on the worker after `delay` seconds, unless the ad is gone by then.
    void Raise(double delay, AdEvent event);
    void FinishLoad(AdObjectId id, uint64_t load, const AdUnitScript& script);
    void GrantReward(AdObjectId id, double shownAt);
    void ShowFullScreenLocked(AdObjectId id, AdObject& ad);
    OverlayRect BannerRect(const AdObject& ad) const;
    OverlayRect CloseButtonRect() const;

    mutable std::mutex mutex;
    AdsSettings settings;
    std::map<AdObjectId, AdObject> ads;
    std::vector<AdCall> calls;
    AdObjectId nextId = 1;
    AdObjectId fullScreen = 0;
    MainThreadQueue executor;
    ServiceThread worker;  // last: stopped first, before the state its tasks read goes
};

}  // namespace eng
