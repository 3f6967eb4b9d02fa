/*
 * Runs one ad slot through request, load, show and hide. RequestAd stores the handler, reports
 * loading, has the subclass create a client object and starts a timer. Client events come back
 * through Listener to OnClientEvent, which picks a state setter, and the setter ends in Report.
 * Two states are kept: the latest step, and the load state by which the managers choose a unit.
 * Handlers run inside the setters, so a unit can be shown before SetLoaded returns. A shared_ptr
 * must own each unit, because the timer and the listener hold weak references to it.
 */
#include "sdk/AdBase.h"

#include <array>

#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "sdk/AdMgr.h"
#include "sdk/MainThreadExecuter.h"

namespace Ad {

// The table is indexed by the enum's numeric value, so its order must follow AdState: OnAdClosed
// is 11 and picks the twelfth entry. A value outside the table comes back as its number, so 20
// gives "20".
std::string Word(AdState state) {
    static constexpr std::array<const char*, 15> kWords = {"None",
                                                           "OnNoAdLoaded",
                                                           "OnAdLoading",
                                                           "OnAdLoaded",
                                                           "OnAdFailedToLoad",
                                                           "OnAdTimeOutLoad",
                                                           "OnAdShow",
                                                           "OnAdFailedShow",
                                                           "OnAdOpening",
                                                           "OnAdDidRecordImpression",
                                                           "OnPaidEvent",
                                                           "OnAdClosed",
                                                           "OnAdHided",
                                                           "OnAdReward",
                                                           "OnRemoveAds"};
    const int index = static_cast<int>(state);
    return index >= 0 && index < static_cast<int>(kWords.size()) ? kWords[index] : std::to_string(index);
}

}  // namespace Ad

AdBase::AdBase(int id, std::string adUnitId, bool isNpa, Ad::IAd* nextAd)
    : id(id), adUnitId(std::move(adUnitId)), isNpa(isNpa), nextAd(nextAd) {}

AdBase::~AdBase() { DestroyClientObject(); }

eng::IAdClient* AdBase::Client() const { return eng::Services::Ads(); }

void AdBase::DestroyClientObject() {
    // A client installed since knows nothing of the object (and the old one is gone with it).
    if (object != 0 && madeBy != nullptr && madeBy == eng::Services::Ads()) madeBy->Destroy(object);
    // With the id cleared, events still queued for the old object no longer match in OnClientEvent
    // and are dropped.
    object = 0;
    madeBy = nullptr;
}

void AdBase::Family(const std::string& step, const std::optional<std::string>& last) {
    Analytics::Event({"AD", TypeWord(), step, "Id_" + std::to_string(id), last}, {2, 3});
}

void AdBase::Report() {
    // A copy: the handler may replace itself (a manager's ShowAd) while it runs.
    if (Ad::AdStateHandler h = handler) h(state, this);
}

// Sets both states. While the load state is OnAdLoading, the manager's IsCanRequestAd refuses to
// start another request.
void AdBase::SetLoading() {
    state = loadState = AdState::OnAdLoading;
    Report();
}
void AdBase::SetLoaded() {
    state = loadState = AdState::OnAdLoaded;
    // Set before Report, so the time-out routine finds the request finished whatever the handler
    // does.
    requestComplete = true;
    Report();
}
void AdBase::SetFailedToLoad() {
    state = loadState = AdState::OnAdFailedToLoad;
    requestComplete = true;
    Report();
}
// Only the latest state changes. The client object is kept, so a load that arrives after the
// time-out is still accepted and goes through SetLoaded.
void AdBase::SetTimedOut() {
    state = AdState::OnAdTimeOutLoad;
    requestComplete = true;
    Report();
}
void AdBase::SetShown() {
    state = AdState::OnAdShow;
    // An interstitial or rewarded ad is used up by showing, so it stops counting as loaded and a
    // new request becomes possible. A banner keeps OnAdLoaded and can be found by ShowAd again
    // after being hidden.
    if (adType() != Ad::ADType::Banner) loadState = AdState::OnAdShow;
    Report();
}
void AdBase::SetFailedShow() {
    state = AdState::OnAdFailedShow;
    // Recorded as a failed load, so ShowAd does not pick this unit again and it does not block the
    // next request.
    loadState = AdState::OnAdFailedToLoad;
    Report();
}
// For steps that say nothing about loading: the load state stays as it was.
void AdBase::SetPlain(AdState s) {
    state = s;
    Report();
}
void AdBase::SetHidden() {
    state = AdState::OnAdHided;
    Report();
}

void AdBase::CreateAd() {
    eng::Log("AD: " + TypeWord() + " CreateAd, Id:" + std::to_string(id));
    Family(::Word(::AdState::Create), adPos);
}

// The handler is replaced before any setter runs, so the new one receives every report of this
// request, including those made before this call returns.
void AdBase::RequestAd(Ad::AdStateHandler h) {
    eng::Log("AD_" + TypeWord() + " RequestAd, Id:" + std::to_string(id));
    Family(::Word(::AdState::RequestAd), adPos);
    handler = std::move(h);
    requestComplete = false;
    // An ad that is still ready is reported at once. No client object is created and no timer
    // starts; SetLoaded marks the request complete, which also disarms a timer left from before.
    if (IsLoaded()) {
        SetLoaded();
        return;
    }
    SetLoading();
    RequestClientAd();
    StartTimeOut();
}

// Waits in real time, so a paused or slowed game clock does not stretch the limit. The weak
// pointer lets the unit be destroyed during the wait. After it, the routine ends quietly if the
// unit is gone, a newer request has taken over or this one has been answered.
eng::Routine RequestTimeOutRoutine(std::weak_ptr<AdBase> unit, uint64_t request) {
    co_await eng::WaitForSecondsRealtime(AdBase::kRequestTimeOutSeconds);
    std::shared_ptr<AdBase> ad = unit.lock();
    if (!ad || ad->requestNumber != request || ad->requestComplete) co_return;
    eng::Log("AD: Request Time Out, ADType: " + ad->TypeWord());
    ad->Family(::Word(::AdState::RequestAdTimeOut), ad->adPos);
    ad->SetTimedOut();
}

void AdBase::StartTimeOut() {
    AdMgr* host = AdMgr::Current();
    if (host && requestTimeOut.IsRunning()) host->StopCoroutine(requestTimeOut);
    // Counted even when there is no host. A routine started for request 4 sees 5 here and gives
    // up, so an old timer cannot end a newer request.
    ++requestNumber;
    if (!host) {
        eng::LogWarning("AD: no AdMgr to time the request out on, ADType: " + TypeWord());
        return;
    }
    requestTimeOut = host->StartCoroutine(RequestTimeOutRoutine(weak_from_this(), requestNumber));
}

// Reports OnAdShow before the client is asked to show anything: the subclasses call this first and
// then the client. The position is stored first because the events that follow carry it.
void AdBase::Show(const std::string& pos) {
    eng::Log("AD: " + TypeWord() + " Show, Id:" + std::to_string(id));
    adPos = pos;
    Family(::Word(::AdState::Show), adPos);
    SetShown();
}

// Changes the latest state only, so a loaded ad that is hidden still counts as loaded.
// Interstitial and Reward do not override this, so for them hiding never reaches the client.
void AdBase::Hide() {
    eng::Log("AD: " + TypeWord() + " Hide, Id:" + std::to_string(id));
    Family(::Word(::AdState::Hide), adPos);
    SetHidden();
}

eng::AdRequest AdBase::GetAdRequest() const {
    eng::AdRequest request;
    if (isNpa) {
        eng::Log("Ad Request Npa True");
        request.extras["npa"] = "1";
    } else {
        eng::Log("Ad Request Npa false");
    }
    return request;
}

eng::AdListener AdBase::Listener() {
    // Runs on the client's thread: it only posts. The unit may be gone by the time the action runs.
    std::weak_ptr<AdBase> unit = weak_from_this();
    return [unit](const eng::AdEvent& event) {
        MainThreadExecuter::Post([unit, event] {
            if (std::shared_ptr<AdBase> ad = unit.lock()) ad->OnClientEvent(event);
        });
    };
}

void AdBase::OnClientEvent(const eng::AdEvent& event) {
    const std::string n = std::to_string(id);
    const std::string type = TypeWord();
    // Both ids are compared on the main thread, after the queue, so an event posted before a new
    // request replaced the object is caught too.
    if (event.ad != object) {
        eng::Log("AD: " + type + " ignores " + eng::AdEventKindName(event.kind) +
                 " of a replaced ad object, Id:" + n);
        return;
    }
    const bool banner = adType() == Ad::ADType::Banner;
    const bool reward = adType() == Ad::ADType::Reward;
    const std::string error = event.error.ToString();
    switch (event.kind) {
        case eng::AdEventKind::Loaded:
            // Must come before SetLoaded. The handler may show the banner from inside SetLoaded,
            // and hiding afterwards would undo that.
            if (banner && Client()) Client()->Hide(object);
            eng::Log("AD: " + type + " AdLoaded, Id:" + n);
            Family(::Word(OnAdState::OnAdLoaded), adPos);
            SetLoaded();
            break;
        case eng::AdEventKind::FailedToLoad:
            eng::Log("AD: " + type + " AdFailedToLoad with message: " + error + (banner ? "Id:" : " Id:") +
                     n);
            Analytics::Event({"AD", type, ::Word(OnAdState::OnAdFailedToLoad), "Id_" + n,
                              std::to_string(event.error.code), EventString(event.error.message)},
                             {2, 3, 4});
            SetFailedToLoad();
            break;
        case eng::AdEventKind::Opening:
            eng::Log(reward ? "AD: Reward AdOpening with message: Id:" + n
                            : "AD: " + type + (banner ? " AdOpened, Id:" : " AdOpening, Id:") + n);
            Family(::Word(OnAdState::OnAdOpening), adPos);
            SetPlain(AdState::OnAdOpening);
            break;
        case eng::AdEventKind::Closed:
            eng::Log("AD: " + type + " AdClosed, Id:" + n);
            Family(::Word(OnAdState::OnAdClosed), adPos);
            // The report makes the manager request its first unit again, so this unit may already
            // be loading when the call returns.
            SetPlain(AdState::OnAdClosed);
            break;
        case eng::AdEventKind::Paid:
            eng::Log("AD: " + type + " PaidEvent, Id:" + n);
            Family(::Word(OnAdState::OnPaidEvent), adPos);
            SetPlain(AdState::OnPaidEvent);
            break;
        case eng::AdEventKind::FailedToShow:
            if (banner) break;
            eng::Log(reward ? "AD: Reward AdFailedToShow with message: " + error + "Id:" + n
                            : "AD: Interstitial FailedToShow, Id:" + n + ", Error: " + error);
            Analytics::Event({"AD", type, ::Word(OnAdState::OnAdFailedToShow), "Id_" + n,
                              std::to_string(event.error.code)},
                             {2, 3});
            SetFailedShow();
            break;
        case eng::AdEventKind::Impression:
            if (banner) break;
            eng::Log("AD: " + type + " AdDidRecordImpression, Id:" + n);
            Family(::Word(OnAdState::OnAdDidRecordImpression), adPos);
            SetPlain(AdState::OnAdDidRecordImpression);
            break;
        case eng::AdEventKind::EarnedReward:
            // Only a rewarded unit may report OnAdReward, the state that pays out the pending
            // reward.
            if (!reward) break;
            Family(::Word(OnAdState::OnUserEarnedReward), adPos);
            eng::Log("AD: Reward UserEarnedReward, Id:" + n);
            SetPlain(AdState::OnAdReward);
            break;
        case eng::AdEventKind::Clicked:
            break;  // the units do not listen to clicks
    }
}

namespace Ad {

Banner::Banner(int id, std::string adUnitId, bool isNpa, eng::AdSize size, eng::AdPosition position)
    : AdBase(id, std::move(adUnitId), isNpa, nullptr), m_AdSize(size), m_AdPosition(position) {}

void Banner::RequestClientAd() {
    CreateAd();
    DestroyClientObject();  // every request makes a fresh view
    eng::IAdClient* client = Client();
    if (!client) {
        eng::LogWarning("AD: no advertising client; the banner request waits for its time-out");
        return;
    }
    // The id and its client are stored before LoadAd, so events raised by the load match the
    // object. If there was no client, the object stays 0 and the state stays loading until the
    // timer fires.
    object = client->CreateBanner(adUnitId, m_AdSize, m_AdPosition, Listener());
    madeBy = client;
    client->LoadAd(object, GetAdRequest());
}

void Banner::Show(const std::string& pos) {
    AdBase::Show(pos);
    if (eng::IAdClient* client = Client(); client && object) {
        // The view is hidden and shown again even if it is already visible.
        client->Hide(object);
        client->Show(object);
    }
}

void Banner::Hide() {
    AdBase::Hide();
    if (eng::IAdClient* client = Client(); client && object) client->Hide(object);
}

Interstitial::Interstitial(int id, std::string adUnitId, bool isNpa)
    : AdBase(id, std::move(adUnitId), isNpa, nullptr) {}

bool Interstitial::IsLoaded() const {
    eng::IAdClient* client = Client();
    // An object id means something only to the client that made it. After a client change the old
    // ad counts as not loaded, and the next request creates a new one.
    return client && object && madeBy == client && client->IsLoaded(object);
}

void Interstitial::RequestClientAd() {
    CreateAd();
    DestroyClientObject();
    eng::IAdClient* client = Client();
    if (!client) {
        eng::LogWarning("AD: no advertising client; the interstitial request waits for its time-out");
        return;
    }
    object = client->CreateInterstitial(adUnitId, Listener());
    madeBy = client;
    client->LoadAd(object, GetAdRequest());
}

void Interstitial::Show(const std::string& pos) {
    AdBase::Show(pos);
    // By now the base has reported OnAdShow, so the handler has run before the ad appears.
    if (eng::IAdClient* client = Client(); client && object) client->Show(object);
}

Reward::Reward(int id, std::string adUnitId, bool isNpa) : AdBase(id, std::move(adUnitId), isNpa, nullptr) {}

bool Reward::IsLoaded() const {
    eng::IAdClient* client = Client();
    return client && object && madeBy == client && client->IsLoaded(object);
}

void Reward::RequestClientAd() {
    CreateAd();
    // The replaced rewarded ad is destroyed too, so its callbacks cannot outlive it.
    DestroyClientObject();
    eng::IAdClient* client = Client();
    if (!client) {
        eng::LogWarning("AD: no advertising client; the rewarded request waits for its time-out");
        return;
    }
    object = client->CreateRewarded(adUnitId, Listener());
    madeBy = client;
    client->LoadAd(object, GetAdRequest());
}

void Reward::Show(const std::string& pos) {
    AdBase::Show(pos);
    if (eng::IAdClient* client = Client(); client && object) client->Show(object);
}

}  // namespace Ad
