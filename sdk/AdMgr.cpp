/*
 * Starts the advertising client and holds ad requests back until consent is settled. Init builds
 * the three managers with requests off; then either the client's answer or a 30 s wait leads to
 * LoadMobileAds, where a flag lets just the first of them go on. The terms of service, the consent
 * question and LoadAdsEx follow, and LoadAds turns requests on. Late answers carry the token of
 * the AdMgr they were meant for and are dropped when it no longer matches. The stored answers let
 * a later launch skip the consent question.
 */
#include "sdk/AdMgr.h"

#include <atomic>

#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"
#include "engine/services/Services.h"
#include "engine/store/KeyValueStore.h"
#include "sdk/MainThreadExecuter.h"
#include "sdk/SDKConfig.h"

ENG_DESCRIBE(AdMgr) {}

// The registered reference answers first, so the search by name runs only when none is live. An
// object of that name without the component counts as not found.
AdMgr* AdMgr::Instance() {
    if (AdMgr* live = instance.Get()) return live;
    eng::GameObject* object = eng::GameObject::Find("AdMgr");
    AdMgr* mgr = object ? object->GetComponent<AdMgr>() : nullptr;
    if (!mgr) {
        object = eng::GameObject::Create("AdMgr");
        eng::DontDestroyOnLoad(object);
        mgr = object->AddComponent<AdMgr>();
    }
    instance = mgr;
    return mgr;
}

// Init hands out tokens from 1 upwards, so once this is 0 no answer captured after an Init can
// match.
void AdMgr::OnDestroy() {
    // The managers and their units go now, with their client objects; late answers find no one.
    token = 0;
    m_BannerManager.reset();
    m_InterstitialManager.reset();
    m_RewardManager.reset();
}

// ---- Stored flags -------------------------------------------------------------------------------

int AdMgr::ReadFlag(int& cache, const char* key, int defaultValue) {
    // -1 means not read yet, as the stored flags are 0 or 1. After the first read the store is not
    // asked again, so a key changed past these methods goes unseen by this AdMgr.
    if (cache == -1) cache = eng::Store().GetInt(key, defaultValue);
    return cache;
}

void AdMgr::WriteFlag(int& cache, const char* key, bool value) {
    cache = value ? 1 : 0;
    eng::Store().SetInt(key, cache);
    // Saved at once: an answer the user gave must survive the app being killed right after.
    eng::Store().Save();
}

bool AdMgr::IsRemoveAds() { return ReadFlag(m_IsRemoveAds, RemoveAdsStr, 0) == 1; }
bool AdMgr::IsEU() { return ReadFlag(m_EU, EU, 0) == 1; }
void AdMgr::SetIsEU(bool value) { WriteFlag(m_EU, EU, value); }
bool AdMgr::IsSureEU() { return ReadFlag(m_SureEU, SureEU, 0) == 1; }
void AdMgr::SetIsSureEU(bool value) { WriteFlag(m_SureEU, SureEU, value); }
// The default is 1: until the user has answered, Init creates the managers with isNpa false.
// Nothing is requested on that assumption, since requests stay off until the consent flow ends.
bool AdMgr::IsEUAccpetPersonalizedAds() {
    return ReadFlag(m_EU_AccpetPersonalizedAds, EU_AcceptPersonalizedAds, 1) == 1;
}
void AdMgr::SetIsEUAccpetPersonalizedAds(bool value) {
    WriteFlag(m_EU_AccpetPersonalizedAds, EU_AcceptPersonalizedAds, value);
}

// Switches off banner and interstitial; the reward manager is left as it is. CreateAdManager reads
// the stored value at the next launch.
void AdMgr::SetRemoveAds() {
    m_IsRemoveAds = 1;
    eng::Store().SetInt(RemoveAdsStr, 1);
    eng::Store().Save();
    Analytics::Event("AD_IsRemoveAds");
    eng::Log("AD: IsRemoveAds:" + ::Word(IsRemoveAds()));
    if (m_BannerManager) m_BannerManager->SetIsRemoveAds(true);
    if (m_InterstitialManager) m_InterstitialManager->SetIsRemoveAds(true);
}

// ---- Start-up -----------------------------------------------------------------------------------

void AdMgr::Init(bool isBannerLoadedShow, eng::AdSize bannerSize, eng::AdPosition adPosition) {
    eng::Log("AD: Init");
    Analytics::Event({Word(EventType::InitSDK), Word(InitSDKEnum::InitADMgr)});
    m_IsBannerLoadedShow = isBannerLoadedShow;
    m_BannerSize = bannerSize;
    m_AdPosition = adPosition;
    // The banner manager is built from the size, position and show setting, so those are stored
    // first. The flag is negated because isNpa is the opposite of accepting personalised ads.
    CreateAdManager(!IsEUAccpetPersonalizedAds());
    // Taken before Initialize, because its callback captures the number. A second Init takes a new
    // one, so an answer to the first finds no match.
    token = nextToken++;
    if (eng::IAdClient* client = eng::Services::Ads()) {
        const uint64_t mine = token;
        // The client reports on its own thread; its executor brings the answer to the main thread.
        client->Initialize([client, mine](const eng::AdInitStatus&) {
            client->RunOnMainThread([mine] {
                AdMgr* mgr = Current();
                if (mgr && mgr->token == mine) mgr->OnInitializeComplete();
            });
        });
    } else {
        eng::LogWarning("AD: no advertising client installed; the ad layer waits for its time-out");
    }
    m_IsExecuteLoadMobileAds = false;
    // Runs beside the client's start-up and covers a client that never answers or is not
    // installed.
    ie_InitializeTimeOut = StartCoroutine(InitializeTimeOut());
}

// An answer that comes after the time-out is still logged as a success, but LoadMobileAds then
// returns early. If it comes at 35 s, the flow has already gone on at 30 s.
void AdMgr::OnInitializeComplete() {
    eng::Log("AD: Initialize Complete");
    Analytics::Event({Word(EventType::InitSDK), Word(InitSDKEnum::InitADMgr), Word(Result::Success)});
    LoadMobileAds();
}

eng::Routine AdMgr::InitializeTimeOut() {
    // Real time, so a paused or slowed game clock does not stretch the wait.
    co_await eng::WaitForSecondsRealtime(kInitializeTimeOutSeconds);
    eng::Log("AD: Initialize Time Out");
    Analytics::Event({Word(EventType::InitSDK), Word(InitSDKEnum::InitADMgr), Word(Result::TimeOut)});
    LoadMobileAds();
}

void AdMgr::CreateAdManager(bool isNpa) {
    eng::Log("AD: Create Ad Manager, isNpa: " + ::Word(isNpa));
    m_BannerManager =
        std::make_unique<Ad::BannerManager>(m_IsBannerLoadedShow, m_BannerSize, m_AdPosition, isNpa);
    m_InterstitialManager = std::make_unique<Ad::InterstitialManager>(false, isNpa);
    m_RewardManager = std::make_unique<Ad::RewardManager>(false, isNpa);
    // Nothing is requested before the terms and the consent question are settled.
    for (Ad::AdManagerBase* manager : {static_cast<Ad::AdManagerBase*>(m_BannerManager.get()),
                                       static_cast<Ad::AdManagerBase*>(m_InterstitialManager.get()),
                                       static_cast<Ad::AdManagerBase*>(m_RewardManager.get())})
        manager->SetRequestsAllowed(false);
    // New managers start with the switch off, so a stored remove-ads setting has to be handed to
    // them here.
    if (IsRemoveAds()) {
        m_BannerManager->SetIsRemoveAds(true);
        m_InterstitialManager->SetIsRemoveAds(true);
    }
    eng::Log("AD: IsRemoveAds:" + ::Word(IsRemoveAds()));
}

void AdMgr::LoadMobileAds() {
    if (ie_InitializeTimeOut.IsRunning()) StopCoroutine(ie_InitializeTimeOut);
    // Client answer and time-out both arrive here. The first sets the flag and the second stops,
    // so the terms dialog is opened at most once per Init.
    if (m_IsExecuteLoadMobileAds) return;
    m_IsExecuteLoadMobileAds = true;
    eng::IConsentDialog* consent = eng::Services::Consent();
    if (!consent) {
        eng::LogWarning("AD: no consent component installed; ads load without asking");
        RequestGDRPOrCreateAndLoads();
        return;
    }
    if (consent->IsTermsOfServiceAccepted()) {
        RequestGDRPOrCreateAndLoads();
        return;
    }
    // Captured by value: the dialog can close after this AdMgr is gone, and the token test then
    // drops the call without touching the old object.
    const uint64_t mine = token;
    consent->ShowTermsOfServiceDialog(SDKConfig::ServiceLink(), SDKConfig::Url_Privacy(), [mine] {
        // The component's thread: only a post to the dispatcher.
        MainThreadExecuter::Post([mine] {
            AdMgr* mgr = Current();
            if (mgr && mgr->token == mine) mgr->RequestGDRPOrCreateAndLoads();
        });
    });
}

void AdMgr::TermsOfServiceDialogClosed() {
    MainThreadExecuter::Instance()->executeInFrame([mine = token] {
        AdMgr* mgr = Current();
        if (mgr && mgr->token == mine) mgr->RequestGDRPOrCreateAndLoads();
    });
}

void AdMgr::RequestGDRPOrCreateAndLoads() {
    // SureEU means that the consent question is settled, whichever way it went and wherever the
    // user is. LoadAdsEx stores it, so the next launch goes straight to loading.
    if (IsSureEU())
        LoadAdsEx();
    else
        RequestGDRP();
}

void AdMgr::RequestGDRP() {
    eng::Log("AD: Request GDRP");
    eng::IConsentDialog* consent = eng::Services::Consent();
    // The stand-in answers "possibly in the EEA" when its own check fails (IsUserPossiblyInEea).
    const bool possiblyEea = consent ? consent->IsUserPossiblyInEea() : true;
    eng::Log("AD: Is user possibly located in the EEA: " + ::Word(possiblyEea));
    if (possiblyEea) {
        SetIsEU(true);
        StartCoroutine(ShowGDPRConsentDialogAndWait([mine = token](bool accepted) {
            AdMgr* mgr = Current();
            if (mgr && mgr->token == mine) mgr->GDRPAccpet(accepted);
        }));
    } else {
        LoadAdsEx();
    }
    // Sent as AD_LocateGDPR_True or AD_LocateGDPR_False. It records the location check, not the
    // user's answer, which GDRPAccpet reports separately.
    Analytics::Event({"AD", ::Word(::AdState::Locate) + "GDPR", ::Word(possiblyEea)});
}

// The callback is taken by value, so it lives in the routine's frame across the wait; a reference
// could dangle by the time the dialog closes.
eng::Routine AdMgr::ShowGDPRConsentDialogAndWait(std::function<void(bool)> gdprAction) {
    eng::IConsentDialog* consent = eng::Services::Consent();
    if (!consent) {
        eng::LogWarning("AD: no consent component installed; the consent dialog cannot open");
        co_return;
    }
    eng::ConsentDialogContent content;
    // The answer is read back under this same identifier after the dialog closes, so the section
    // and the GetConsentStatus call must share one constant.
    content.sections.push_back(
        {ADS_PERSONALIZATION_CONSENT, "Ads Personalization",
         "When enabled, you'll see ads that are more relevant to you. Otherwise, you will still receive ads, "
         "but they will no longer be tailored toward you.",
         true, true});
    content.links = {{"Ad network privacy policy", SDKConfig::AdNetworkPrivacy()},
                     {"Video ad network privacy policy", SDKConfig::VideoNetworkPrivacy()},
                     {"Privacy policy", SDKConfig::Url_Privacy()}};
    // Shared with the callback, which may still fire after the routine has been stopped. The
    // release store pairs with the acquire load, so whatever was written before the close is
    // visible once the wait sees true.
    auto closed = std::make_shared<std::atomic<bool>>(false);
    consent->ShowConsentDialog(content, [closed] { closed->store(true, std::memory_order_release); });
    auto dialogClosed = [closed] { return closed->load(std::memory_order_acquire); };
    co_await eng::WaitUntil(dialogClosed);
    // The component may have been replaced while the dialog was open.
    eng::IConsentDialog* now = eng::Services::Consent();
    // Anything but a clear Yes counts as a refusal: another status, or a component that has gone,
    // gives false.
    const bool yes = now && now->GetConsentStatus(ADS_PERSONALIZATION_CONSENT) == eng::ConsentStatus::Yes;
    if (gdprAction) gdprAction(yes);
}

// The answer is stored and passed to the managers before LoadAdsEx turns requests on, so the first
// requests already follow it. A refusal stores 0 and calls SetNpa(true).
void AdMgr::GDRPAccpet(bool accepted) {
    eng::Log("AD: GDRP Accpet Personalized Ads :" + ::Word(accepted));
    Analytics::Event({"AD", ::Word(::AdState::IsEUAccpetPAds), ::Word(accepted)});
    SetIsEUAccpetPersonalizedAds(accepted);
    SetNpa(!accepted);
    LoadAdsEx();
}

void AdMgr::LoadAdsEx() {
    if (m_IsLoadAds) return;
    m_IsLoadAds = true;
    // Also reached for users outside the EEA, so they are not checked again at the next launch.
    if (!IsSureEU()) SetIsSureEU(true);
    LoadAds();
}

void AdMgr::LoadAds() {
    eng::Log("AD: Load Ads");
    Analytics::Event("AD_LoadAds");
    // Permission comes before the requests, as RequestAd asks for nothing while it is off. The
    // pointers are tested because they are empty before Init and after OnDestroy.
    for (Ad::AdManagerBase* manager : {static_cast<Ad::AdManagerBase*>(m_BannerManager.get()),
                                       static_cast<Ad::AdManagerBase*>(m_InterstitialManager.get()),
                                       static_cast<Ad::AdManagerBase*>(m_RewardManager.get())})
        if (manager) manager->SetRequestsAllowed(true);
    if (m_BannerManager) m_BannerManager->RequestAd();
    if (m_InterstitialManager) m_InterstitialManager->RequestAd();
    if (m_RewardManager) m_RewardManager->RequestAd();
}

void AdMgr::SetNpa(bool isNpa) {
    eng::Log("AD: Set Npa: " + ::Word(isNpa));
    if (m_BannerManager) m_BannerManager->SetNpa(isNpa);
    if (m_InterstitialManager) m_InterstitialManager->SetNpa(isNpa);
    if (m_RewardManager) m_RewardManager->SetNpa(isNpa);
}

void AdMgr::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("instance", &instance);
    f.Field("nextToken", &nextToken, uint64_t{1});
}
