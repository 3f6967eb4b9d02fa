// The local ad client: scripted latencies and outcomes, callbacks from its worker, placeholders.

#include "engine/services/ads/LocalAdClient.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/UIDrawList.h"

namespace eng {
namespace {

const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        default:
            return "rewarded";
    }
}

}  // namespace

const char* AdEventKindName(AdEventKind kind) {
    // Indexed by the numeric value of the kind, 0 for Loaded to 8 for Clicked, without a range
    // check. A new kind needs its name at the same position.
    static const char* const names[] = {"Loaded",       "FailedToLoad", "Opening",      "Closed", "Paid",
                                        "FailedToShow", "Impression",   "EarnedReward", "Clicked"};
    return names[static_cast<int>(kind)];
}

LocalAdClient::LocalAdClient(AdsSettings adsSettings, bool manualClock)
    : settings(std::move(adsSettings)), worker("ad client", manualClock) {}

// The call is recorded even when no answer will follow. The delay is copied under the lock, and
// done later runs from the worker without the mutex, so it may call back into the client.
void LocalAdClient::Initialize(std::function<void(const AdInitStatus&)> done) {
    std::optional<double> after;
    {
        std::lock_guard lock(mutex);
        calls.push_back({"Initialize", 0, {}, {}});
        after = settings.initSeconds;
    }
    if (!after || !done) return;  // a client that never reports ready
    worker.Schedule(*after, [done] { done({true, "ready"}); });
}

// Shared by the three public Create methods. The id comes from a counter that only goes up, so a
// late callback for a destroyed object cannot hit a newer one.
AdObjectId LocalAdClient::Create(AdFormat format, const std::string& adUnitId, AdSize size,
                                 AdPosition position, AdListener listener) {
    std::lock_guard lock(mutex);
    const AdObjectId id = nextId++;
    AdObject ad;
    ad.format = format;
    ad.adUnitId = adUnitId;
    ad.size = size;
    ad.position = position;
    ad.listener = std::move(listener);
    ads.emplace(id, std::move(ad));
    // Indexed by AdFormat, so the order must stay Banner, Interstitial, Rewarded.
    static const char* const ops[] = {"CreateBanner", "CreateInterstitial", "CreateRewarded"};
    calls.push_back({ops[static_cast<int>(format)], id, adUnitId, {}});
    return id;
}

AdObjectId LocalAdClient::CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position,
                                       AdListener listener) {
    return Create(AdFormat::Banner, adUnitId, size, position, std::move(listener));
}
AdObjectId LocalAdClient::CreateInterstitial(const std::string& adUnitId, AdListener listener) {
    // Size and position are placeholders here and for rewarded ads: BannerRect is used only for
    // banners, and full-screen ads are drawn over the whole screen.
    return Create(AdFormat::Interstitial, adUnitId, {}, AdPosition::Center, std::move(listener));
}
AdObjectId LocalAdClient::CreateRewarded(const std::string& adUnitId, AdListener listener) {
    return Create(AdFormat::Rewarded, adUnitId, {}, AdPosition::Center, std::move(listener));
}

// The caller must hold the mutex. Returns a copy, so LoadAd can change the script for one load
// without touching the settings.
AdUnitScript LocalAdClient::ScriptForLocked(const std::string& adUnitId) const {
    const auto found = settings.units.find(adUnitId);
    return found == settings.units.end() ? settings.defaultUnit : found->second;
}

// Queues an event for the ad's listener. Callers may hold the mutex, and the queued job locks it
// itself, so the job must not run inside this call. The listener is looked up on delivery, which
// silences an ad destroyed in the meantime, and is called after unlocking so that it can use the
// client.
void LocalAdClient::Raise(double delay, AdEvent event) {
    worker.Schedule(delay, [this, event = std::move(event)] {
        AdListener listener;
        {
            std::lock_guard lock(mutex);
            const auto found = ads.find(event.ad);
            if (found == ads.end()) return;  // destroyed: no more callbacks
            listener = found->second.listener;
        }
        if (listener) listener(event);
    });
}

bool LocalAdClient::LoadAd(AdObjectId id, const AdRequest& request) {
    std::lock_guard lock(mutex);
    const auto found = ads.find(id);
    if (found == ads.end()) {
        LogError("ad client: LoadAd of an unknown or destroyed ad object " + std::to_string(id));
        return false;
    }
    AdObject& ad = found->second;
    calls.push_back({"LoadAd", id, ad.adUnitId, request});
    // Leaving Showing here would break the link with fullScreen and make GrantReward drop a reward
    // that is still due. The attempt is already in the call record by now.
    if (ad.phase == AdPhase::Showing) {
        LogWarning("ad client: LoadAd of an ad object that is on screen is ignored");
        return false;
    }
    // A loaded ad that is loaded again stops counting as loaded until the new answer arrives, so a
    // visible banner disappears from the overlay meanwhile.
    ad.phase = AdPhase::Loading;
    // Numbers the loads of this object so that FinishLoad can drop outdated answers. If load 4 is
    // still running when load 5 starts, the answer to 4 no longer matches and is ignored.
    const uint64_t load = ++ad.load;
    AdUnitScript script = ScriptForLocked(ad.adUnitId);
    // An empty id overrides whatever script applies, even one that never answers, and reports the
    // failure without delay.
    if (ad.adUnitId.empty()) {
        script.outcome = AdUnitScript::Outcome::Fail;
        script.loadError = {kAdErrorInvalidRequest, "Invalid request: the ad unit id is empty."};
        script.loadSeconds = 0.0;
    }
    // The ad stays in Loading with no job queued. The load number has already moved on, so an
    // earlier load cannot answer in its place.
    if (script.outcome == AdUnitScript::Outcome::Never) return true;
    worker.Schedule(script.loadSeconds, [this, id, load, script] { FinishLoad(id, load, script); });
    return true;
}

// Runs on the worker when the load time is over. The state changes under the lock, but the
// listener is called after it is released, so it can call Show or LoadAd directly.
void LocalAdClient::FinishLoad(AdObjectId id, uint64_t load, const AdUnitScript& script) {
    AdEvent event;
    AdListener listener;
    bool paid = false;
    {
        std::lock_guard lock(mutex);
        const auto found = ads.find(id);
        // The answer counts only if the object still exists, no newer load has started and the ad
        // is still waiting.
        if (found == ads.end() || found->second.load != load || found->second.phase != AdPhase::Loading)
            return;
        AdObject& ad = found->second;
        const bool filled = script.outcome == AdUnitScript::Outcome::Fill;
        // A failed load returns to Idle, from where LoadAd can be tried again.
        ad.phase = filled ? AdPhase::Loaded : AdPhase::Idle;
        event.kind = filled ? AdEventKind::Loaded : AdEventKind::FailedToLoad;
        event.ad = id;
        event.format = ad.format;
        event.adUnitId = ad.adUnitId;
        if (!filled) event.error = script.loadError;
        listener = ad.listener;
        paid = filled && ad.format == AdFormat::Banner;  // a banner earns once it is up
    }
    if (listener) listener(event);
    if (paid) {
        AdEvent earned = event;
        earned.kind = AdEventKind::Paid;
        // The value is in millionths, so 1000 is 0.001 USD. Raise looks the ad up again, so no
        // Paid follows if the listener destroyed the ad during Loaded.
        earned.value = {1000, "USD"};
        Raise(0.0, earned);
    }
}

// The caller must hold the mutex. Results reach the game only as events through Raise, including
// refusals, which is why Show returns true either way.
void LocalAdClient::ShowFullScreenLocked(AdObjectId id, AdObject& ad) {
    AdEvent event;
    event.ad = id;
    event.format = ad.format;
    event.adUnitId = ad.adUnitId;
    const AdUnitScript script = ScriptForLocked(ad.adUnitId);
    std::string refusal;
    if (ad.phase != AdPhase::Loaded)
        refusal = "The ad is not ready.";
    else if (fullScreen != 0)
        refusal = "Another full-screen ad is showing.";
    if (!refusal.empty() || script.showFails) {
        // Only a loaded ad is used up, also when the reason is another ad on screen. An ad that is
        // still loading keeps its phase, so its load can finish normally.
        if (ad.phase == AdPhase::Loaded) ad.phase = AdPhase::Spent;  // a failed show uses the ad up
        event.kind = AdEventKind::FailedToShow;
        // A refusal by the client's own state takes precedence over the scripted error.
        event.error = refusal.empty() ? script.showError : AdError{kAdErrorInternal, refusal};
        Raise(0.0, event);
        return;
    }
    ad.phase = AdPhase::Showing;
    // Serves two purposes: AppendOverlay counts down from it, and GrantReward uses it to recognise
    // this particular show.
    ad.shownAt = worker.Now();
    fullScreen = id;
    for (const AdEventKind kind : {AdEventKind::Opening, AdEventKind::Impression, AdEventKind::Paid}) {
        event.kind = kind;
        // One event object is reused for the three kinds, so the value is set on each pass to keep
        // the amount on Paid alone: 5000 millionths, or 0.005 USD.
        event.value = kind == AdEventKind::Paid ? AdValue{5000, "USD"} : AdValue{};
        Raise(0.0, event);
    }
    if (ad.format == AdFormat::Rewarded) {
        const double shownAt = ad.shownAt;
        // The job is not cancelled when the ad is closed; GrantReward checks the state instead.
        // Shown at 12 s with rewardSeconds 5, it fires at 17 s, and if the ad was closed at 14 s
        // it finds the phase Spent and does nothing.
        worker.Schedule(settings.rewardSeconds, [this, id, shownAt] { GrantReward(id, shownAt); });
    }
}

void LocalAdClient::GrantReward(AdObjectId id, double shownAt) {
    AdEvent event;
    AdListener listener;
    {
        std::lock_guard lock(mutex);
        // The exact comparison of the times below is intended: shownAt is a copy of the stored
        // value, not a recalculated one.
        const auto found = ads.find(id);
        // Closed early (or a later show): no reward.
        if (found == ads.end() || found->second.phase != AdPhase::Showing || found->second.shownAt != shownAt)
            return;
        event.kind = AdEventKind::EarnedReward;
        event.ad = id;
        event.format = AdFormat::Rewarded;
        event.adUnitId = found->second.adUnitId;
        event.reward = {"coins", 1.0};
        listener = found->second.listener;
    }
    if (listener) listener(event);
}

bool LocalAdClient::Show(AdObjectId id) {
    std::lock_guard lock(mutex);
    const auto found = ads.find(id);
    if (found == ads.end()) {
        LogError("ad client: Show of an unknown or destroyed ad object " + std::to_string(id));
        return false;
    }
    AdObject& ad = found->second;
    calls.push_back({"Show", id, ad.adUnitId, {}});
    if (ad.format == AdFormat::Banner) {
        // Can be set before the ad is loaded; the banner then appears as soon as its phase becomes
        // Loaded.
        ad.visible = true;
        return true;
    }
    ShowFullScreenLocked(id, ad);
    return true;
}

bool LocalAdClient::Hide(AdObjectId id) {
    std::lock_guard lock(mutex);
    const auto found = ads.find(id);
    if (found == ads.end()) {
        LogError("ad client: Hide of an unknown or destroyed ad object " + std::to_string(id));
        return false;
    }
    calls.push_back({"Hide", id, found->second.adUnitId, {}});
    // For a full-screen ad the call is recorded and returns true, but nothing changes.
    if (found->second.format == AdFormat::Banner) found->second.visible = false;
    return true;
}

// An unknown id is ignored without a log line or a record, so destroying twice does no harm.
void LocalAdClient::Destroy(AdObjectId id) {
    std::lock_guard lock(mutex);
    const auto found = ads.find(id);
    if (found == ads.end()) return;
    calls.push_back({"Destroy", id, found->second.adUnitId, {}});
    // fullScreen must never name an erased object, because AppendOverlay and CloseFullScreenAd
    // look it up with at(), which throws on a missing key. No Closed event is raised on this path.
    if (fullScreen == id) fullScreen = 0;
    ads.erase(found);
}

bool LocalAdClient::IsLoaded(AdObjectId id) const {
    std::lock_guard lock(mutex);
    const auto found = ads.find(id);
    return found != ads.end() && found->second.phase == AdPhase::Loaded;
}

void LocalAdClient::OpenMediationTestSuite() {
    {
        std::lock_guard lock(mutex);
        calls.push_back({"OpenMediationTestSuite", 0, {}, {}});
    }
    Log("ad client: the mediation test suite has no stand-in on this machine");
}

std::vector<AdCall> LocalAdClient::Calls() const {
    std::lock_guard lock(mutex);
    return calls;
}

bool LocalAdClient::CloseFullScreenAd(AdObjectId id) {
    std::lock_guard lock(mutex);
    // 0 has to be ruled out separately, since fullScreen is also 0 when nothing is showing and the
    // two would match.
    if (id == 0 || fullScreen != id) return false;
    AdObject& ad = ads.at(id);
    // Spent makes a pending GrantReward do nothing, and the ad needs a new LoadAd before it can be
    // shown again.
    ad.phase = AdPhase::Spent;
    fullScreen = 0;
    AdEvent event;
    event.kind = AdEventKind::Closed;
    event.ad = id;
    event.format = ad.format;
    event.adUnitId = ad.adUnitId;
    Raise(0.0, event);
    return true;
}

// Uses the same conditions as the drawing: the banner must be loaded and visible. No page is
// opened, so Closed is queued right after Clicked and Opening.
bool LocalAdClient::TapBanner(AdObjectId id) {
    std::lock_guard lock(mutex);
    const auto found = ads.find(id);
    if (found == ads.end() || found->second.format != AdFormat::Banner ||
        found->second.phase != AdPhase::Loaded || !found->second.visible)
        return false;
    AdEvent event;
    event.ad = id;
    event.format = AdFormat::Banner;
    event.adUnitId = found->second.adUnitId;
    for (const AdEventKind kind : {AdEventKind::Clicked, AdEventKind::Opening, AdEventKind::Closed}) {
        event.kind = kind;
        Raise(0.0, event);
    }
    return true;
}

AdObjectId LocalAdClient::FullScreenAd() const {
    std::lock_guard lock(mutex);
    return fullScreen;
}

// The origin is the bottom left and y grows upwards. On a 1280 x 720 screen, a 320 x 50 banner at
// Top starts at x (1280 - 320) / 2 = 480 and y 720 - 50 = 670. Bottom is handled by the default
// case.
OverlayRect LocalAdClient::BannerRect(const AdObject& ad) const {
    const OverlayRect screen = OverlayScreen();
    const glm::vec2 size(static_cast<float>(ad.size.width), static_cast<float>(ad.size.height));
    const float left = 0.0f, centreX = (screen.size.x - size.x) * 0.5f, right = screen.size.x - size.x;
    const float top = screen.size.y - size.y, centreY = (screen.size.y - size.y) * 0.5f;
    switch (ad.position) {
        case AdPosition::Top:
            return {{centreX, top}, size};
        case AdPosition::TopLeft:
            return {{left, top}, size};
        case AdPosition::TopRight:
            return {{right, top}, size};
        case AdPosition::BottomLeft:
            return {{left, 0.0f}, size};
        case AdPosition::BottomRight:
            return {{right, 0.0f}, size};
        case AdPosition::Center:
            return {{centreX, centreY}, size};
        default:
            return {{centreX, 0.0f}, size};
    }
}

// Shared by drawing and hit testing, so the visible button and the clickable area agree. On a 1280
// x 720 screen it covers x 1140 to 1260 and y 650 to 700, 20 pixels from the top and right edges.
OverlayRect LocalAdClient::CloseButtonRect() const {
    const OverlayRect screen = OverlayScreen();
    return {{screen.size.x - 140.0f, screen.size.y - 70.0f}, {120.0f, 50.0f}};
}

void LocalAdClient::AppendOverlay(UIDrawList& list) const {
    // Held for the whole drawing, because the worker can change phases and other calls can erase
    // ads while the loop runs.
    std::lock_guard lock(mutex);
    for (const auto& [id, ad] : ads) {
        if (ad.format != AdFormat::Banner || ad.phase != AdPhase::Loaded || !ad.visible) continue;
        const OverlayRect rect = BannerRect(ad);
        AddOverlayBox(list, rect, glm::vec4(0.95f, 0.75f, 0.1f, 1.0f));
        AddOverlayLabel(list, rect, "Test banner: " + ad.adUnitId, 14.0f, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    }
    // Banners are added first, so the full-screen ad comes after them in the list.
    if (fullScreen == 0) return;
    const AdObject& ad = ads.at(fullScreen);
    const OverlayRect screen = OverlayScreen();
    AddOverlayBox(list, screen, glm::vec4(0.1f, 0.1f, 0.15f, 0.97f));
    std::string text = std::string("Test ") + FormatName(ad.format) + " ad\n" + ad.adUnitId;
    if (ad.format == AdFormat::Rewarded) {
        const double left = settings.rewardSeconds - (worker.Now() - ad.shownAt);
        // Rounded up so the countdown does not show 0 while time remains: 1.2 s into a 5 s ad, 3.8
        // s are left and the label says 4 s.
        text += left > 0.0 ? "\nReward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s"
                           : "\nReward earned";
    }
    AddOverlayLabel(list, OverlayCentered({800.0f, 200.0f}), text, 32.0f);
    AddOverlayButton(list, CloseButtonRect(), "Close");
}

// Finds the target under the lock, then acts on it after releasing it. Returning true tells the
// caller that the click was used up and should not reach what lies beneath.
bool LocalAdClient::Click(glm::vec2 pixel) {
    AdObjectId target = 0;
    bool banner = false;
    {
        std::lock_guard lock(mutex);
        if (fullScreen != 0) {
            if (!CloseButtonRect().Contains(pixel)) return true;  // the full-screen ad covers everything
            target = fullScreen;
        } else {
            // The loop does not stop at the first hit, so where banners overlap the last one
            // visited wins, which is also the one AppendOverlay adds last.
            for (const auto& [id, ad] : ads)
                if (ad.format == AdFormat::Banner && ad.phase == AdPhase::Loaded && ad.visible &&
                    BannerRect(ad).Contains(pixel)) {
                    target = id;
                    banner = true;
                }
            if (target == 0) return false;
        }
    }
    // Both methods lock the mutex themselves, hence the scope above. They check the state again,
    // so the result is false if the ad was destroyed or changed in between.
    return banner ? TapBanner(target) : CloseFullScreenAd(target);
}

}  // namespace eng
