#pragma once
// The mobile-advertising client the SDK's ad units run on: initialisation, banner views with a size and
// a screen position, interstitial and rewarded ads, loads that carry request extras, show, hide,
// destroy, a loaded flag, callbacks raised on the client's own threads and the client's own
// run-on-main-thread executor. Backends: "local" (placeholders on screen) and "scripted" (tests).

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct UIDrawList;

enum class AdFormat { Banner = 0, Interstitial = 1, Rewarded = 2 };
/// Where a banner sits on the screen.
enum class AdPosition {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6
};

/// A banner's size in density-independent pixels (the local client draws one dp as one pixel).
struct AdSize {
    int width = 320;
    int height = 50;
    /// The standard banner.
    static AdSize Banner() { return {320, 50}; }
    bool operator==(const AdSize&) const = default;
};

/// One load request. Extras travel with it ("npa" = "1" asks for non-personalised ads).
struct AdRequest {
    std::map<std::string, std::string> extras;
};

/// Error codes the clients report (a load or a show that failed); the message says more.
enum AdErrorCode : int {
    kAdErrorInternal = 0,
    kAdErrorInvalidRequest = 1,
    kAdErrorNetwork = 2,
    kAdErrorNoFill = 3
};

struct AdError {
    int code = 0;
    std::string message;
    /// "Code: <code>, Message: <message>" (what the SDK writes to its log as the error object).
    std::string ToString() const { return "Code: " + std::to_string(code) + ", Message: " + message; }
};

/// Identity of one ad object of the client (a banner view, an interstitial, a rewarded ad). Never
/// reused within a process; 0 is none. Every callback carries the identity of the object that raised
/// it, so callbacks of an object that has been replaced can be told apart and ignored.
using AdObjectId = uint64_t;

enum class AdEventKind {
    Loaded = 0,
    FailedToLoad = 1,
    Opening = 2,       // a full-screen ad covers the screen, or a banner was tapped
    Closed = 3,        // the full-screen ad was closed, or the user came back from a banner's page
    Paid = 4,          // the ad earned money: `value`
    FailedToShow = 5,  // full-screen only: `error`
    Impression = 6,    // full-screen only
    EarnedReward = 7,  // rewarded only: the ad was watched to its end: `reward`
    Clicked = 8,
};
const char* AdEventKindName(AdEventKind kind);

struct AdValue {
    int64_t valueMicros = 0;  // millionths of the currency unit
    std::string currencyCode;
};
struct AdReward {
    std::string type;
    double amount = 0.0;
};

struct AdEvent {
    AdEventKind kind = AdEventKind::Loaded;
    AdObjectId ad = 0;
    AdFormat format = AdFormat::Banner;
    std::string adUnitId;
    AdError error;    // FailedToLoad, FailedToShow
    AdValue value;    // Paid
    AdReward reward;  // EarnedReward
};

/// Called on one of the client's threads, never on the main thread: move the work to the main thread
/// (the SDK's dispatcher) before touching game state.
using AdListener = std::function<void(const AdEvent&)>;

struct AdInitStatus {
    bool ready = true;
    std::string description;
};

/// One call the game made, for tests and the record (the mediation test suite's opening included).
struct AdCall {
    std::string
        op;  // "Initialize", "CreateBanner", "LoadAd", "Show", "Hide", "Destroy", "OpenMediationTestSuite"
    AdObjectId ad = 0;
    std::string adUnitId;
    AdRequest request;  // LoadAd
};

/// Calls from the main thread. Unknown or destroyed ad objects are refused with a log line (calls
/// return false / do nothing); a destroyed object raises no further callbacks.
class IAdClient {
public:
    virtual ~IAdClient() = default;
    virtual std::string_view Name() const = 0;

    /// Starts the client; `done` runs on a client thread when it is ready (or never, when it hangs).
    virtual void Initialize(std::function<void(const AdInitStatus&)> done) = 0;

    // ---- Ad objects ---------------------------------------------------------------------------
    /// A banner view (not loaded, shown on screen once loaded until hidden).
    virtual AdObjectId CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position,
                                    AdListener listener) = 0;
    virtual AdObjectId CreateInterstitial(const std::string& adUnitId, AdListener listener) = 0;
    virtual AdObjectId CreateRewarded(const std::string& adUnitId, AdListener listener) = 0;
    /// Starts a load; Loaded or FailedToLoad follows (or nothing, when the network never answers). A
    /// load replaces a running one of the same object, whose answer is then dropped.
    virtual bool LoadAd(AdObjectId ad, const AdRequest& request) = 0;
    /// Banner: on screen (once loaded). Full-screen: opens the loaded ad, or reports FailedToShow.
    virtual bool Show(AdObjectId ad) = 0;
    /// Banner: off screen. Full-screen ads cannot be hidden (no effect).
    virtual bool Hide(AdObjectId ad) = 0;
    virtual void Destroy(AdObjectId ad) = 0;
    /// Loaded and not yet shown (full-screen ads show once).
    virtual bool IsLoaded(AdObjectId ad) const = 0;

    // ---- The client's own main-thread executor --------------------------------------------------
    /// Any thread: queues `action` for the next DrainMainThread.
    virtual void RunOnMainThread(std::function<void()> action) = 0;
    /// Main thread, once per frame (Services::Poll does it): runs the queued actions. Returns how many.
    virtual int DrainMainThread() = 0;

    /// Opens the ad network's mediation test suite (recorded; the local client only logs it).
    virtual void OpenMediationTestSuite() = 0;

    /// Every call so far, oldest first.
    virtual std::vector<AdCall> Calls() const = 0;

    // ---- Placeholders (local client) -------------------------------------------------------------
    /// Appends what is on screen (banners, the full-screen ad) to a frame's 2D drawing.
    virtual void AppendOverlay(UIDrawList& /*list*/) const {}
    /// A click at `pixel` (bottom-left origin); true when a placeholder took it.
    virtual bool Click(glm::vec2 /*pixel*/) { return false; }
};

}  // namespace eng
