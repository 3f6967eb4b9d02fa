/*
 * Turns calls from screens and buttons into requests to SDKMgr and pays out the rewarded video's
 * coins. The interstitial entry points end in showInterstitial and the video ones in
 * ShowRewardVideo, which passes GrantReward on as the reward action. The static flags and counters
 * are shared by the whole process and steer the first-call and index helpers.
 */
#include "sdk/Ads.h"

#include "core/Loading.h"
#include "core/PlayerR.h"
#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"
#include "engine/scene/Random.h"
#include "player/PlayerRManager.h"
#include "screens/PlayUI.h"
#include "screens/ShowMessage.h"
#include "screens/StoreVesk.h"
#include "sdk/SDKConfig.h"
#include "sdk/SDKMgr.h"

ENG_DESCRIBE(Ads) {}

// Buttons find the method by the text ShowRewordAds, so that string must stay. It is bound to
// OnVideoButton because a static method has no pointer to member.
ENG_DESCRIBE(RewardVideoAds) {
    d.Field("androidGameId", &RewardVideoAds::androidGameId);
    d.Field("enableTestMode", &RewardVideoAds::enableTestMode);
    d.Field("zoneId", &RewardVideoAds::zoneId);
    d.Method("ShowRewordAds", &RewardVideoAds::OnVideoButton);
}

void Ads::Start() {
    ads = this;
    showBanner();
}

void Ads::showBanner() { SDKMgr::Instance()->ShowBanner(""); }
void Ads::displayBanner() { showBanner(); }
void Ads::hideBanner() { SDKMgr::Instance()->HideBanner(); }
void Ads::showInterstitial() {
    SDKMgr::Instance()->ShowInterstitial("", [] {});
}
void Ads::showFullScreenAd() { showInterstitial(); }

void Ads::showAllAds() {
    eng::Log("Ads: showAllAds");
    showInterstitial();
    ++showAdsCount;
}

void Ads::GrantReward() {
    // The coins first, stored at once: the toast and the readouts may be gone with their scene.
    if (PlayerR* player = PlayerRManager::player.get()) player->setCoins(player->coins() + kRewardCoins);
    // The text is fixed and does not follow kRewardCoins, so change both together.
    ShowMessage::showMsg("Get 5000 Coins!");
    // The scene with build index 0 refreshes the store, other scenes the play readout.
    if (eng::SceneManager::ActiveSceneBuildIndex() != 0) {
        if (PlayUI* hud = PlayUI::playUIScript.Get()) hud->updatePlayData();
    } else if (StoreVesk* store = StoreVesk::storeScript.Get()) {
        store->SendMessage("updateStoreVesk");
    }
}

// True says only that the request was handed over, not that a video was shown or coins were
// granted.
bool Ads::ShowRewardVideo() {
    eng::Log("Ads: ShowRewardVideo");
    SDKMgr::Instance()->ShowReward(&Ads::GrantReward, "", std::string("Network Error"));
    return true;
}

void Ads::HandleRewardBasedVideoClosed() { ShowRewardVideo(); }
void Ads::HandleInterstitialLoaded() { showInterstitial(); }

void Ads::HandleInterstitialLoaded2() {
    // Just the first call acts. It also raises showAdsCount, after which getShowAdsIndex no longer
    // gives its fixed 1.
    if (!bFirst) return;
    bFirst = false;
    ++showAdsCount;
    if (Loading* loading = Loading::loadScript.Get()) loading->HideLoadingDeleay();
    showInterstitial();
}

int Ads::getShowAdsIndex() {
    rV = showAdsCount == 0 ? 1 : eng::Random::Range(0, 2);
    return rV;
}

void Ads::ShowAllAdsByIndex(int index) {
    if (index != 0)
        showInterstitial();
    else
        showFullScreenAd();
}

// These start values repeat the initialisers in the class, so keep the two equal.
void Ads::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("ads", &ads);
    f.Field("bFirst", &bFirst, true);
    f.Field("HasPlayedGame", &HasPlayedGame, false);
    f.Field("LoadingAdsShowed", &LoadingAdsShowed, false);
    f.Field("showAdsCount", &showAdsCount, 0);
    f.Field("rV", &rV, -1);
}

void RewardVideoAds::Start() {
    rewardvideoads = this;
    eng::Log("RewardVideoAds: game id " + androidGameId + ", test mode " +
             (enableTestMode ? "enabled" : "disabled"));
}

void RewardVideoAds::ShowRewordAds() { Ads::ShowRewardVideo(); }

void RewardVideoAds::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("rewardvideoads", &rewardvideoads);
}
