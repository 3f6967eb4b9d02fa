/*
 * Logs the device in to the game server and keeps the outcome in class-level fields. loginByDevNo
 * marks the result as pending and posts the body; the answer then goes through loginByDevNoRet,
 * which has getRMD read the envelope and ReadLoginData check the payload before the profile and
 * session are written. The JSON helpers return an empty optional for a value of the wrong kind, so
 * bad input ends in a log line and a result code, not in an exception.
 */
#include "core/GameManagerInterface.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <optional>

#include "core/PlayerR.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/resources/Resources.h"
#include "player/PlayerRManager.h"

namespace {
using nlohmann::json;

const std::string kLogPrefix = "GameManagerInterface: ";
const std::string kSettingsResource = "server.json";
const std::string kJoinTime = "2014-10-20 10:30:30";

// With exceptions off, malformed text gives a discarded value that is not an object, so an
// is_object test covers both bad syntax and a wrong top-level type.
json ParseJson(const std::string& text) { return json::parse(text, nullptr, /*allow_exceptions=*/false); }

std::optional<int> IntFromText(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "-3" passes, but "12 ", "+5" and "" are refused, as
    // nothing is trimmed here.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// An integer given as a JSON number or as its decimal text.
std::optional<int> IntOf(const json& v) {
    if (v.is_number_integer()) {
        const auto n = v.get<int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(n);
    }
    if (v.is_number_unsigned()) return std::nullopt;  // beyond int64, so beyond int
    if (v.is_string()) return IntFromText(v.get<std::string>());
    // Fractions, booleans, null, arrays and objects end here; even 2.0 is refused, because JSON
    // parsing holds it as a float.
    return std::nullopt;
}

// The text form of a scalar: strings as they are, numbers and booleans as written.
std::optional<std::string> TextOf(const json& v) {
    // Strings must be taken before dump, which would wrap them in quotes. A numeric id of 42
    // becomes "42"; null, arrays and objects have no text form.
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number() || v.is_boolean()) return v.dump();
    return std::nullopt;
}

// A boolean as a JSON boolean or as the text "true"/"false" in any letter case.
std::optional<bool> BoolOf(const json& v) {
    if (v.is_boolean()) return v.get<bool>();
    if (!v.is_string()) return std::nullopt;
    std::string text = v.get<std::string>();
    // The unsigned char parameter matters: tolower has undefined behaviour for the negative values
    // that a plain char may hold.
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

struct LoginData {
    std::string session;
    std::string pid;
    std::string name;
    int head = 0;
    bool data = true;
};

// The pointer refers into `object` and is valid only while that value lives unchanged. A member
// that is present but null gives a non-null pointer, so its kind must still be tested.
const json* Member(const json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Checks the whole payload first, so that a faulty answer changes nothing.
std::optional<LoginData> ReadLoginData(const json& data) {
    // Logs the reason and yields the empty result, so the checks below stop at the first fault.
    auto fail = [](const std::string& why) {
        eng::LogError(kLogPrefix + "login answer rejected: " + why + "; nothing stored");
        return std::optional<LoginData>();
    };
    if (!data.is_object()) return fail("\"data\" is not an object");
    LoginData out;
    const json* sesn = Member(data, "sesn");
    const json* id = Member(data, "id");
    const json* name = Member(data, "name");
    const json* himg = Member(data, "himg");
    const json* flag = Member(data, "data");
    const auto sesnText = sesn ? TextOf(*sesn) : std::nullopt;
    if (!sesnText) return fail("\"data.sesn\" is missing or not text");
    const auto idText = id ? TextOf(*id) : std::nullopt;
    if (!idText) return fail("\"data.id\" is missing or not text");
    const auto nameText = name ? TextOf(*name) : std::nullopt;
    if (!nameText) return fail("\"data.name\" is missing or not text");
    const auto head = himg ? IntOf(*himg) : std::nullopt;
    if (!head) return fail("\"data.himg\" is missing or not a whole number");
    const auto dataFlag = flag ? BoolOf(*flag) : std::nullopt;
    if (!dataFlag) return fail("\"data.data\" is missing or not a boolean");
    return LoginData{*sesnText, *idText, *nameText, *head, *dataFlag};
}

std::string LoadBaseAddress() {
    const auto path = eng::ResourcePath(kSettingsResource);
    // An absent settings resource is a normal case and gives the default without a log line; one
    // that exists but is unreadable or malformed is reported further down.
    if (!path) return GameManagerInterface::kDefaultBaseAddress;
    const auto text = eng::LoadTextResource(kSettingsResource);
    const json settings = text ? ParseJson(*text) : json();
    const json* address = settings.is_object() ? Member(settings, "baseAddress") : nullptr;
    if (address && address->is_string()) {
        const std::string value = address->get<std::string>();
        if (value.starts_with("http://") || value.starts_with("https://")) return value;
    }
    eng::LogError(kLogPrefix + *path + ": expected {\"baseAddress\": \"http(s)://...\"}; using " +
                  GameManagerInterface::kDefaultBaseAddress);
    return GameManagerInterface::kDefaultBaseAddress;
}
}  // namespace

const std::string& GameManagerInterface::BaseAddress() {
    // Empty text means "not loaded yet". An address set before the first use therefore keeps the
    // resource from being read, while setting an empty one makes the next call load again.
    if (baseAddress.empty()) baseAddress = LoadBaseAddress();
    return baseAddress;
}

void GameManagerInterface::SetBaseAddress(const std::string& address) { baseAddress = address; }

void GameManagerInterface::ResetStatics() {
    session.clear();
    usersArray.clear();
    rankUsersArray.clear();
    ret = -1;
    rmd = RMD();
    baseAddress.clear();
}

void GameManagerInterface::Reset2() {
    usersArray = {};
    rankUsersArray = {};
    ret = -1;
}

std::string GameManagerInterface::BuildLoginBody(int gid, const std::string& devn, int init, int himg,
                                                 const std::string& name) {
    // nlohmann turns this list of key and value pairs into an object. Numbers go through to_string
    // because they are sent as text, so a gid of 7 becomes "7".
    const json body = {
        {"gid", std::to_string(gid)},   {"devn", devn}, {"jdtm", kJoinTime}, {"init", std::to_string(init)},
        {"himg", std::to_string(himg)}, {"name", name}};
    // Bytes that are not UTF-8 become U+FFFD instead of failing the whole request.
    return body.dump(-1, ' ', false, json::error_handler_t::replace);
}

void GameManagerInterface::loginByDevNo(int gid, const std::string& devn, int init, int himg,
                                        const std::string& name, Done done) {
    eng::Log(kLogPrefix + "loginByDevNo");  // the device number stays out of the log
    // Must run before Send, so that ret reads -1 while the request is open. The old session is
    // left in place until a later login succeeds.
    Reset2();
    eng::HttpRequest request;
    // The function name is appended with no separator, so a configured address must end ready for
    // it, as the default does with "func=".
    request.url = BaseAddress() + "loginByDevNo";
    request.method = "POST";
    request.body = BuildLoginBody(gid, devn, init, himg, name);
    request.allowPlainHttp = request.url.starts_with("http://");  // the game server speaks plain HTTP
    // The callback captures `done` but not `this`, so it does not depend on the client object
    // still existing. On a transport error ret keeps the -1 set by Reset2; `done` receives no
    // result, so its code has to look at ret.
    eng::Http().Send(std::move(request), [done = std::move(done)](const eng::HttpResult& result) {
        if (result.ok)
            loginByDevNoRet(result.Text());
        else
            eng::LogError(kLogPrefix + "loginByDevNo failed: " + result.error);
        if (done) done();
    });
}

const RMD& GameManagerInterface::getRMD(const std::string& postRet) {
    // Starting from a fresh envelope keeps an earlier answer's fields from showing through a
    // partial parse. The returned reference is to this shared field, which the next call
    // overwrites.
    rmd = RMD();
    const json answer = ParseJson(postRet);
    if (!answer.is_object()) return rmd;
    const json* rc = Member(answer, "rc");
    const auto code = rc ? IntOf(*rc) : std::nullopt;
    if (!code) return rmd;
    rmd.rc = *code;
    const json* msg = Member(answer, "msg");
    const auto msgText = msg ? TextOf(*msg) : std::nullopt;
    // For {"rc":0} the code stays 0 while data remains null; loginByDevNoRet then rejects the
    // payload and sets ret to -1.
    if (!msgText) return rmd;
    rmd.msg = *msgText;
    if (const json* data = Member(answer, "data")) rmd.data = *data;
    return rmd;
}

void GameManagerInterface::loginByDevNoRet(const std::string& postRet) {
    getRMD(postRet);
    // The payload carries the session; only the envelope's code and message are logged.
    eng::Log(kLogPrefix + "rc:" + std::to_string(rmd.rc) + " msg:" + rmd.msg);
    // An unreadable answer also leaves here, since its rc is still -1; a server code such as 5 is
    // passed on in ret unchanged.
    if (rmd.rc != 0) {
        ret = rmd.rc;
        return;
    }
    const auto login = ReadLoginData(rmd.data);
    if (!login) {
        ret = -1;
        return;
    }
    PlayerRManager::GetPlayer()->setLoginIdentity(login->pid, login->name, login->head, login->data);
    session = login->session;
    // Success is marked last, after the identity and the session have been stored.
    ret = 0;
    eng::Log(kLogPrefix + "login stored; data:" + (login->data ? "true" : "false"));
}
