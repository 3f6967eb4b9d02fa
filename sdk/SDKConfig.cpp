#include "sdk/SDKConfig.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"

namespace {
// Invented identifiers: the release values stand for the app's own units, the test values for the
// advertising network's test units.
constexpr const char* kReleaseAppId = "ca-app-q-4417020566183920~7301945528";
constexpr const char* kTestAppId = "ca-app-q-0000000000000000~0000000001";
constexpr const char* kReleaseBanner = "ca-app-q-4417020566183920/1183650042";
constexpr const char* kReleaseInterstitial = "ca-app-q-4417020566183920/2290471163";
constexpr const char* kReleaseRewarded = "ca-app-q-4417020566183920/3306582274";
constexpr const char* kTestBanner[] = {"ca-app-q-0000000000000000/1000000001",
                                       "ca-app-q-0000000000000000/1000000002",
                                       "ca-app-q-0000000000000000/1000000003"};
constexpr const char* kTestInterstitial[] = {"ca-app-q-0000000000000000/2000000001",
                                             "ca-app-q-0000000000000000/2000000002",
                                             "ca-app-q-0000000000000000/2000000003"};
constexpr const char* kTestRewarded[] = {"ca-app-q-0000000000000000/3000000001",
                                         "ca-app-q-0000000000000000/3000000002",
                                         "ca-app-q-0000000000000000/3000000003"};
constexpr const char* kReleasePackage = "com.nightowlworks.strikeforce";
constexpr const char* kTestPackage = "com.nightowlworks.sdkdemo";

std::string Pick(const char* release, const char* test) { return SDKConfig::IsTest ? test : release; }
std::optional<std::string> TestOnly(const char* test) {
    if (!SDKConfig::IsTest) return std::nullopt;
    return std::string(test);
}
}  // namespace

std::optional<AppConfig> ParseAppConfig(std::string_view text) {
    const nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    AppConfig config;
    for (auto [name, member] :
         {std::pair{"IsTestAd", &config.IsTestAd}, std::pair{"LogEnable", &config.LogEnable}}) {
        const auto it = doc.find(name);
        if (it == doc.end()) continue;
        if (!it->is_boolean()) return std::nullopt;
        *member = it->get<bool>();
    }
    return config;
}

std::optional<AppConfig> ReadAppConfig(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        eng::LogWarning("PelmarSDK: cannot read " + path + ": " + ec.message());
        return std::nullopt;
    }
    if (size > kMaxAppConfigBytes) {
        eng::LogWarning("PelmarSDK: " + path + " is larger than " + std::to_string(kMaxAppConfigBytes) +
                        " bytes");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text(size, '\0');
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(size))) {
        eng::LogWarning("PelmarSDK: cannot read " + path);
        return std::nullopt;
    }
    auto config = ParseAppConfig(text);
    if (!config) eng::LogWarning("PelmarSDK: " + path + " is not a configuration record");
    return config;
}

std::string SDKConfig::AppID() { return Pick(kReleaseAppId, kTestAppId); }
std::string SDKConfig::BannerID1() { return Pick(kReleaseBanner, kTestBanner[0]); }
std::string SDKConfig::InterstitialAdID1() { return Pick(kReleaseInterstitial, kTestInterstitial[0]); }
std::string SDKConfig::RewardedAdID1() { return Pick(kReleaseRewarded, kTestRewarded[0]); }
std::string SDKConfig::PackageName() { return Pick(kReleasePackage, kTestPackage); }
std::string SDKConfig::VideoAds_GameId() { return Pick("5187342", "1000001"); }
std::string SDKConfig::VideoAds_InterstitialAdID1() {
    return Pick("Interstitial_Strike", "Interstitial_Test");
}
std::string SDKConfig::VideoAds_RewardedAdID1() { return Pick("Rewarded_Strike", "Rewarded_Test"); }
std::optional<std::string> SDKConfig::BannerID2() { return TestOnly(kTestBanner[1]); }
std::optional<std::string> SDKConfig::BannerID3() { return TestOnly(kTestBanner[2]); }
std::optional<std::string> SDKConfig::InterstitialAdID2() { return TestOnly(kTestInterstitial[1]); }
std::optional<std::string> SDKConfig::InterstitialAdID3() { return TestOnly(kTestInterstitial[2]); }
std::optional<std::string> SDKConfig::RewardedAdID2() { return TestOnly(kTestRewarded[1]); }
std::optional<std::string> SDKConfig::RewardedAdID3() { return TestOnly(kTestRewarded[2]); }

void SDKConfig::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("IsTest", &IsTest, false);
    f.Field("IsConfigVideoAds", &IsConfigVideoAds, true);
}
