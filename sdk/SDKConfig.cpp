/*
 * Supplies the SDK's settings from two sources. ReadAppConfig loads a small JSON file and
 * ParseAppConfig turns it into an AppConfig or nothing. The SDKConfig getters look identifiers up
 * in the services' configuration, choosing the test or release table by IsTest at each call, so a
 * change of that switch affects the next lookup.
 */
#include "sdk/SDKConfig.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"
#include "engine/services/Services.h"

namespace {
// The identifiers are settings of data/services.json (its "identifiers" section); none is built in.
std::string Id(const std::map<std::string, std::string>& table, const char* name) {
    const auto it = table.find(name);
    // A missing name gives an empty string, so callers of the plain getters cannot tell it from a
    // setting left empty.
    return it == table.end() ? std::string() : it->second;
}
std::string Pick(const char* name) {
    const eng::ServicesConfig& config = eng::Services::Config();
    return Id(SDKConfig::IsTest ? config.testIds : config.releaseIds, name);
}
std::optional<std::string> TestOnly(const char* name) {
    // Release mode gives none without looking at the release table, so an entry for such a name
    // there has no effect.
    if (!SDKConfig::IsTest) return std::nullopt;
    std::string id = Id(eng::Services::Config().testIds, name);
    if (id.empty()) return std::nullopt;
    return id;
}
}  // namespace

std::optional<AppConfig> ParseAppConfig(std::string_view text) {
    // The last two arguments mean no parser callback and no exceptions; malformed text comes back
    // as a discarded value.
    const nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    // Valid JSON that is not an object, such as [] or 3, is refused too.
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    AppConfig config;
    for (auto [name, member] :
         {std::pair{"IsTestAd", &config.IsTestAd}, std::pair{"LogEnable", &config.LogEnable}}) {
        const auto it = doc.find(name);
        // An absent name keeps the default of AppConfig.
        if (it == doc.end()) continue;
        // One wrong type rejects the whole record: with IsTestAd true and LogEnable 1 the result
        // is none, not a half-filled configuration.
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
    // Checked before the text is allocated, so a huge file costs no memory. A file of exactly the
    // limit is accepted.
    if (size > kMaxAppConfigBytes) {
        eng::LogWarning("PelmarSDK: " + path + " is larger than " + std::to_string(kMaxAppConfigBytes) +
                        " bytes");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text(size, '\0');
    // Also fails when the file has become shorter since it was measured. An empty file passes here
    // and is refused by the parser, as empty text is not JSON.
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(size))) {
        eng::LogWarning("PelmarSDK: cannot read " + path);
        return std::nullopt;
    }
    auto config = ParseAppConfig(text);
    if (!config) eng::LogWarning("PelmarSDK: " + path + " is not a configuration record");
    return config;
}

std::string SDKConfig::AppID() { return Pick("Appid"); }
std::string SDKConfig::BannerID1() { return Pick("BannerID1"); }
std::string SDKConfig::InterstitialAdID1() { return Pick("InterstitialAdID1"); }
std::string SDKConfig::RewardedAdID1() { return Pick("RewardedAdID1"); }
std::string SDKConfig::PackageName() { return Pick("PackageName"); }
std::string SDKConfig::VideoAds_GameId() { return Pick("VideoAds_GameId"); }
std::string SDKConfig::VideoAds_InterstitialAdID1() { return Pick("VideoAds_InterstitialAdID1"); }
std::string SDKConfig::VideoAds_RewardedAdID1() { return Pick("VideoAds_RewardedAdID1"); }
// The second and third slots exist in test mode only: with IsTest off, BannerID1 still reads the
// release table while BannerID2 gives none. An empty test entry gives none as well.
std::optional<std::string> SDKConfig::BannerID2() { return TestOnly("BannerID2"); }
std::optional<std::string> SDKConfig::BannerID3() { return TestOnly("BannerID3"); }
std::optional<std::string> SDKConfig::InterstitialAdID2() { return TestOnly("InterstitialAdID2"); }
std::optional<std::string> SDKConfig::InterstitialAdID3() { return TestOnly("InterstitialAdID3"); }
std::optional<std::string> SDKConfig::RewardedAdID2() { return TestOnly("RewardedAdID2"); }
std::optional<std::string> SDKConfig::RewardedAdID3() { return TestOnly("RewardedAdID3"); }
std::string SDKConfig::Url_Privacy() { return Pick("Url_Privacy"); }
std::string SDKConfig::ServiceLink() { return Pick("ServiceLink"); }
std::string SDKConfig::AdNetworkPrivacy() { return Pick("AdNetworkPrivacy"); }
std::string SDKConfig::VideoNetworkPrivacy() { return Pick("VideoNetworkPrivacy"); }
std::string SDKConfig::StoreWebDetails() { return Pick("StoreWebDetails"); }

void SDKConfig::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("IsTest", &IsTest, false);
    f.Field("IsConfigVideoAds", &IsConfigVideoAds, true);
}
