#pragma once
// One manager per ad type owns that type's units as a waterfall: requests go down the chain on each
// failure or time-out, showing picks the first unit that has loaded. The interstitial manager adds
// the loading overlay, a "show next" continuation and a 10 s cool-down; the reward manager adds the
// overlay and the reward action, granted only on the client's earned-reward callback.

#include <cfloat>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/AdBase.h"

namespace Ad {

/// What the caller last asked for.
enum class TriggerAdState { None = 0, Show = 1, Hide = 2 };

class AdManagerBase {
public:
    using NewAd2 = std::function<std::shared_ptr<AdBase>(int id, const std::string& adUnitId,
                                                         eng::AdSize size, eng::AdPosition position)>;

    explicit AdManagerBase(bool isLoadedShow);
    virtual ~AdManagerBase() = default;

    virtual ADType adType() const = 0;

    const std::vector<std::shared_ptr<AdBase>>& AdList() const { return adList; }
    IAd* CurShowedAd() const { return curShowedAd; }
    /// True unless some unit is loading or loaded. Each read raises its event.
    bool IsCanRequestAd();
    TriggerAdState triggerAdState() const { return trigger; }
    bool IsLoadedShow() const { return isLoadedShow; }
    const std::string& ADPos() const { return adPosText; }
    /// Some unit has loaded.
    bool IsLoaded() const;
    float LastCloseAdTime() const { return lastCloseAdTime; }
    bool IsRemoveAds() const { return isRemoveAds; }
    void SetIsRemoveAds(bool removed) { isRemoveAds = removed; }
    /// While off, nothing is requested (the ad layer's consent flow has not ended); shows asked for
    /// meanwhile are kept and served once ads load.
    void SetRequestsAllowed(bool allowed) { requestsAllowed = allowed; }
    IAd* FirstAd() const { return adList.empty() ? nullptr : adList.front().get(); }

    virtual void AddAd(std::shared_ptr<AdBase> ad);
    void AddAds(const std::vector<std::shared_ptr<AdBase>>& ads);
    /// Requests the first unit when nothing is loading or loaded (and the type is not removed).
    virtual void RequestAd();
    /// Requests one given unit (no test of IsCanRequestAd or IsRemoveAds).
    void RequestAd(IAd* ad);
    virtual void ShowAd(AdStateHandler handler, const std::string& adPos);
    virtual void HideAd();
    void SetNpa(bool isNpa);
    /// The handler every unit reports to.
    void AdStateHandler(AdState state, IAd* ad);

protected:
    /// One unit per id that is present and not empty, numbered from the list's count, chained in order.
    std::vector<std::shared_ptr<AdBase>> CreateAds(const std::vector<std::optional<std::string>>& ids,
                                                   eng::AdSize size, eng::AdPosition position,
                                                   const NewAd2& factory) const;
    void Family(const std::string& step, const std::string& pos);
    std::string TypeWord() const { return ::Word(adType()); }
    Ad::AdStateHandler UnitHandler();

    std::vector<std::shared_ptr<AdBase>> adList;
    IAd* curShowedAd = nullptr;
    bool isLoadedShow;
    Ad::AdStateHandler m_AdStateHandler;
    TriggerAdState trigger = TriggerAdState::Show;
    std::string adPosText = "None";
    float lastCloseAdTime = -FLT_MAX;
    bool isRemoveAds = false;
    bool requestsAllowed = true;
};

class BannerManager : public AdManagerBase {
public:
    BannerManager(bool isLoadedShow, eng::AdSize size, eng::AdPosition position, bool isNpa);
    ADType adType() const override { return ADType::Banner; }
    void ShowAd(Ad::AdStateHandler handler, const std::string& adPos) override;
};

class InterstitialManager : public AdManagerBase {
public:
    InterstitialManager(bool isLoadedShow, bool isNpa);
    ADType adType() const override { return ADType::Interstitial; }
    void ShowInterstitial(const std::string& adPos, std::function<void()> showNextAction);
    void AdStateHandlerInterstitial(AdState state, IAd* ad);

    float ShowInterstitialCDTime = 10.0f;
    float m_PreShowInterstitialTime = -FLT_MAX;

private:
    std::function<void()> m_ShowNextAction;
};

class RewardManager : public AdManagerBase {
public:
    RewardManager(bool isLoadedShow, bool isNpa);
    ADType adType() const override { return ADType::Reward; }
    void ShowReward(std::function<void()> rewardAction, const std::string& adPos,
                    const std::optional<std::string>& timeOutTips);
    void AdStateHandlerReward(AdState state, IAd* ad);
    bool HasPendingReward() const { return static_cast<bool>(m_RewardAction); }

private:
    std::function<void()> m_RewardAction;
};

}  // namespace Ad
