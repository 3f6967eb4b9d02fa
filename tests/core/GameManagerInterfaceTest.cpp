// The game-server client: request body, answer validation (whole or nothing), what is never
// logged, the configurable address, and the login routine over loopback HTTP, which tells its caller
// by message name.

#include <chrono>
#include <functional>
#include <thread>

#include "CoreTestSupport.h"
#include "core/GameR.h"
#include "core/PlayerR.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "player/PlayerRManager.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {
using coretest::CoreTest;
using coretest::LogCapture;
using nlohmann::json;
using Client = GameManagerInterface;

// Feeds server answers to the login client, first as plain text through loginByDevNoRet and later
// over a real loopback connection, and checks what reaches the player, the store and the log. The
// client keeps its result in static fields (`ret`, `rmd`, `session`), which the engine reset
// between tests clears. The rejection tests seed an old identity first and then demand that every
// part of it is still there.
class GameManagerInterfaceTest : public CoreTest {
protected:
    static PlayerR& Player() { return *PlayerRManager::GetPlayer(); }
    // Old identity, so that "nothing stored" is visible.
    static void SeedIdentity() { Player().setLoginIdentity("old-id", "Old", 1, true); }
    // Checks the stored values and the live player, since a half-applied login could change one
    // without the other. The flag is stored as the text "true", not as a number. The session is
    // empty because seeding an identity does not set one.
    static void ExpectOldIdentity() {
        EXPECT_EQ(eng::Store().GetString("P.pid"), "old-id");
        EXPECT_EQ(eng::Store().GetString("P.name"), "Old");
        EXPECT_EQ(eng::Store().GetInt("P.head"), 1);
        EXPECT_EQ(eng::Store().GetString("p.bdata"), "true");
        EXPECT_EQ(Player().pid, "old-id");
        EXPECT_EQ(Client::session, "");
    }
};

// The flag and the head image are passed as json, so a caller chooses the type as well as the
// value: Success("True", "4") sends both as text, Success(false) sends a real boolean. The id is a
// number here and is expected back from the store as the text "7".
std::string Success(const json& dataFlag, const json& himg = 3) {
    return json{{"rc", 0},
                {"msg", "ok"},
                {"data", {{"sesn", "S-123"}, {"id", 7}, {"name", "N"}, {"himg", himg}, {"data", dataFlag}}}}
        .dump();
}

TEST_F(GameManagerInterfaceTest, SuccessStoresTheWholeIdentity) {
    // A false flag is accepted as a boolean and as text in either case, and all three forms must
    // end up as the same stored "false".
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
        // The login saves its own writes, so nothing is left pending in the store.
        EXPECT_FALSE(eng::Store().IsDirty());
    }
    Client::loginByDevNoRet(Success("True", "4"));
    EXPECT_TRUE(Player().data);
    EXPECT_EQ(Player().head, 4);
}

// The data block is complete and valid, so the only ground for refusing it is the nonzero rc. That
// rc arrives as the text "5" and is still read as the number 5.
TEST_F(GameManagerInterfaceTest, ServerRefusalStoresNothing) {
    SeedIdentity();
    Client::loginByDevNoRet(
        R"({"rc":"5","msg":"banned","data":{"sesn":"x","id":1,"name":"n","himg":1,"data":true}})");
    EXPECT_EQ(Client::ret, 5);
    EXPECT_EQ(Client::rmd.msg, "banned");
    ExpectOldIdentity();
}

// `rc` tells two kinds of failure apart: -1 when the envelope itself could not be read, 0 when the
// envelope was fine but its data block was not.
struct BadAnswer {
    const char* label;
    std::string text;
    int rc;  // what the envelope holds afterwards
    const char* logged;
};

class BadAnswerTest : public GameManagerInterfaceTest, public ::testing::WithParamInterface<BadAnswer> {};

// `ret` is -1 for both kinds of bad answer, so only `rmd.rc` shows how far the parsing got.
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

// Every data row with an rc of 0 breaks a single thing. One bad member has to reject the whole
// answer, even when the session, id and name beside it are good. An rc of 0.5 must not be cut down
// to 0, because 0 means success.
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

// The members are read in the order rc, msg, data, and reading stops at the first one that is
// missing. Without msg the rc of 3 is kept but data stays null, although it is present in the
// text. A msg of the wrong type is no such fault: the number 12 becomes the text "12" and data is
// still read.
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

// The session is asserted first, because a token that never arrived would also be absent from the
// log. The rc and msg line must still be written.
TEST_F(GameManagerInterfaceTest, SessionTokenIsNeverLogged) {
    LogCapture log;
    Client::loginByDevNoRet(Success(true));
    ASSERT_EQ(Client::session, "S-123");
    EXPECT_FALSE(log.Contains("S-123")) << log.All();
    EXPECT_TRUE(log.Contains("rc:0 msg:ok")) << log.All();
}

// The name holds quotes, a backslash, a line break, a tab and a control character, and has to
// survive a round trip through a JSON parser. Numbers are sent as text, so gid is "12". Counting
// six members catches one that is added unnoticed.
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
    // The byte 0xFF cannot occur in UTF-8, and nlohmann's dump throws on such input by default.
    // The expected text holds U+FFFD, the replacement character, in its place.
    EXPECT_EQ(broken["name"], "bad\xEF\xBF\xBD");
}

// Three sources are tried in turn: the built-in default, server.json, and an address set by code.
// A baseAddress of the wrong type is reported and the default is used.
TEST_F(GameManagerInterfaceTest, BaseAddressIsASetting) {
    EXPECT_EQ(Client::BaseAddress(), Client::kDefaultBaseAddress);
    {
        // The inner block limits the life of the private data folder, so the packaged one is back
        // in place for the last check.
        coretest::TempDataDir data;
        // Class-level fields are dropped before each new server.json, so that the address is
        // worked out again from the file just written.
        eng::Engine::Reset();
        data.Write("server.json", R"({"baseAddress": "https://games.example.test:8080/games3/api?func="})");
        EXPECT_EQ(Client::BaseAddress(), "https://games.example.test:8080/games3/api?func=");
        eng::Engine::Reset();
        data.Write("server.json", R"({"baseAddress": 5})");
        LogCapture log;
        EXPECT_EQ(Client::BaseAddress(), Client::kDefaultBaseAddress);
        EXPECT_TRUE(log.Contains("server.json: expected {\"baseAddress\"")) << log.All();
    }
    Client::SetBaseAddress("http://127.0.0.1:9/x?func=");
    EXPECT_EQ(Client::BaseAddress(), "http://127.0.0.1:9/x?func=");
}

// The game server on loopback: every request kept, each answered 200 with `answer` as JSON.
class OneShotServer : public testsupport::LoopbackHttpServer {
public:
    // The answer is moved into the handler, which therefore owns its text for as long as the
    // server can call it.
    explicit OneShotServer(std::string answer)
        : LoopbackHttpServer(
              [answer = std::move(answer)](LoopbackHttpServer&, int fd, const LoopbackHttpServer::Request&) {
                  Send(fd, "200 OK", answer, "Content-Type: application/json\r\n");
              }) {}
    /// The first request as it came (empty when none came).
    std::string RawRequest() const {
        // The text is returned by value, so it stays valid after this local list of requests is
        // gone.
        const auto all = Requests();
        return all.empty() ? std::string() : all.front().raw;
    }
};

// The caller of a login: starts the routine on itself and is told by message when it is over.
class LoginCaller : public eng::Component {
    ENG_COMPONENT(LoginCaller);
    // Copies the client's result at the moment of the message. Reading Client::ret later in the
    // test could not show whether the answer was handled before or after the caller was told.
    void OnLogin() {
        ++calls;
        retWhenTold = Client::ret;
    }
    int calls = 0;
    // A value the client does not produce in these tests, so "never told" differs from the pending
    // or failed -1 and from the successful 0.
    int retWhenTold = -100;
};

// Messages find a method by the text given here; a name that is not described, such as
// "OnLoginTypo", has no receiver.
ENG_DESCRIBE(LoginCaller) { d.Method("OnLogin", &LoginCaller::OnLogin); }

// Adds a live component that can run the login coroutine and receive its message. The base SetUp
// resets the engine, so the caller object has to be created after it. On the way out the objects
// are destroyed and one frame is run before the base class resets everything.
class LoginRoutineTest : public GameManagerInterfaceTest {
protected:
    void SetUp() override {
        GameManagerInterfaceTest::SetUp();
        eng::RegisterComponent<LoginCaller>();
        caller = eng::GameObject::Create("Caller")->AddComponent<LoginCaller>();
    }
    void TearDown() override {
        // "Other" exists in only one of the tests and may already be destroyed there, hence the
        // check for null.
        for (const char* name : {"Caller", "Other"})
            if (eng::GameObject* object = eng::GameObject::Find(name)) eng::Destroy(object);
        eng::Engine::Frame(1.0 / 60.0);
        GameManagerInterfaceTest::TearDown();
    }
    /// Runs frames, the HTTP client polled before each as the frame loop does, until `done` holds.
    static bool FramesUntil(const std::function<bool()>& done) {
        // A steady clock keeps the 20 second limit independent of changes to the system time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            eng::Http().Poll();
            eng::Engine::Frame(1.0 / 60.0);
            // Gives the server and the connection real time to make progress; without the pause
            // the loop would only spin.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Asks once more instead of returning true, so a timeout is reported as false and a
        // condition met in the last frame still counts.
        return done();
    }
    // The coroutine always runs on `caller`, even when `go` is another object, so destroying the
    // object to be told does not stop the request. The values follow the order of BuildLoginBody:
    // gid, devn, init, himg, name.
    void StartLogin(eng::GameObject* go, const std::string& method) {
        caller->StartCoroutine(
            GameR::gameManagerInterface->loginByDevNo(9, "DEVICE-42", 1, 3, "Ace", go, method));
    }
    LoginCaller* caller = nullptr;
};

// Follows one login through every stage: pending, sent, answered, stored, told. No frame has run
// when the first two checks are made, so the caller cannot have been told yet.
TEST_F(LoginRoutineTest, RoundTripOverHttpThenTellsTheCallerByName) {
    OneShotServer server(Success(false));
    Client::SetBaseAddress("http://127.0.0.1:" + std::to_string(server.Port()) + "/games3/api?func=");
    LogCapture log;
    StartLogin(caller->gameObject(), "OnLogin");
    EXPECT_EQ(Client::ret, -1) << "pending until the answer is handled";
    EXPECT_EQ(caller->calls, 0);
    ASSERT_TRUE(FramesUntil([this] { return caller->calls > 0; }));
    EXPECT_EQ(caller->calls, 1);
    EXPECT_EQ(caller->retWhenTold, 0) << "told after the answer was handled";
    const std::string request = server.RawRequest();
    // An rfind limited to position 0 is a starts-with test. The address ends in "func=", and the
    // client appends the name of the call to it.
    EXPECT_EQ(request.rfind("POST /games3/api?func=loginByDevNo HTTP/1.1", 0), 0u) << request;
    // The headers end with an empty line, and the 4 skips its two CRLF pairs to reach the JSON
    // body.
    const json body = json::parse(request.substr(request.find("\r\n\r\n") + 4));
    EXPECT_EQ(body["devn"], "DEVICE-42");
    EXPECT_EQ(body["name"], "Ace");
    EXPECT_EQ(Client::session, "S-123");
    EXPECT_EQ(eng::Store().GetString("P.pid"), "7");
    EXPECT_FALSE(log.Contains("DEVICE-42")) << log.All();
    EXPECT_FALSE(log.Contains("S-123")) << log.All();
}

// A caller that waits for the message would hang if a failed request stayed silent, so it is told
// here as well and finds -1. The device name must not slip into the error line.
TEST_F(LoginRoutineTest, TransportErrorIsLoggedAndStillTellsTheCaller) {
    SeedIdentity();
    Client::SetBaseAddress("http://127.0.0.1:1/games3/api?func=");  // nothing listens on port 1
    LogCapture log;
    StartLogin(caller->gameObject(), "OnLogin");
    ASSERT_TRUE(FramesUntil([this] { return caller->calls > 0; }));
    EXPECT_EQ(caller->retWhenTold, -1);
    ExpectOldIdentity();
    EXPECT_TRUE(log.Contains("loginByDevNo failed")) << log.All();
    EXPECT_FALSE(log.Contains("DEVICE-42")) << log.All();
}

TEST_F(LoginRoutineTest, AnObjectGoneOrWithoutTheMethodIsNotToldAndTheAnswerStillCounts) {
    Client::SetBaseAddress("http://127.0.0.1:1/games3/api?func=");
    eng::GameObject* other = eng::GameObject::Create("Other");
    other->AddComponent<LoginCaller>();
    LogCapture log;
    StartLogin(other, "OnLoginTypo");
    ASSERT_TRUE(FramesUntil([&log] { return log.Contains("loginByDevNo failed"); }));
    // The failure is logged before the message goes out, so one more frame gives the message time
    // to be attempted.
    eng::Engine::Frame(1.0 / 60.0);
    EXPECT_TRUE(log.Contains("OnLoginTypo"))
        << "a receiver the caller named but lacks is reported: " << log.All();
    // The object to tell is destroyed while the request runs: nothing is sent, nothing breaks.
    StartLogin(other, "OnLogin");
    eng::Destroy(other);
    // Nobody is left to be told, so the wait is for the client's queue to run empty and not for a
    // call count.
    ASSERT_TRUE(FramesUntil([] { return eng::Http().Pending() == 0; }));
    EXPECT_EQ(eng::GameObject::Find("Other"), nullptr);
    EXPECT_EQ(Client::ret, -1);
}

}  // namespace
