#pragma once
// The SDK's built-in identifiers and the one switch read at start-up from the packaged
// "appConfig.json": test or release advertising units, and whether the debug log is on. The
// identifiers themselves are settings (data/services.json).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class ClassFieldsBuilder;
}

/// The content of "appConfig.json". A missing member reads false.
struct AppConfig {
    bool IsTestAd = false;
    bool LogEnable = false;
};

/// The record of one JSON object; none for malformed text, a JSON null, a non-object or a member of
/// the wrong type.
std::optional<AppConfig> ParseAppConfig(std::string_view text);
/// Reads and parses the file; none when it is missing, unreadable, larger than the bound or not a
/// record. The reason goes to the log as a warning.
std::optional<AppConfig> ReadAppConfig(const std::string& path);
inline constexpr size_t kMaxAppConfigBytes = 64 * 1024;

class SDKConfig {
public:
    /// False until "appConfig.json" is read; chooses every identifier below.
    inline static bool IsTest = false;
    /// Nothing reads it; kept with the configuration.
    inline static bool IsConfigVideoAds = true;

    static std::string AppID();
    static std::string BannerID1();
    static std::string InterstitialAdID1();
    static std::string RewardedAdID1();
    static std::string PackageName();
    static std::string VideoAds_GameId();
    static std::string VideoAds_InterstitialAdID1();
    static std::string VideoAds_RewardedAdID1();
    /// The further units exist only among the test units.
    static std::optional<std::string> BannerID2();
    static std::optional<std::string> BannerID3();
    static std::optional<std::string> InterstitialAdID2();
    static std::optional<std::string> InterstitialAdID3();
    static std::optional<std::string> RewardedAdID2();
    static std::optional<std::string> RewardedAdID3();

    /// The maker's privacy page and terms of service.
    static std::string Url_Privacy();
    static std::string ServiceLink();
    /// The two advertising networks' privacy policies, shown in the consent dialog.
    static std::string AdNetworkPrivacy();
    static std::string VideoNetworkPrivacy();
    /// The app store's web page of an app's details, the package name to be appended.
    static std::string StoreWebDetails();

    static void DescribeStatics(eng::ClassFieldsBuilder& f);
};
