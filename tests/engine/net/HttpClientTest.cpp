// The HTTP client against a small HTTP server on a loopback socket: answers, failures, refusals,
// the thread callbacks run on, and cancelling on destruction.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "NetTestSupport.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "tests/support/LoopbackHttpServer.h"

namespace eng {
namespace {

using namespace std::chrono_literals;

std::vector<uint8_t> AllByteValues() {
    std::vector<uint8_t> bytes(256);
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never
    // end.
    for (int i = 0; i < 256; ++i) bytes[i] = static_cast<uint8_t>(i);
    return bytes;
}

// Paths: /bytes (all 256 byte values), /echo (the request body back), /missing (404),
// /hang (never answers), /big and /big-unsized (64 KiB with and without a length), /loop
// (redirects to itself).
void AnswerTestPaths(testsupport::LoopbackHttpServer& server, int fd,
                     const testsupport::LoopbackHttpServer::Request& request) {
    using Server = testsupport::LoopbackHttpServer;
    const std::vector<uint8_t> bytes = AllByteValues();
    const std::string big(64 * 1024, 'z');
    // Built from a range rather than a C string, since the very first byte is zero and would end
    // the text there.
    if (request.path == "/bytes") return Server::Send(fd, "200 OK", std::string(bytes.begin(), bytes.end()));
    if (request.path == "/echo") return Server::Send(fd, "200 OK", request.body);
    if (request.path == "/big") return Server::Send(fd, "200 OK", big);
    // With no Content-Length the body ends when the connection closes, so a client cannot know the
    // size in advance and has to count bytes as they arrive.
    if (request.path == "/big-unsized")
        return Server::SendRaw(fd, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big);
    if (request.path == "/loop") return Server::Send(fd, "302 Found", "", "Location: /loop\r\n");
    if (request.path == "/hang") return server.Hang(fd);
    Server::Send(fd, "404 Not Found", "no such thing");
}

class LoopbackServer : public testsupport::LoopbackHttpServer {
public:
    LoopbackServer() : LoopbackHttpServer(AnswerTestPaths) {}
};

using nettest::Plain;
using nettest::RunOne;

// Tests the condition about once a millisecond for up to ten seconds. The condition may have side
// effects: several tests call Poll inside it, which is what makes their callbacks run. One that
// already holds returns at once, without a sleep.
bool WaitFor(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

class HttpClientTest : public ::testing::Test {
protected:
    // The server is declared first so that it is destroyed last: the client has stopped its
    // requests before the socket they talk to goes away.
    LoopbackServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, GetReturnsTheAnswerBytes) {
    const auto result = RunOne(client, Plain(server.Url("/bytes")));
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ok) << result->error;
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, AllByteValues());
    EXPECT_EQ(result->error, "");

    // The blocking form needs no client and no polling, yet must give the same 256 bytes.
    const HttpResult blocking = HttpClient::Perform(Plain(server.Url("/bytes")));
    EXPECT_TRUE(blocking.ok) << blocking.error;
    EXPECT_EQ(blocking.body, AllByteValues());
}

TEST_F(HttpClientTest, PostSendsTheBodyWithItsContentType) {
    HttpRequest request = Plain(server.Url("/echo"));
    request.method = "POST";
    request.body = R"({"event":"start","name":"caf\u00e9 \u2713"})";
    const auto result = RunOne(client, request);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ok) << result->error;
    EXPECT_EQ(result->Text(), request.body);
    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    // The test sets no content type, so this pins the one a request has by default.
    EXPECT_EQ(seen[0].contentType, "application/json; charset=utf-8");
}

TEST_F(HttpClientTest, FailedTransfersGiveStatusAndErrorText) {
    const struct {
        const char* path;
        long timeoutMs;
        size_t maxBytes;
        long status;
        const char* error;
    } cases[] = {
        {"/missing", 5000, 1 << 20, 404, "HTTP 404"},
        {"/hang", 300, 1 << 20, 0, "timed out"},
        {"/big", 5000, 1000, 200, "answer too large"},          // refused on its length
        {"/big-unsized", 5000, 1000, 200, "answer too large"},  // cut off while arriving
        {"/loop", 5000, 1 << 20, 302, "redirects"},
    };
    // A failure keeps whatever status had arrived: /hang never sends a status line and gives 0,
    // while both big answers fail with 200 because their 65536 bytes exceed the limit of 1000. The
    // limit also bounds the body handed back with an error.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        HttpRequest request = Plain(server.Url(c.path));
        request.timeoutMs = c.timeoutMs;
        request.maxBytes = c.maxBytes;
        const auto result = RunOne(client, request);
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->ok);
        EXPECT_EQ(result->status, c.status);
        EXPECT_NE(result->error.find(c.error), std::string::npos) << result->error;
        EXPECT_LE(result->body.size(), c.maxBytes);
    }
}

TEST_F(HttpClientTest, UnsafeOrMalformedRequestsAreRefusedBeforeConnecting) {
    // Takes the request by value, so a case alters its own copy; `change` is auto because every
    // lambda has a type of its own. Cases built this way differ from a working request in the
    // altered fields alone, which ties the error to them.
    const auto with = [](HttpRequest request, auto change) {
        change(request);
        return request;
    };
    const struct {
        HttpRequest request;
        const char* error;
    } cases[] = {
        {with(Plain(server.Url("/bytes")), [](HttpRequest& r) { r.allowPlainHttp = false; }),
         "plain http refused"},
        {Plain("file:///etc/hostname"), "unsupported scheme \"file\""},
        {Plain("ftp://127.0.0.1/x"), "unsupported scheme \"ftp\""},
        {Plain("no scheme at all"), "invalid URL"},
        {with(Plain(server.Url("/bytes")), [](HttpRequest& r) { r.method = "PUT"; }),
         "unsupported method \"PUT\""},
        {with(Plain(server.Url("/bytes")), [](HttpRequest& r) { r.timeoutMs = 0; }), "invalid time-out"},
        {with(Plain(server.Url("/echo")),
              [](HttpRequest& r) {
                  r.method = "POST";
                  // The line break would end the header and turn the rest of the value into a
                  // second header.
                  r.contentType = "text/plain\r\nX-Injected: 1";
              }),
         "invalid content type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request.url);
        const auto result = RunOne(client, c.request);
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->ok);
        EXPECT_NE(result->error.find(c.error), std::string::npos) << result->error;
        // The blocking form must refuse for the same reason as the queued one.
        EXPECT_NE(HttpClient::Perform(c.request).error.find(c.error), std::string::npos);
    }
    // The game's own shortcuts never allow plain http.
    std::optional<HttpResult> viaGet;
    // Even a refusal is delivered through Poll, so the wait goes on until a Poll reports that it
    // ran something.
    client.Get(server.Url("/bytes"), [&](const HttpResult& r) { viaGet = r; });
    ASSERT_TRUE(WaitFor([&] { return client.Poll() > 0; }));
    ASSERT_TRUE(viaGet);
    EXPECT_NE(viaGet->error.find("plain http refused"), std::string::npos);
    // One server serves the whole test, so this zero covers the table above as well as the
    // shortcut.
    EXPECT_EQ(server.Connections(), 0);
}

// The loopback server speaks no TLS: the request must fail in the handshake with a readable
// reason rather than fall back to plain text or hang.
TEST_F(HttpClientTest, HttpsToAServerWithoutTlsFailsTheHandshake) {
    HttpRequest request;
    // The port is the plain one; only the scheme asks for TLS.
    request.url = server.Url("/bytes", "https");
    request.timeoutMs = 5000;
    const auto result = RunOne(client, request);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok);
    EXPECT_EQ(result->status, 0);
    EXPECT_NE(result->error.find("SSL"), std::string::npos) << result->error;
    EXPECT_EQ(server.TlsHellos(), 1);  // it did connect and start TLS: the failure is the handshake
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpClientTest, CallbacksRunOnlyInPollOnThePollingThread) {
    std::vector<std::thread::id> ranOn;
    std::vector<std::string> bodies;
    const auto record = [&](const HttpResult& r) {
        ranOn.push_back(std::this_thread::get_id());
        bodies.push_back(r.Text());
    };
    for (int i = 0; i < 3; ++i) {
        HttpRequest request = Plain(server.Url("/echo"));
        request.method = "POST";
        request.body = "request " + std::to_string(i);
        client.Send(request, record);
    }
    // Waits on the server's record and not on the client, because a Poll here would run the
    // callbacks that must still be held back.
    ASSERT_TRUE(WaitFor([&] { return server.Requests().size() == 3; }));
    std::this_thread::sleep_for(100ms);  // answers are in; nothing may run until Poll
    EXPECT_TRUE(ranOn.empty());
    // A request stays pending until its callback has run, even when its answer has already
    // arrived.
    EXPECT_EQ(client.Pending(), 3);

    // A callback may queue the next request from inside Poll.
    client.Send(Plain(server.Url("/bytes")), [&](const HttpResult& first) {
        record(first);
        client.Send(Plain(server.Url("/echo")), record);
    });
    // The nested request is queued while Poll is still running the outer callback, so the pending
    // count cannot reach zero before it too is answered. That makes three echoes, the /bytes
    // answer and the nested echo: five callbacks.
    ASSERT_TRUE(WaitFor([&] {
        client.Poll();
        return client.Pending() == 0;
    }));
    ASSERT_EQ(ranOn.size(), 5u);
    for (const auto& id : ranOn) EXPECT_EQ(id, std::this_thread::get_id());
    // The three echoes were in flight together and may finish in any order, so they are sorted
    // before being compared. The two later answers stay out of the sort.
    std::sort(bodies.begin(), bodies.begin() + 3);
    EXPECT_EQ(bodies[0], "request 0");
    EXPECT_EQ(bodies[2], "request 2");
}

TEST_F(HttpClientTest, ThrowingCallbackIsLoggedAndOthersStillRun) {
    std::vector<std::string> errors;
    // The sink refers to the local `errors`, so it must not outlive this test.
    const LogSink previous = SetLogSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    int ran = 0;
    client.Send(Plain(server.Url("/bytes")),
                [](const HttpResult&) { throw std::runtime_error("bad answer"); });
    client.Send(Plain(server.Url("/bytes")), [&](const HttpResult&) { ++ran; });
    const bool done = WaitFor([&] {
        client.Poll();
        return client.Pending() == 0;
    });
    // Put back before the first ASSERT, which returns from the test on failure and would leave a
    // sink pointing at a dead vector.
    SetLogSink(previous);
    ASSERT_TRUE(done);
    EXPECT_EQ(ran, 1);
    // Exactly one error line: the throw is reported once, and the other request adds none.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("bad answer"), std::string::npos);
}

TEST(HttpClientShutdown, DestroyingTheClientCancelsWorkPromptlyWithoutCallbacks) {
    LoopbackServer server;
    // The use count shows whether a callback is still alive somewhere: it rises with every stored
    // copy and is back at 1 only when they have all been destroyed.
    const auto token = std::make_shared<int>(0);  // every callback holds a copy
    int ran = 0;
    const auto started = std::chrono::steady_clock::now();
    {
        HttpClient client;
        for (int i = 0; i < 3; ++i) {
            HttpRequest request = Plain(server.Url("/hang"));
            // A minute, far above the 5 s allowed below, so the test cannot pass by letting the
            // requests time out; they have to be cancelled.
            request.timeoutMs = 60000;
            client.Send(request, [&ran, token](const HttpResult&) { ++ran; });
        }
        client.Send(Plain(server.Url("/bytes")), [&ran, token](const HttpResult&) { ++ran; });
        // All four must have reached the server first, so that the destructor meets three
        // transfers under way and not merely queued ones.
        ASSERT_TRUE(WaitFor([&] { return server.Requests().size() == 4; }));
        std::this_thread::sleep_for(50ms);  // the /bytes answer is in, but never polled
    }
    // The clock started before the client was made, so the bound covers sending and waiting as
    // well as the destructor.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(token.use_count(), 1);  // the callbacks were released, not leaked
}

}  // namespace
}  // namespace eng
