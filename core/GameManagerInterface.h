#pragma once
// Client of the game's own server (JSON over HTTP POST): the device login, which on success
// stores the session and the player's server identity in the profile.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

/// The server's answer envelope: result code (0 = success), message and payload.
class RMD {
public:
    void setRc(int value) { rc = value; }
    void setMsg(const std::string& value) { msg = value; }
    void setData(const nlohmann::json& value) { data = value; }

    int rc = -1;  // -1 until an answer was parsed
    std::string msg;
    nlohmann::json data;
};

// The client's state is class-level, so its handlers are too: an answer that arrives after
// the registry made a new client still lands in the same fields.
class GameManagerInterface {
public:
    using Done = std::function<void()>;

    /// Sends the device login and handles its answer when the HTTP client delivers it (on the
    /// thread that polls eng::Http()). `done`, when set, runs after the request is over,
    /// whatever its outcome.
    void loginByDevNo(int gid, const std::string& devn, int init, int himg, const std::string& name,
                      Done done = {});
    /// Handles an answer text: the profile is changed only by a complete, valid success answer.
    static void loginByDevNoRet(const std::string& postRet);
    /// Parses an answer envelope into `rmd`; parsing stops at the first fault, keeping what was read.
    static const RMD& getRMD(const std::string& postRet);
    /// Clears the lists and marks the result as pending (-1).
    static void Reset2();

    /// The JSON body of the login request (every member a JSON string).
    static std::string BuildLoginBody(int gid, const std::string& devn, int init, int himg,
                                      const std::string& name);

    /// The server address that function names are appended to. Read on first use from the
    /// resource "server.json" ({"baseAddress": "..."}) when it exists, else the built-in default.
    static const std::string& BaseAddress();
    static void SetBaseAddress(const std::string& address);
    static void ResetStatics();

    inline static const std::string kDefaultBaseAddress = "http://127.0.0.1:8080/games3/api?func=";

    inline static std::string session;  // never logged
    inline static std::vector<nlohmann::json> usersArray;
    inline static std::vector<nlohmann::json> rankUsersArray;
    inline static int ret = -1;  // result code of the last answer; -1 while pending or invalid
    inline static RMD rmd;

private:
    inline static std::string baseAddress;  // empty until first use
};
