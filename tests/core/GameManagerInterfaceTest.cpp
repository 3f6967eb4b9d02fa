// The game-server client: request body, answer validation (whole or nothing), what is never
// logged, the configurable address, and a real round trip over loopback HTTP.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "CoreTestSupport.h"
#include "core/GameR.h"
#include "core/PlayerR.h"
#include "engine/net/HttpClient.h"
#include "engine/store/KeyValueStore.h"
#include "player/PlayerRManager.h"

namespace {
using coretest::CoreTest;
using coretest::LogCapture;
using nlohmann::json;
using Client = GameManagerInterface;

class GameManagerInterfaceTest : public CoreTest {
protected:
    static PlayerR& Player() { return *PlayerRManager::GetPlayer(); }
    // Old identity, so that "nothing stored" is visible.
    static void SeedIdentity() { Player().setLoginIdentity("old-id", "Old", 1, true); }
    static void ExpectOldIdentity() {
        EXPECT_EQ(eng::Store().GetString("P.pid"), "old-id");
        EXPECT_EQ(eng::Store().GetString("P.name"), "Old");
        EXPECT_EQ(eng::Store().GetInt("P.head"), 1);
        EXPECT_EQ(eng::Store().GetString("p.bdata"), "true");
        EXPECT_EQ(Player().pid, "old-id");
        EXPECT_EQ(Client::session, "");
    }
};

std::string Success(const json& dataFlag, const json& himg = 3) {
    return json{{"rc", 0},
                {"msg", "ok"},
                {"data", {{"sesn", "S-123"}, {"id", 7}, {"name", "N"}, {"himg", himg}, {"data", dataFlag}}}}
        .dump();
}

TEST_F(GameManagerInterfaceTest, SuccessStoresTheWholeIdentity) {
    for (const json& flag : {json("False"), json(false), json("false")}) {
        SCOPED_TRACE(flag.dump());
        Client::loginByDevNoRet(Success(flag));
        EXPECT_EQ(Client::ret, 0);
        EXPECT_EQ(Client::session, "S-123");
        EXPECT_EQ(eng::Store().GetString("P.pid"), "7");
        EXPECT_EQ(eng::Store().GetString("P.name"), "N");
        EXPECT_EQ(eng::Store().GetInt("P.head"), 3);
        EXPECT_EQ(eng::Store().GetString("p.bdata"), "false");
        EXPECT_FALSE(Player().data);
        EXPECT_FALSE(eng::Store().IsDirty());
    }
    Client::loginByDevNoRet(Success("True", "4"));
    EXPECT_TRUE(Player().data);
    EXPECT_EQ(Player().head, 4);
}

TEST_F(GameManagerInterfaceTest, ServerRefusalStoresNothing) {
    SeedIdentity();
    Client::loginByDevNoRet(
        R"({"rc":"5","msg":"banned","data":{"sesn":"x","id":1,"name":"n","himg":1,"data":true}})");
    EXPECT_EQ(Client::ret, 5);
    EXPECT_EQ(Client::rmd.msg, "banned");
    ExpectOldIdentity();
}

struct BadAnswer {
    const char* label;
    std::string text;
    int rc;  // what the envelope holds afterwards
    const char* logged;
};

class BadAnswerTest : public GameManagerInterfaceTest, public ::testing::WithParamInterface<BadAnswer> {};

TEST_P(BadAnswerTest, ChangesNothing) {
    const BadAnswer& c = GetParam();
    SeedIdentity();
    LogCapture log;
    Client::loginByDevNoRet(c.text);
    EXPECT_EQ(Client::ret, -1);
    EXPECT_EQ(Client::rmd.rc, c.rc);
    ExpectOldIdentity();
    EXPECT_TRUE(log.Contains(c.logged)) << log.All();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadAnswerTest,
    ::testing::Values(
        BadAnswer{"notJson", "<html>", -1, "rc:-1"}, BadAnswer{"noRc", R"({"msg":"x"})", -1, "rc:-1"},
        BadAnswer{"rcNotNumber", R"({"rc":"zero","msg":"x"})", -1, "rc:-1"},
        BadAnswer{"rcFloat", R"({"rc":0.5,"msg":"x"})", -1, "rc:-1"},
        BadAnswer{"noHimg", R"({"rc":0,"msg":"","data":{"sesn":"s","id":7,"name":"N","data":"False"}})", 0,
                  "\"data.himg\" is missing"},
        BadAnswer{"himgText",
                  R"({"rc":0,"msg":"","data":{"sesn":"s","id":7,"name":"N","himg":"x","data":true}})", 0,
                  "\"data.himg\" is missing or not a whole number"},
        BadAnswer{"flagNotBool",
                  R"({"rc":0,"msg":"","data":{"sesn":"s","id":7,"name":"N","himg":1,"data":"yes"}})", 0,
                  "\"data.data\" is missing or not a boolean"},
        BadAnswer{"noSession", R"({"rc":0,"msg":"","data":{"id":7,"name":"N","himg":1,"data":true}})", 0,
                  "\"data.sesn\" is missing"},
        BadAnswer{"dataNotObject", R"({"rc":0,"msg":"","data":[1,2]})", 0, "\"data\" is not an object"},
        BadAnswer{"noData", R"({"rc":0,"msg":""})", 0, "\"data\" is not an object"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(GameManagerInterfaceTest, EnvelopeParsingStopsAtTheFirstFault) {
    const RMD& a = Client::getRMD(R"({"rc":3,"data":{"k":1}})");
    EXPECT_EQ(a.rc, 3);
    EXPECT_EQ(a.msg, "");
    EXPECT_TRUE(a.data.is_null()) << "data comes after the missing msg";
    const RMD& b = Client::getRMD(R"({"rc":0,"msg":12,"data":{"k":1}})");
    EXPECT_EQ(b.msg, "12");
    EXPECT_EQ(b.data["k"], 1);
    EXPECT_EQ(Client::getRMD("").rc, -1);
}

TEST_F(GameManagerInterfaceTest, SessionTokenIsNeverLogged) {
    LogCapture log;
    Client::loginByDevNoRet(Success(true));
    ASSERT_EQ(Client::session, "S-123");
    EXPECT_FALSE(log.Contains("S-123")) << log.All();
    EXPECT_TRUE(log.Contains("rc:0 msg:ok")) << log.All();
}

TEST_F(GameManagerInterfaceTest, RequestBodyEscapesEveryMember) {
    const std::string name = "Jo \"The\" \\ Gun\n\t\x01";
    const std::string body = Client::BuildLoginBody(12, "dev\"1", 1, 3, name);
    const json parsed = json::parse(body);
    EXPECT_EQ(parsed["gid"], "12");
    EXPECT_EQ(parsed["devn"], "dev\"1");
    EXPECT_EQ(parsed["jdtm"], "2014-10-20 10:30:30");
    EXPECT_EQ(parsed["init"], "1");
    EXPECT_EQ(parsed["himg"], "3");
    EXPECT_EQ(parsed["name"], name);
    EXPECT_EQ(parsed.size(), 6u);
    EXPECT_EQ(body.find('\n'), std::string::npos);
    // Bytes that are not UTF-8 cannot make the request fail.
    const json broken = json::parse(Client::BuildLoginBody(1, "d", 0, 0, "bad\xff"));
    EXPECT_EQ(broken["name"], "bad\xEF\xBF\xBD");
}

TEST_F(GameManagerInterfaceTest, BaseAddressIsASetting) {
    EXPECT_EQ(Client::BaseAddress(), Client::kDefaultBaseAddress);
    {
        coretest::TempDataDir data;
        Client::ResetStatics();
        data.Write("server.json", R"({"baseAddress": "https://games.example.test:8080/games3/api?func="})");
        EXPECT_EQ(Client::BaseAddress(), "https://games.example.test:8080/games3/api?func=");
        Client::ResetStatics();
        data.Write("server.json", R"({"baseAddress": 5})");
        LogCapture log;
        EXPECT_EQ(Client::BaseAddress(), Client::kDefaultBaseAddress);
        EXPECT_TRUE(log.Contains("server.json: expected {\"baseAddress\"")) << log.All();
    }
    Client::SetBaseAddress("http://127.0.0.1:9/x?func=");
    EXPECT_EQ(Client::BaseAddress(), "http://127.0.0.1:9/x?func=");
}

// A one-shot HTTP server on loopback: accepts one connection, keeps the request, sends `answer`.
class OneShotServer {
public:
    explicit OneShotServer(std::string answer) : answer(std::move(answer)) {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
        listen(fd, 1);
        worker = std::thread([this] { Serve(); });
    }
    ~OneShotServer() {
        shutdown(fd, SHUT_RDWR);  // wakes a pending accept
        if (worker.joinable()) worker.join();
        close(fd);
    }
    int Port() const { return port; }
    /// The request received (waits for the one connection to end).
    std::string Request() {
        if (worker.joinable()) worker.join();
        return request;
    }

private:
    void Serve() {
        const int conn = accept(fd, nullptr, nullptr);
        if (conn < 0) return;
        char buffer[4096];
        size_t expected = std::string::npos;
        while (expected == std::string::npos || request.size() < expected) {
            const ssize_t n = recv(conn, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<size_t>(n));
            const size_t end = request.find("\r\n\r\n");
            const size_t lengthAt = request.find("Content-Length: ");
            if (end != std::string::npos && lengthAt != std::string::npos)
                expected = end + 4 + std::stoul(request.substr(lengthAt + 16));
        }
        const std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                  std::to_string(answer.size()) + "\r\nConnection: close\r\n\r\n" + answer;
        send(conn, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(conn);
    }

    std::string answer;
    std::string request;
    int fd = -1;
    int port = 0;
    std::thread worker;
};

bool PollUntil(const bool& flag) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!flag && std::chrono::steady_clock::now() < deadline) {
        eng::Http().Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return flag;
}

TEST_F(GameManagerInterfaceTest, LoginRoundTripOverHttp) {
    OneShotServer server(Success(false));
    Client::SetBaseAddress("http://127.0.0.1:" + std::to_string(server.Port()) + "/games3/api?func=");
    LogCapture log;
    bool done = false;
    GameR::gameManagerInterface->loginByDevNo(9, "DEVICE-42", 1, 3, "Ace", [&done] { done = true; });
    EXPECT_EQ(Client::ret, -1) << "pending until the answer is handled";
    ASSERT_TRUE(PollUntil(done));
    const std::string request = server.Request();
    EXPECT_EQ(request.rfind("POST /games3/api?func=loginByDevNo HTTP/1.1", 0), 0u) << request;
    const json body = json::parse(request.substr(request.find("\r\n\r\n") + 4));
    EXPECT_EQ(body["devn"], "DEVICE-42");
    EXPECT_EQ(body["name"], "Ace");
    EXPECT_EQ(Client::ret, 0);
    EXPECT_EQ(Client::session, "S-123");
    EXPECT_EQ(eng::Store().GetString("P.pid"), "7");
    EXPECT_FALSE(log.Contains("DEVICE-42")) << log.All();
    EXPECT_FALSE(log.Contains("S-123")) << log.All();
}

TEST_F(GameManagerInterfaceTest, TransportErrorIsLoggedAndStillNotifies) {
    SeedIdentity();
    Client::SetBaseAddress("http://127.0.0.1:1/games3/api?func=");  // nothing listens on port 1
    LogCapture log;
    bool done = false;
    Client().loginByDevNo(9, "DEVICE-42", 1, 3, "Ace", [&done] { done = true; });
    ASSERT_TRUE(PollUntil(done));
    EXPECT_EQ(Client::ret, -1);
    ExpectOldIdentity();
    EXPECT_TRUE(log.Contains("loginByDevNo failed")) << log.All();
    EXPECT_FALSE(log.Contains("DEVICE-42")) << log.All();
}

}  // namespace
