#pragma once
// The SDK's analytics events: bare names built from the words of the SDK's enumerations joined by
// "_", held back until the cloud services' start-up check has ended, then handed to the analytics
// client on the main thread. One call may send a family of names (a short name and longer ones).

#include <optional>
#include <string>
#include <vector>

#include "engine/services/analytics/IAnalyticsClient.h"

namespace eng {
class ClassFieldsBuilder;
}

// The value name of each enumeration is the word that goes into event names.
enum class EventType {
    InitSDK = 0,
    AD = 1,
    Cloud = 3,
    SelfAds = 4,
    FireMgr = 5,
    HttpDownload = 6,
    Other = 7
};
enum class InitSDKEnum {
    All = 0,
    InitAppConfig = 1,
    InitSelfAds = 2,
    InitCloud = 3,
    InitADMgr = 5,
    InitSDKFirst = 6,
    InitVideoAds = 7
};
enum class CloudEnum { FetchData = 0, GetValue = 1, FetchComplete = 2 };
enum class SelfAdsEnum {
    ShowSelfAd = 0,
    ShowMoreSelfAd = 1,
    UpdateRemoteSelfAdsXMLData = 2,
    GetSelfAdsXMLDataVersion = 3,
    ParsingXMLData = 4,
    DownloadRemoteData = 5
};
enum class FireMgrEnum { ReadFile = 0, SaveFile = 1 };
enum class HttpDownloadEnum { Success = 0, Failed = 1 };
enum class OtherEnum { Download = 0, ShareOther = 1, Rate = 2 };
enum class Result { Success = 0, Failed = 1, TimeOut = 2, ConfigFileIsNull = 3 };
namespace Ad {
enum class ADType { Banner = 0, Interstitial = 1, Reward = 2 };
}
/// An ad's step; not the ad unit's own state.
enum class AdState {
    Create = 0,
    RequestAd = 1,
    TriggerShow = 2,
    Show = 3,
    Hide = 4,
    RequestAdTimeOut = 5,
    CanRequestAd = 6,
    LoadAds = 7,
    Locate = 8,
    IsEUAccpetPAds = 9
};
enum class OnAdState {
    OnAdLoaded = 0,
    OnAdFailedToLoad = 1,
    OnAdOpening = 2,
    OnAdClosed = 3,
    OnPaidEvent = 4,
    OnAdFailedToShow = 5,
    OnAdDidRecordImpression = 6,
    OnUserEarnedReward = 7,
    OnAdClick = 8
};

/// The word of a value; a value outside the enumeration becomes its decimal text.
std::string Word(EventType v);
std::string Word(InitSDKEnum v);
std::string Word(CloudEnum v);
std::string Word(SelfAdsEnum v);
std::string Word(FireMgrEnum v);
std::string Word(HttpDownloadEnum v);
std::string Word(OtherEnum v);
std::string Word(Result v);
std::string Word(Ad::ADType v);
std::string Word(AdState v);
std::string Word(OnAdState v);
/// "True" / "False".
std::string Word(bool v);
std::string Word(int v);

/// A name or a part of one; absent stands for a missing text (skipped by the send).
using EventName = std::optional<std::string>;

class Analytics {
public:
    /// Builds the name from `parts` joined by "_" (an absent part adds nothing but keeps its place and
    /// its "_"), sends each prefix that ends at an index in `startIn`, then the whole name unless the
    /// last index is in `startIn`. No parts send one absent name.
    static void Event(const std::vector<EventName>& parts, const std::vector<int>& startIn = {});
    /// Main thread only. Before the cloud services' check has ended the name is queued whatever the
    /// switch says; after it, while the switch is off the name is dropped (the queue stays), else the
    /// queue goes out in raising order, followed by the name.
    static void Event(EventName name);

    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    /// Names waiting for the cloud services, in raising order.
    inline static std::vector<EventName> EventList;
    inline static bool IsEnableAnalytics = true;
};

/// The thin wrapper over the services' analytics client: every send is posted to the main thread's
/// frame queue, so a name raised in one frame reaches the client in the next one.
class CloudAnalytics {
public:
    /// Skips an absent name; every "." becomes "_".
    static void Event(EventName name);
    /// With one parameter or a list; the name is sent as given.
    static void Event(const std::string& name, const std::string& parameterName, double value);
    static void Event(const std::string& name, const std::string& parameterName, int value);
    static void Event(const std::string& name, const std::string& parameterName, const std::string& value);
    static void Event(const std::string& name, const std::vector<eng::AnalyticsParameter>& parameters);

    /// Collection on, session time-out 30 minutes.
    void InitializeAnalytics();
};
