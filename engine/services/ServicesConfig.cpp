// Reading of data/services.json.

#include "engine/services/ServicesConfig.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/resources/Resources.h"

namespace eng {
namespace {

using nlohmann::json;

/// Walks the document, keeping the first error with its key path.
class Reader {
public:
    // Binds to the caller's error string instead of owning one, so the string must outlive the
    // reader. It must also be empty at this point, because any text in it counts as a failure.
    Reader(std::string fileName, std::string& error) : file(std::move(fileName)), error(error) {}

    bool Failed() const { return !error.empty(); }
    // Only the first failure is recorded; later ones return at once, so callers can go on reading
    // without checking after each key. The offending value is dumped on one line, and invalid
    // UTF-8 in it is replaced because the default handler would throw.
    void Fail(const std::string& path, const std::string& expected, const json& found) {
        if (Failed()) return;
        error = file + ": " + path + ": expected " + expected + ", found " +
                found.dump(-1, ' ', false, json::error_handler_t::replace);
    }
    // A null result means the key is missing or has the wrong type. Callers skip the section in
    // both cases, and Failed() tells the two apart at the end.
    const json* Object(const json& parent, const std::string& key, const std::string& path) {
        if (!parent.contains(key)) return nullptr;
        const json& v = parent.at(key);
        if (!v.is_object()) {
            Fail(path, "an object", v);
            return nullptr;
        }
        return &v;
    }
    void Number(const json& parent, const std::string& key, const std::string& path, double& out) {
        if (!parent.contains(key)) return;
        const json& v = parent.at(key);
        // Integers pass as well as fractions, so 2 and 2.5 are both accepted. JSON null is not a
        // number and fails here, which is why ReadAds looks for a null initSeconds before calling
        // this.
        if (!v.is_number() || v.get<double>() < 0.0) return Fail(path, "a number >= 0", v);
        out = v.get<double>();
    }
    void Int(const json& parent, const std::string& key, const std::string& path, int& out) {
        if (!parent.contains(key)) return;
        const json& v = parent.at(key);
        // The check is on the JSON type, not the value: 13 passes, 13.0 is stored as a float and
        // is refused. Negative numbers are allowed, unlike in Number.
        if (!v.is_number_integer()) return Fail(path, "a whole number", v);
        out = v.get<int>();
    }
    void Bool(const json& parent, const std::string& key, const std::string& path, bool& out) {
        if (!parent.contains(key)) return;
        const json& v = parent.at(key);
        if (!v.is_boolean()) return Fail(path, "true or false", v);
        out = v.get<bool>();
    }
    void String(const json& parent, const std::string& key, const std::string& path, std::string& out) {
        if (!parent.contains(key)) return;
        const json& v = parent.at(key);
        if (!v.is_string()) return Fail(path, "a string", v);
        out = v.get<std::string>();
    }
    /// One of `names` (their index), or a failure.
    int Choice(const json& parent, const std::string& key, const std::string& path,
               const std::vector<std::string>& names, int current) {
        if (!parent.contains(key)) return current;
        const json& v = parent.at(key);
        // The comparison is exact and case-sensitive. A value that is not a string skips the loop
        // and falls through to the failure.
        for (size_t i = 0; v.is_string() && i < names.size(); ++i)
            if (v.get<std::string>() == names[i]) return static_cast<int>(i);
        std::string list;
        // Builds the quoted list for the message: fill, fail and never become "fill", "fail",
        // "never", with the separator left out before the first name.
        for (const auto& n : names) list += (list.empty() ? "" : ", ") + ("\"" + n + "\"");
        Fail(path, "one of " + list, v);
        return current;
    }

private:
    std::string file;
    std::string& error;
};

// Fields are overwritten one by one, so an object that gives only a code keeps the message already
// in out.
void ReadError(Reader& r, const json& parent, const std::string& key, const std::string& path, AdError& out) {
    const json* e = r.Object(parent, key, path);
    if (!e) return;
    r.Int(*e, "code", path + ".code", out.code);
    r.String(*e, "message", path + ".message", out.message);
}

// Overwrites only the keys present in the JSON, so out must already hold the values to fall back
// on: the built-in defaults for defaultUnit, or a copy of defaultUnit for a named unit.
void ReadUnit(Reader& r, const json& unit, const std::string& path, AdUnitScript& out) {
    r.Number(unit, "loadSeconds", path + ".loadSeconds", out.loadSeconds);
    // The index returned by Choice is cast straight to the enum, so the names must stay in the
    // order of Outcome: Fill, Fail, Never. The current value goes in as the fallback for a missing
    // key.
    out.outcome = static_cast<AdUnitScript::Outcome>(r.Choice(
        unit, "outcome", path + ".outcome", {"fill", "fail", "never"}, static_cast<int>(out.outcome)));
    ReadError(r, unit, "loadError", path + ".loadError", out.loadError);
    // The mere presence of the key makes shows fail; an empty object is enough and keeps the error
    // text already set. A unit copied from a default with showError therefore fails to show too.
    if (unit.contains("showError")) {
        out.showFails = true;
        ReadError(r, unit, "showError", path + ".showError", out.showError);
    }
}

void ReadAds(Reader& r, const json& root, AdsSettings& ads) {
    const json* a = r.Object(root, "ads", "ads");
    if (!a) return;
    if (a->contains("initSeconds") && a->at("initSeconds").is_null()) {
        ads.initSeconds.reset();  // null: the client never reports ready
    } else {
        // A missing key leaves init as it was, so the setting keeps its earlier value, or 0.5 if
        // it had none.
        double init = ads.initSeconds.value_or(0.5);
        r.Number(*a, "initSeconds", "ads.initSeconds", init);
        ads.initSeconds = init;
    }
    r.Number(*a, "rewardSeconds", "ads.rewardSeconds", ads.rewardSeconds);
    // Must be read before the units, because each unit starts as a copy of it. With a default
    // loadSeconds of 3, a unit that sets only outcome to "fail" fails after 3 seconds.
    if (const json* d = r.Object(*a, "defaultUnit", "ads.defaultUnit"))
        ReadUnit(r, *d, "ads.defaultUnit", ads.defaultUnit);
    const json* units = r.Object(*a, "units", "ads.units");
    if (!units) return;
    for (const auto& [id, unit] : units->items()) {
        const std::string path = "ads.units." + id;
        if (!unit.is_object()) return r.Fail(path, "an object", unit);
        AdUnitScript script = ads.defaultUnit;
        ReadUnit(r, unit, path, script);
        ads.units[id] = script;
    }
}

// Called once for "release" and once for "test". Any name is accepted without a check against a
// known list, and a missing section leaves the map empty.
void ReadIds(Reader& r, const json& root, const char* key, std::map<std::string, std::string>& out) {
    const std::string path = std::string("identifiers.") + key;
    const json* ids = r.Object(root, "identifiers", "identifiers");
    if (!ids) return;
    const json* set = r.Object(*ids, key, path);
    if (!set) return;
    for (const auto& [name, value] : set->items()) {
        if (!value.is_string()) return r.Fail(path + "." + name, "a string", value);
        out[name] = value.get<std::string>();
    }
}

void ReadRest(Reader& r, const json& root, ServicesConfig& c) {
    if (const json* s = r.Object(root, "consent", "consent")) {
        // The names here, and those of dependencies below, are turned into enum values by
        // position, so their order has to follow the enum declarations.
        c.consent.location = static_cast<EeaLocation>(r.Choice(*s, "location", "consent.location",
                                                               {"unknown", "inside", "outside"},
                                                               static_cast<int>(c.consent.location)));
        r.Number(*s, "answerSeconds", "consent.answerSeconds", c.consent.answerSeconds);
        r.String(*s, "stateFile", "consent.stateFile", c.consent.stateFile);
    }
    if (const json* s = r.Object(root, "analytics", "analytics"))
        r.String(*s, "logFile", "analytics.logFile", c.analytics.logFile);
    if (const json* s = r.Object(root, "remoteConfig", "remoteConfig")) {
        r.String(*s, "valuesFile", "remoteConfig.valuesFile", c.remoteConfig.valuesFile);
        r.Number(*s, "checkSeconds", "remoteConfig.checkSeconds", c.remoteConfig.checkSeconds);
        r.Number(*s, "fetchSeconds", "remoteConfig.fetchSeconds", c.remoteConfig.fetchSeconds);
        r.Number(*s, "throttleSeconds", "remoteConfig.throttleSeconds", c.remoteConfig.throttleSeconds);
        c.remoteConfig.dependencies = static_cast<DependencyStatus>(
            r.Choice(*s, "dependencies", "remoteConfig.dependencies",
                     {"Available", "Missing", "UpdateRequired", "Disabled", "Failed"},
                     static_cast<int>(c.remoteConfig.dependencies)));
    }
    if (const json* s = r.Object(root, "host", "host")) {
        r.String(*s, "productName", "host.productName", c.host.productName);
        r.Int(*s, "osVersion", "host.osVersion", c.host.osVersion);
        if (s->contains("installedPackages")) {
            const json& list = s->at("installedPackages");
            if (!list.is_array()) return r.Fail("host.installedPackages", "an array of strings", list);
            for (const json& p : list) {
                // The path names the whole array, while the value shown in the message is the
                // single element that is not a string.
                if (!p.is_string()) return r.Fail("host.installedPackages", "an array of strings", p);
                c.host.installedPackages.push_back(p.get<std::string>());
            }
        }
    }
}

}  // namespace

std::optional<ServicesConfig> ParseServicesConfig(const std::string& text, const std::string& fileName,
                                                  std::string& error) {
    // Reader treats a non-empty string as a failure, so text left over from an earlier call would
    // make a good file be rejected.
    error.clear();
    // With exceptions turned off, a syntax error comes back as a discarded value. Empty text and
    // JSON with comments end up there too.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = fileName + ": not valid JSON";
        return std::nullopt;
    }
    Reader r(fileName, error);
    if (!root.is_object()) {
        r.Fail("(top level)", "an object", root);
        return std::nullopt;
    }
    ServicesConfig c;
    ReadAds(r, root, c.ads);
    ReadIds(r, root, "release", c.releaseIds);
    ReadIds(r, root, "test", c.testIds);
    ReadRest(r, root, c);
    // The readers fill c even after an error, so the partly filled result is dropped here and
    // callers get a complete configuration or nothing.
    if (r.Failed()) return std::nullopt;
    return c;
}

std::optional<ServicesConfig> LoadServicesConfig(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    // Only the last path component goes into parse errors: data/services.json is reported as
    // services.json. The full path appears only when the file cannot be opened.
    const std::string name = std::filesystem::path(path).filename().string();
    if (!in) {
        error = name + ": cannot read \"" + path + "\"";
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file yields an empty string, which the parser then reports as invalid JSON.
    text << in.rdbuf();
    return ParseServicesConfig(text.str(), name, error);
}

std::string DefaultServicesConfigPath() {
    return (std::filesystem::path(DataDir()) / "services.json").string();
}

std::string UserDataDir() {
    namespace fs = std::filesystem;
    // A variable that is set but empty counts as unset, here and for HOME below. Without either,
    // the result is relative to the working directory: ./.local/share/strikesquad. The folder is
    // not created here.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "strikesquad").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".local" / "share" / "strikesquad").string();
}

}  // namespace eng
