/*
 * Builds analytics event names and sends them to the installed client. Word turns enumeration
 * values into text, and Analytics::Event joins such parts with underscores. Until CloudServicesMgr
 * reports that it is initialised, names wait in EventList; the next event after that sends them
 * ahead of itself, provided analytics is enabled. CloudAnalytics::Event hands each send to
 * MainThreadExecuter, and EventString prepares free text for use inside a name.
 */
#include "sdk/Analytics.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"
#include "engine/services/Services.h"
#include "sdk/AdBase.h"
#include "sdk/CloudServicesMgr.h"
#include "sdk/MainThreadExecuter.h"

namespace {

// Enumerations with gaps keep an empty word there, so a value outside them falls back to its number.
template <class E, size_t N>
std::string WordOf(E value, const std::array<std::string_view, N>& words) {
    const auto index = static_cast<int>(value);
    // The sign is tested before the cast, since a negative value would turn into a huge unsigned
    // one. For EventType, 3 gives Cloud, while the gap at 2 gives the text 2 and a value of 9
    // gives 9.
    if (index >= 0 && static_cast<size_t>(index) < N && !words[index].empty())
        return std::string(words[index]);
    return std::to_string(index);
}

void PostSend(std::function<void(eng::IAnalyticsClient&)> send) {
    MainThreadExecuter* executer = MainThreadExecuter::Instance();
    // The client is fetched when the action runs, not when it is queued, so one installed in
    // between is used. The callable is moved in because the caller may have returned by then.
    executer->executeInFrame([send = std::move(send)] {
        eng::IAnalyticsClient* client = eng::Services::Analytics();
        if (client == nullptr) {
            eng::LogWarning("analytics: no analytics client installed; the event is lost");
            return;
        }
        send(*client);
    });
}

std::string LogPrefix() {
    eng::IAnalyticsClient* client = eng::Services::Analytics();
    return "analytics [" + std::string(client ? client->Name() : "none") + "] event: ";
}

}  // namespace

// A word's position is its enumerator's number, so a new word must go at its own index; inserting
// one in the middle shifts the names of those after it.
std::string Word(EventType v) {
    return WordOf(v, std::array<std::string_view, 8>{"InitSDK", "AD", "", "Cloud", "SelfAds", "FireMgr",
                                                     "HttpDownload", "Other"});
}
std::string Word(InitSDKEnum v) {
    return WordOf(v, std::array<std::string_view, 8>{"All", "InitAppConfig", "InitSelfAds", "InitCloud", "",
                                                     "InitADMgr", "InitSDKFirst", "InitVideoAds"});
}
std::string Word(CloudEnum v) {
    return WordOf(v, std::array<std::string_view, 3>{"FetchData", "GetValue", "FetchComplete"});
}
std::string Word(SelfAdsEnum v) {
    return WordOf(v, std::array<std::string_view, 6>{"ShowSelfAd", "ShowMoreSelfAd",
                                                     "UpdateRemoteSelfAdsXMLData", "GetSelfAdsXMLDataVersion",
                                                     "ParsingXMLData", "DownloadRemoteData"});
}
std::string Word(FireMgrEnum v) { return WordOf(v, std::array<std::string_view, 2>{"ReadFile", "SaveFile"}); }
std::string Word(HttpDownloadEnum v) {
    return WordOf(v, std::array<std::string_view, 2>{"Success", "Failed"});
}
std::string Word(OtherEnum v) {
    return WordOf(v, std::array<std::string_view, 3>{"Download", "ShareOther", "Rate"});
}
std::string Word(Result v) {
    return WordOf(v, std::array<std::string_view, 4>{"Success", "Failed", "TimeOut", "ConfigFileIsNull"});
}
std::string Word(Ad::ADType v) {
    return WordOf(v, std::array<std::string_view, 3>{"Banner", "Interstitial", "Reward"});
}
std::string Word(AdState v) {
    return WordOf(v, std::array<std::string_view, 10>{"Create", "RequestAd", "TriggerShow", "Show", "Hide",
                                                      "RequestAdTimeOut", "CanRequestAd", "LoadAds", "Locate",
                                                      "IsEUAccpetPAds"});
}
std::string Word(OnAdState v) {
    return WordOf(v, std::array<std::string_view, 9>{
                         "OnAdLoaded", "OnAdFailedToLoad", "OnAdOpening", "OnAdClosed", "OnPaidEvent",
                         "OnAdFailedToShow", "OnAdDidRecordImpression", "OnUserEarnedReward", "OnAdClick"});
}
// These words become part of event names such as AD_LocateGDPR_False, so changing their case would
// change the names sent.
std::string Word(bool v) { return v ? "True" : "False"; }
std::string Word(int v) { return std::to_string(v); }

// Sends the full name and, for each valid index in startIn, the prefix that ends there. With parts
// AD, Show, Main and startIn holding 0, it sends AD and then AD_Show_Main.
void Analytics::Event(const std::vector<EventName>& parts, const std::vector<int>& startIn) {
    auto listed = [&](int index) {
        return std::find(startIn.begin(), startIn.end(), index) != startIn.end();
    };
    EventName name;
    for (int i = 0; i < static_cast<int>(parts.size()); ++i) {
        if (name)
            *name += "_";
        else
            name.emplace();
        // A null part adds no text but keeps its underscore: AD, null, Show gives AD__Show.
        if (parts[i]) *name += *parts[i];
        if (listed(i)) Event(name);
    }
    // A full name already sent by the loop is not sent twice. With no parts the name stays null,
    // and CloudAnalytics drops it later.
    if (!listed(static_cast<int>(parts.size()) - 1)) Event(name);
}

void Analytics::Event(EventName name) {
    // Names are queued even when IsEnableAnalytics is false. That switch is tested only once the
    // cloud is ready; if it is off, the new event is dropped and the queue stays as it is.
    if (!CloudServicesMgr::Instance().CloudInitialized) {
        EventList.push_back(std::move(name));
        return;
    }
    if (!IsEnableAnalytics) return;
    // Taken out first so the queue is empty whatever a send does.
    std::vector<EventName> backlog;
    backlog.swap(EventList);
    // Older names go first, so events are sent in the order they were raised.
    for (auto& queued : backlog) CloudAnalytics::Event(std::move(queued));
    CloudAnalytics::Event(std::move(name));
}

void Analytics::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("EventList", &EventList, std::vector<EventName>{});
    f.Field("IsEnableAnalytics", &IsEnableAnalytics, true);
}

void CloudAnalytics::Event(EventName name) {
    PostSend([name = std::move(name)](eng::IAnalyticsClient& client) {
        if (!name) return;
        std::string sent = *name;
        // Version 1.2 in a name is sent as 1_2. The overload with parameters sends its name
        // unchanged.
        std::replace(sent.begin(), sent.end(), '.', '_');
        eng::Log(LogPrefix() + sent);
        client.LogEvent(sent);
    });
}

// Name and parameters are captured as copies, because the caller's objects may be gone when the
// send runs.
void CloudAnalytics::Event(const std::string& name, const std::vector<eng::AnalyticsParameter>& parameters) {
    PostSend([name, parameters](eng::IAnalyticsClient& client) {
        std::string line = LogPrefix() + name;
        for (const auto& p : parameters) {
            line += " " + p.name + "=";
            std::visit(
                [&](const auto& v) {
                    // Decided at compile time, as std::to_string does not accept a string. A
                    // double shows six decimals in the log, 0.5 as 0.500000, while the client gets
                    // the typed value.
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                        line += v;
                    else
                        line += std::to_string(v);
                },
                p.value);
        }
        eng::Log(line);
        client.LogEvent(name, parameters);
    });
}

void CloudAnalytics::Event(const std::string& name, const std::string& parameterName, double value) {
    Event(name, std::vector<eng::AnalyticsParameter>{{parameterName, value}});
}
void CloudAnalytics::Event(const std::string& name, const std::string& parameterName, int value) {
    // Widened so that the value is held as an integer and not as a double.
    Event(name, std::vector<eng::AnalyticsParameter>{{parameterName, static_cast<int64_t>(value)}});
}
void CloudAnalytics::Event(const std::string& name, const std::string& parameterName,
                           const std::string& value) {
    Event(name, std::vector<eng::AnalyticsParameter>{{parameterName, value}});
}

void CloudAnalytics::InitializeAnalytics() {
    eng::Log("analytics: collection on, session time-out 30 minutes");
    eng::IAnalyticsClient* client = eng::Services::Analytics();
    if (client == nullptr) {
        eng::LogWarning("analytics: no analytics client installed to switch on");
        return;
    }
    client->SetAnalyticsCollectionEnabled(true);
    // Given in seconds: 30 times 60 is 1800.
    client->SetSessionTimeoutDuration(30.0 * 60.0);
}

// Makes free text fit for an event name: null stays null, long text is cut and separators are
// replaced. Up to 20 characters pass whole, while 21 or more are cut to 19.
std::optional<std::string> AdBase::EventString(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    // Counted in characters, not bytes, so a cut never splits one.
    std::string out;
    size_t characters = 0;
    // In UTF-8 each byte after the first of a character has the top bits 10, so only first bytes
    // are counted: é takes two bytes and counts once.
    for (unsigned char c : *text)
        if ((c & 0xC0) != 0x80) ++characters;
    if (characters > 20) {
        size_t kept = 0;
        for (unsigned char c : *text) {
            // Stops at the first byte of the 20th character, when kept is 19. Following bytes
            // leave kept alone, so the 19th character is copied in full.
            if ((c & 0xC0) != 0x80 && kept++ == 19) break;
            out += static_cast<char>(c);
        }
    } else {
        out = *text;
    }
    // Replaced one for one, so the length holds: "a: b.c" becomes "a__b_c". These ASCII values
    // never occur inside a longer UTF-8 character, so no character is damaged.
    for (char& c : out)
        if (c == '.' || c == ' ' || c == ':' || c == '<' || c == '>') c = '_';
    return out;
}
