#pragma once
// Ad units: one slot of the advertising network each (a banner, an interstitial or a rewarded video).
// A unit loads through the advertising client, shows and hides, and turns every client callback into a
// state it reports to the one handler its manager gave it. Client callbacks arrive on the client's
// threads and are moved to the main thread first; a callback of a client object the unit has since
// replaced is ignored.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Routine.h"
#include "engine/services/ads/IAdClient.h"
#include "sdk/Analytics.h"

namespace Ad {

/// The unit's state. Units set 2 to 13; 1 and 14 are reported by the managers only.
enum class AdState {
    None = 0,
    OnNoAdLoaded = 1,
    OnAdLoading = 2,
    OnAdLoaded = 3,
    OnAdFailedToLoad = 4,
    OnAdTimeOutLoad = 5,
    OnAdShow = 6,
    OnAdFailedShow = 7,
    OnAdOpening = 8,
    OnAdDidRecordImpression = 9,
    OnPaidEvent = 10,
    OnAdClosed = 11,
    OnAdHided = 12,
    OnAdReward = 13,
    OnRemoveAds = 14
};
std::string Word(AdState state);

class IAd;
using AdStateHandler = std::function<void(AdState state, IAd* ad)>;

class IAd {
public:
    virtual ~IAd() = default;
    virtual int Id() const = 0;
    virtual ADType adType() const = 0;
    virtual const std::string& AdUnitId() const = 0;
    virtual bool IsNpa() const = 0;
    virtual void SetIsNpa(bool npa) = 0;
    virtual IAd* NextAd() const = 0;
    virtual void SetNextAd(IAd* next) = 0;
    virtual AdState adState() const = 0;
    virtual void SetAdState(AdState state) = 0;
    virtual AdState AdLoadState() const = 0;
    virtual void SetAdLoadState(AdState state) = 0;
    virtual bool IsLoaded() const = 0;
    virtual const std::string& AdPos() const = 0;
    virtual void RequestAd(AdStateHandler handler) = 0;
    virtual void Show(const std::string& adPos) = 0;
    virtual void Hide() = 0;
};

}  // namespace Ad

class AdBase : public Ad::IAd, public std::enable_shared_from_this<AdBase> {
public:
    using AdState = Ad::AdState;

    AdBase(int id, std::string adUnitId, bool isNpa, Ad::IAd* nextAd);
    /// The client object goes with the unit, so the client raises nothing more for it.
    ~AdBase() override;

    int Id() const override { return id; }
    const std::string& AdUnitId() const override { return adUnitId; }
    bool IsNpa() const override { return isNpa; }
    void SetIsNpa(bool npa) override { isNpa = npa; }
    Ad::IAd* NextAd() const override { return nextAd; }
    void SetNextAd(Ad::IAd* next) override { nextAd = next; }
    AdState adState() const override { return state; }
    void SetAdState(AdState s) override { state = s; }
    AdState AdLoadState() const override { return loadState; }
    void SetAdLoadState(AdState s) override { loadState = s; }
    const std::string& AdPos() const override { return adPos; }

    void RequestAd(Ad::AdStateHandler handler) override;
    void Show(const std::string& adPos) override;
    void Hide() override;

    /// Free text made fit to be a word of an event name: longer than 20 characters it is cut to its
    /// first 19, and every ".", " ", ":", "<" and ">" becomes "_". Absent stays absent.
    static std::optional<std::string> EventString(const std::optional<std::string>& text);

    /// The request as the unit sends it: "npa" = "1" while non-personalised ads are asked for.
    eng::AdRequest GetAdRequest() const;
    /// The client object of the newest request; 0 before the first.
    eng::AdObjectId ClientObject() const { return object; }
    bool IsRequestAdComplete() const { return requestComplete; }

    /// Main thread: one client callback, moved here by the dispatcher. Callbacks of an object the
    /// unit has replaced are dropped.
    void OnClientEvent(const eng::AdEvent& event);

    static constexpr float kRequestTimeOutSeconds = 30.0f;

protected:
    /// The subclass's load through the client.
    virtual void RequestClientAd() = 0;
    /// Logs and raises the Create family; every subclass's load starts with it.
    void CreateAd();
    /// The client listener of this unit: posts each callback to the main thread.
    eng::AdListener Listener();
    /// Destroys the current client object, if any (only on the client that made it).
    void DestroyClientObject();
    eng::IAdClient* Client() const;

    void Family(const std::string& step, const std::optional<std::string>& last);

    // State setters; each ends with the handler.
    void SetLoading();
    void SetLoaded();
    void SetFailedToLoad();
    void SetTimedOut();
    void SetShown();
    void SetFailedShow();
    void SetPlain(AdState s);
    void SetHidden();
    void Report();

    std::string TypeWord() const { return ::Word(adType()); }

    int id;
    std::string adUnitId;
    bool isNpa;
    AdState state = AdState::None;
    AdState loadState = AdState::None;
    Ad::IAd* nextAd;
    std::string adPos = "None";
    Ad::AdStateHandler handler;
    bool requestComplete = false;
    eng::RoutineHandle requestTimeOut;
    uint64_t requestNumber = 0;

    eng::AdObjectId object = 0;
    eng::IAdClient* madeBy = nullptr;  // the client that made `object`

private:
    friend eng::Routine RequestTimeOutRoutine(std::weak_ptr<AdBase> unit, uint64_t request);
    void StartTimeOut();
};

namespace Ad {

class Banner : public AdBase {
public:
    Banner(int id, std::string adUnitId, bool isNpa, eng::AdSize size, eng::AdPosition position);
    ADType adType() const override { return ADType::Banner; }
    /// A banner never counts as loaded: every request makes a fresh view.
    bool IsLoaded() const override { return false; }
    void Show(const std::string& adPos) override;
    void Hide() override;

protected:
    void RequestClientAd() override;

private:
    eng::AdSize m_AdSize;
    eng::AdPosition m_AdPosition;
};

class Interstitial : public AdBase {
public:
    Interstitial(int id, std::string adUnitId, bool isNpa);
    ADType adType() const override { return ADType::Interstitial; }
    bool IsLoaded() const override;
    void Show(const std::string& adPos) override;

protected:
    void RequestClientAd() override;
};

class Reward : public AdBase {
public:
    Reward(int id, std::string adUnitId, bool isNpa);
    ADType adType() const override { return ADType::Reward; }
    bool IsLoaded() const override;
    void Show(const std::string& adPos) override;

protected:
    void RequestClientAd() override;
};

}  // namespace Ad
