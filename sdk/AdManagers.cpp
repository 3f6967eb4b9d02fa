/*
 * Keeps an ordered list of ad units for each ad type and decides which one to request, show or
 * hide. Units form a chain: a failure or time-out moves on to the next unit, and a closed ad
 * starts again at the first. Requested units report to AdStateHandler, which does the chain work
 * and then passes the state to the handler of the latest ShowAd. The interstitial and reward
 * managers add a loading overlay and a one-time action. Handlers can run before ShowAd returns, so
 * whatever they use is set up first.
 */
#include "sdk/AdManagers.h"

#include "engine/log/Log.h"
#include "engine/scene/Time.h"
#include "sdk/SDKConfig.h"
#include "sdk/SdkLoading.h"

namespace Ad {

namespace {
// Tests the bit whose number is the state's value. OnAdClosed is 11, and bit 11 (0x800) is set in
// 0x4b92, so the result is true; OnAdHided is 12, and bit 12 is clear, so it is false. Renumbering
// AdState would break both masks.
bool Is(AdState state, unsigned mask) { return (mask >> static_cast<unsigned>(state)) & 1u; }
// OnNoAdLoaded, OnAdFailedToLoad, OnAdFailedShow, OnAdOpening, OnAdDidRecordImpression, OnAdClosed,
// OnRemoveAds: the interstitial's continuation runs, the overlay goes.
constexpr unsigned kInterstitialDone = 0x4b92;
// OnAdFailedShow, OnAdOpening, OnAdDidRecordImpression, OnAdClosed, OnRemoveAds: the reward overlay goes.
constexpr unsigned kRewardOverlayDone = 0x4b80;

std::string IdText(IAd* ad) { return ad ? std::to_string(ad->Id()) : std::string("-1"); }
}  // namespace

AdManagerBase::AdManagerBase(bool isLoadedShow) : isLoadedShow(isLoadedShow) {}

Ad::AdStateHandler AdManagerBase::UnitHandler() {
    // The units belong to this manager and go with it.
    return [this](AdState state, IAd* ad) { AdStateHandler(state, ad); };
}

void AdManagerBase::Family(const std::string& step, const std::string& pos) {
    Analytics::Event({"AD", TypeWord(), step, pos}, {2});
}

// One unit that is loading or loaded is enough to refuse. With load states failed, loading and
// none, the answer is no, so only one pass along the chain runs at a time.
bool AdManagerBase::IsCanRequestAd() {
    bool can = true;
    for (const auto& ad : adList)
        if (ad->AdLoadState() == AdState::OnAdLoading || ad->AdLoadState() == AdState::OnAdLoaded)
            can = false;
    Analytics::Event({"AD", TypeWord(), ::Word(::AdState::CanRequestAd), ::Word(can)});
    eng::Log("AD: IsCanRequestAd: " + ::Word(can) +
             "\xEF\xBC\x8C"
             "ADType: " +
             TypeWord());
    return can;
}

bool AdManagerBase::IsLoaded() const {
    for (const auto& ad : adList)
        if (ad->AdLoadState() == AdState::OnAdLoaded) return true;
    return false;
}

// Links the previous last unit to the new one unless it already has a successor. The links are raw
// pointers and stay valid because adList owns the units. A null unit is ignored.
void AdManagerBase::AddAd(std::shared_ptr<AdBase> ad) {
    if (!ad) return;
    if (!adList.empty() && adList.back()->NextAd() == nullptr) adList.back()->SetNextAd(ad.get());
    adList.push_back(std::move(ad));
}

void AdManagerBase::AddAds(const std::vector<std::shared_ptr<AdBase>>& ads) {
    for (const auto& ad : ads) AddAd(ad);
}

std::vector<std::shared_ptr<AdBase>> AdManagerBase::CreateAds(
    const std::vector<std::optional<std::string>>& ids, eng::AdSize size, eng::AdPosition position,
    const NewAd2& factory) const {
    std::vector<std::shared_ptr<AdBase>> made;
    // Numbering continues from the units already in the list, and skipped ids use up no number.
    // For an empty list and the ids "a", absent, "c", the units are 0 and 1, and 0 links to 1.
    int number = static_cast<int>(adList.size());
    for (const auto& id : ids) {
        if (!id || id->empty()) continue;
        if (auto ad = factory(number, *id, size, position)) {
            made.push_back(std::move(ad));
            ++number;
        }
    }
    // Written as i + 1 < size because size - 1 would wrap around when nothing was made. The last
    // unit keeps a null link, which AddAd can fill later.
    for (size_t i = 0; i + 1 < made.size(); ++i) made[i]->SetNextAd(made[i + 1].get());
    return made;
}

// The guarded way in: nothing is requested once ads are removed, before requests are allowed, or
// while a unit is loading or ready.
void AdManagerBase::RequestAd() {
    if (isRemoveAds) {
        Analytics::Event(std::string("AD_") + TypeWord() + "_RequestAd_IsRemoveAds");
        return;
    }
    if (!requestsAllowed) {
        eng::Log("AD: RequestAd waits for the consent flow, ADType: " + TypeWord());
        return;
    }
    if (IsCanRequestAd()) RequestAd(FirstAd());
}

// Makes none of the checks above. The chain step and the reload after a close call it directly for
// a chosen unit; null only raises the event.
void AdManagerBase::RequestAd(IAd* ad) {
    eng::Log("AD: RequestAd, ADType: " + TypeWord());
    Family("Should_" + ::Word(::AdState::RequestAd), adPosText);
    if (ad) ad->RequestAd(UnitHandler());
}

void AdManagerBase::ShowAd(Ad::AdStateHandler handler, const std::string& adPos) {
    Family("Should_" + ::Word(::AdState::Show), adPos);
    if (isRemoveAds) {
        // The handler is called once and not stored, so the handler of an earlier ShowAd stays in
        // place.
        if (handler) handler(AdState::OnRemoveAds, nullptr);
        Analytics::Event("AD_" + TypeWord() + "_Show_IsRemoveAds");
        return;
    }
    eng::Log("AD: ShowAd, ADType: " + TypeWord());
    adPosText = adPos;
    m_AdStateHandler = std::move(handler);
    trigger = TriggerAdState::Show;
    IAd* found = nullptr;
    // The first loaded unit in list order wins, so earlier ids take priority.
    for (const auto& ad : adList)
        if (ad->AdLoadState() == AdState::OnAdLoaded) {
            found = ad.get();
            break;
        }
    if (found) {
        if (curShowedAd && curShowedAd != found) curShowedAd->Hide();
        found->Show(adPosText);
        curShowedAd = found;
        return;
    }
    curShowedAd = nullptr;
    eng::Log("AD: Cur Show Ad is Null And Request Ad, ADType: " + TypeWord());
    // Called through a copy, because the handler may call ShowAd and replace the stored one while
    // it runs. It hears that nothing is ready before the new request starts.
    if (Ad::AdStateHandler h = m_AdStateHandler) h(AdState::OnNoAdLoaded, nullptr);
    RequestAd();
}

void AdManagerBase::HideAd() {
    eng::Log("AD: HideAd, ADType: " + TypeWord());
    Family("Should_" + ::Word(::AdState::Hide), adPosText);
    // Also cancels a pending automatic show: a unit that loads after this is hidden instead of
    // shown.
    trigger = TriggerAdState::Hide;
    if (IAd* shown = curShowedAd) {
        // Cleared before Hide, whose report re-enters AdStateHandler and the caller's handler.
        curShowedAd = nullptr;
        shown->Hide();
    }
}

void AdManagerBase::SetNpa(bool isNpa) {
    for (const auto& ad : adList) ad->SetIsNpa(isNpa);
}

void AdManagerBase::AdStateHandler(AdState state, IAd* ad) {
    const std::string type = TypeWord();
    eng::Log("AD: Ad State Handler, Ad Id: " + IdText(ad) + ", adState:" + Word(state) + ", ADType: " + type);
    if (ad && (state == AdState::OnAdFailedToLoad || state == AdState::OnAdTimeOutLoad)) {
        // Hide reports OnAdHided through this same method, so the caller's handler sees that state
        // first and the failure only at the end. The state is a by-value parameter, so the nested
        // report does not change it.
        ad->Hide();
        curShowedAd = nullptr;
        if (IAd* next = ad->NextAd()) {
            eng::Log("AD: RequestAd Next Ad, Next Ad Id: " + std::to_string(next->Id()) +
                     ", ADType: " + type);
            // A successor that is ready or already loading is left alone. If units 0, 1 and 2 fail
            // in turn, each failure requests the next, and the chain stops at 2, whose link is
            // null.
            if (next->AdLoadState() != AdState::OnAdLoaded && next->AdLoadState() != AdState::OnAdLoading)
                RequestAd(next);
        } else {
            eng::Log("AD: + RequestAd Next Ad Is Null, Ad Id: " + std::to_string(ad->Id()) +
                     ", ADType: " + type);
        }
    } else if (ad && state == AdState::OnAdLoaded) {
        eng::Log("AD: AdLoaded and Show or Hide, Ad Id: " + std::to_string(ad->Id()) + ", ADType: " + type);
        if (isLoadedShow && trigger == TriggerAdState::Show) {
            curShowedAd = ad;
            ad->Show(adPosText);
        } else {
            // The load state remains OnAdLoaded, so a later ShowAd finds this unit without a new
            // request.
            ad->Hide();
        }
    } else if (ad && state == AdState::OnAdClosed) {
        eng::Log("AD: AdClosed and Request First Ad, Ad Id: " + std::to_string(ad->Id()) +
                 ", ADType: " + type);
        lastCloseAdTime = eng::Time::realtimeSinceStartup();
        RequestAd(FirstAd());
    }
    // Runs after the chain work, so states reported by a unit requested above reach the caller
    // before this one.
    if (Ad::AdStateHandler h = m_AdStateHandler) h(state, ad);
}

// ---- Banner --------------------------------------------------------------------------------------

BannerManager::BannerManager(bool isLoadedShow, eng::AdSize size, eng::AdPosition position, bool isNpa)
    : AdManagerBase(isLoadedShow) {
    // The order of the ids is the order in which the units are tried.
    AddAds(CreateAds({SDKConfig::BannerID1(), SDKConfig::BannerID2(), SDKConfig::BannerID3()}, size, position,
                     [isNpa](int id, const std::string& unit, eng::AdSize s, eng::AdPosition p) {
                         eng::Log("AD: Banner, AdId:" + std::to_string(id) + ", AdUnitId: " + unit);
                         return std::make_shared<Banner>(id, unit, isNpa, s, p);
                     }));
}

void BannerManager::ShowAd(Ad::AdStateHandler handler, const std::string& adPos) {
    // A banner asked for once shows itself from then on as soon as a unit has loaded.
    if (!isRemoveAds) isLoadedShow = true;
    AdManagerBase::ShowAd(std::move(handler), adPos);
}

// ---- Interstitial ----------------------------------------------------------------------------------

InterstitialManager::InterstitialManager(bool isLoadedShow, bool isNpa) : AdManagerBase(isLoadedShow) {
    AddAds(CreateAds(
        {SDKConfig::InterstitialAdID1(), SDKConfig::InterstitialAdID2(), SDKConfig::InterstitialAdID3()},
        eng::AdSize{}, eng::AdPosition::Top,
        [isNpa](int id, const std::string& unit, eng::AdSize, eng::AdPosition) {
            eng::Log("AD: Interstitial, AdId:" + std::to_string(id) + ", AdUnitId: " + unit);
            return std::make_shared<Interstitial>(id, unit, isNpa);
        }));
}

void InterstitialManager::ShowInterstitial(const std::string& adPos, std::function<void()> showNextAction) {
    Analytics::Event({"AD", "Interstitial", ::Word(::AdState::TriggerShow), adPos}, {2});
    const float now = eng::Time::realtimeSinceStartup();
    eng::Log("AD: RealtimeSinceStartup: " + std::to_string(now));
    // The cooldown runs from the last reported show, not from the close. Within it the caller's
    // action runs at once, with no overlay and no ad. Test mode skips the wait.
    if (!SDKConfig::IsTest && now - m_PreShowInterstitialTime < ShowInterstitialCDTime) {
        const int cd = static_cast<int>(ShowInterstitialCDTime);
        eng::Log("AD: ShowInterstitial at CD time " + std::to_string(cd));
        Analytics::Event(
            {"AD", "Interstitial", ::Word(::AdState::Show), "AtCDtime_" + std::to_string(cd), adPos}, {3});
        if (showNextAction) showNextAction();
        return;
    }
    // The action and the overlay must be in place before ShowAd, which may report OnRemoveAds or
    // OnNoAdLoaded immediately. Set later, the action would miss its call and the overlay would
    // stay up.
    m_ShowNextAction = std::move(showNextAction);
    SdkLoading::Show(std::nullopt);
    ShowAd([this](AdState s, IAd* a) { AdStateHandlerInterstitial(s, a); }, adPos);
}

void InterstitialManager::AdStateHandlerInterstitial(AdState state, IAd* /*ad*/) {
    if (Is(state, kInterstitialDone)) {
        SdkLoading::Hide();
        // Opening, impression and close can all arrive for one ad, but the action runs only for
        // the first. The member is cleared before the call, so an action that starts another
        // interstitial can store its own, and set to null explicitly because a moved-from
        // std::function has no specified content.
        if (std::function<void()> next = std::move(m_ShowNextAction)) {
            m_ShowNextAction = nullptr;
            next();
        }
    } else if (state == AdState::OnAdShow) {
        m_PreShowInterstitialTime = eng::Time::realtimeSinceStartup();
    }
}

// ---- Reward ----------------------------------------------------------------------------------------

RewardManager::RewardManager(bool isLoadedShow, bool isNpa) : AdManagerBase(isLoadedShow) {
    AddAds(CreateAds({SDKConfig::RewardedAdID1(), SDKConfig::RewardedAdID2(), SDKConfig::RewardedAdID3()},
                     eng::AdSize{}, eng::AdPosition::Top,
                     [isNpa](int id, const std::string& unit, eng::AdSize, eng::AdPosition) {
                         eng::Log("AD: Reward, AdId:" + std::to_string(id) + ", AdUnitId: " + unit);
                         return std::make_shared<Reward>(id, unit, isNpa);
                     }));
}

// If no unit is ready, the overlay stays up, since OnNoAdLoaded is not in the reward mask, and the
// video starts from AdStateHandlerReward once it has loaded.
void RewardManager::ShowReward(std::function<void()> rewardAction, const std::string& adPos,
                               const std::optional<std::string>& timeOutTips) {
    m_RewardAction = std::move(rewardAction);
    SdkLoading::Show(timeOutTips);
    ShowAd([this](AdState s, IAd* a) { AdStateHandlerReward(s, a); }, adPos);
}

void RewardManager::AdStateHandlerReward(AdState state, IAd* ad) {
    if (Is(state, kRewardOverlayDone)) {
        SdkLoading::Hide();
    } else if (state == AdState::OnAdLoaded) {
        // A missing overlay counts as timed out: nobody is waiting for the video any more.
        if (ad && !SdkLoading::TimedOut() && m_RewardAction) ad->Show("");
    } else if (state == AdState::OnAdReward) {
        // Taken out and cleared before the call: a repeated reward event pays nothing, and the
        // action may start another ShowReward.
        if (std::function<void()> reward = std::move(m_RewardAction)) {
            m_RewardAction = nullptr;
            reward();
        }
    }
}

}  // namespace Ad
