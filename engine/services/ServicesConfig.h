#pragma once
// ServicesConfig: the settings of the local stand-in services, from data/services.json: the SDK's
// identifiers (ad units, app ids, package names, addresses), the ad client's latencies and outcomes
// per ad unit, the consent component's location answer, the analytics log file, the remote values'
// file and throttling, and the host's answers.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/ads/IAdClient.h"
#include "engine/services/consent/IConsentDialog.h"
#include "engine/services/remoteconfig/IRemoteConfigClient.h"

namespace eng {

/// What one ad unit does when it is loaded and shown.
struct AdUnitScript {
    enum class Outcome { Fill, Fail, Never };
    double loadSeconds = 1.0;  // until Loaded or FailedToLoad
    Outcome outcome = Outcome::Fill;
    AdError loadError{kAdErrorNoFill, "No fill."};  // Fail
    bool showFails = false;
    AdError showError{kAdErrorInternal, "The ad could not be shown."};
};

struct AdsSettings {
    std::optional<double> initSeconds = 0.5;  // absent: the client never reports ready
    double rewardSeconds = 5.0;               // how long a rewarded ad must be watched
    AdUnitScript defaultUnit;                 // units the table does not name
    std::map<std::string, AdUnitScript> units;
};

struct ConsentSettings {
    EeaLocation location = EeaLocation::Unknown;  // what the location check answers
    double answerSeconds = 0.1;                   // until a closed dialog is reported
    std::string stateFile;  // remembered answers; empty: the user's data folder (see UserDataDir)
};

struct AnalyticsSettings {
    std::string logFile;  // empty: analytics.log in the user's data folder
};

struct RemoteConfigSettings {
    std::string valuesFile = "remote_config.json";  // under the data folder, or absolute
    double checkSeconds = 0.1;
    DependencyStatus dependencies = DependencyStatus::Available;
    double fetchSeconds = 0.5;
    double throttleSeconds = 60.0;  // the service answers at most one fetch in this many seconds
};

struct HostSettings {
    std::string productName = "Strike Squad";
    int osVersion = 13;
    std::vector<std::string> installedPackages;
};

struct ServicesConfig {
    AdsSettings ads;
    ConsentSettings consent;
    AnalyticsSettings analytics;
    RemoteConfigSettings remoteConfig;
    HostSettings host;
    /// The SDK's identifiers, each set by name ("BannerID1", "PackageName", "Url_Privacy" ...).
    std::map<std::string, std::string> releaseIds;
    std::map<std::string, std::string> testIds;
};

/// Parses the text of a services file; on error, absent with `error` naming the file, the key, what
/// was found and what was expected ("services.json: ads.initSeconds: expected a number >= 0, found
/// \"soon\""). Missing sections and keys keep their defaults.
std::optional<ServicesConfig> ParseServicesConfig(const std::string& text, const std::string& fileName,
                                                  std::string& error);
/// Reads and parses a file (the default: services.json in the data folder).
std::optional<ServicesConfig> LoadServicesConfig(const std::string& path, std::string& error);
std::string DefaultServicesConfigPath();

/// The user's data folder of the game: $XDG_DATA_HOME/strikesquad, else ~/.local/share/strikesquad.
std::string UserDataDir();

}  // namespace eng
