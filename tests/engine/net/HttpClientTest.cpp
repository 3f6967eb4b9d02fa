// The HTTP client against a small HTTP server on a loopback socket: answers, failures, refusals,
// the thread callbacks run on, and cancelling on destruction.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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

#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"

namespace eng {
namespace {

using namespace std::chrono_literals;

std::vector<uint8_t> AllByteValues() {
    std::vector<uint8_t> bytes(256);
    for (int i = 0; i < 256; ++i) bytes[i] = static_cast<uint8_t>(i);
    return bytes;
}

// Plain HTTP/1.1 on 127.0.0.1, one thread per connection, "Connection: close" on every answer.
// Paths: /bytes (all 256 byte values), /echo (the request body back), /missing (404),
// /hang (never answers), /big and /big-unsized (64 KiB with and without a length), /loop
// (redirects to itself).
class LoopbackServer {
public:
    struct Seen {
        std::string method, path, contentType, body;
    };

    LoopbackServer() {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener, 16) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("loopback server: cannot listen");
        port = ntohs(address.sin_port);
        acceptor = std::thread([this] { AcceptLoop(); });
    }
    ~LoopbackServer() {
        stop = true;
        acceptor.join();
        for (auto& t : connections) t.join();
        close(listener);
    }

    std::string Url(const std::string& path, const char* scheme = "http") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port) + path;
    }
    int Connections() const { return connectionCount; }
    int TlsHellos() const { return tlsHellos; }
    std::vector<Seen> Requests() const {
        std::lock_guard lock(mutex);
        return seen;
    }

private:
    void AcceptLoop() {
        while (!stop) {
            pollfd wait{listener, POLLIN, 0};
            if (poll(&wait, 1, 10) <= 0) continue;
            const int fd = accept(listener, nullptr, nullptr);
            if (fd < 0) continue;
            ++connectionCount;
            connections.emplace_back([this, fd] {
                Serve(fd);
                close(fd);
            });
        }
    }

    // Reads up to a full request; false when the peer went away or the server is stopping.
    bool ReadRequest(int fd, std::string& data) {
        size_t headerEnd = std::string::npos;
        size_t needed = SIZE_MAX;
        while (data.size() < needed) {
            pollfd wait{fd, POLLIN, 0};
            if (stop) return false;
            if (poll(&wait, 1, 10) <= 0) continue;
            char buffer[4096];
            const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0) return false;
            data.append(buffer, static_cast<size_t>(got));
            if (data[0] == kTlsHandshake) return true;
            if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos)
                needed = headerEnd + 4 + ContentLength(data.substr(0, headerEnd));
        }
        return true;
    }

    static size_t ContentLength(const std::string& headers) {
        const std::string value = Header(headers, "content-length");
        return value.empty() ? 0 : std::stoul(value);
    }

    static std::string Header(const std::string& headers, const std::string& lowerName) {
        std::string lower = headers;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const size_t at = lower.find("\r\n" + lowerName + ":");
        if (at == std::string::npos) return {};
        const size_t start = headers.find_first_not_of(' ', at + lowerName.size() + 3);
        return headers.substr(start, headers.find("\r\n", start) - start);
    }

    void Serve(int fd) {
        std::string data;
        if (!ReadRequest(fd, data)) return;
        if (data[0] == kTlsHandshake) {
            // Answer a TLS hello in plain text, as a misconfigured server would.
            ++tlsHellos;
            return SendRaw(fd, "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        }
        const size_t headerEnd = data.find("\r\n\r\n");
        const std::string headers = data.substr(0, headerEnd);
        Seen request;
        request.method = headers.substr(0, headers.find(' '));
        request.path =
            headers.substr(request.method.size() + 1,
                           headers.find(' ', request.method.size() + 1) - request.method.size() - 1);
        request.contentType = Header(headers, "content-type");
        request.body = data.substr(headerEnd + 4);
        {
            std::lock_guard lock(mutex);
            seen.push_back(request);
        }
        Answer(fd, request);
    }

    void Answer(int fd, const Seen& request) {
        const std::vector<uint8_t> bytes = AllByteValues();
        const std::string big(64 * 1024, 'z');
        if (request.path == "/bytes") return Send(fd, "200 OK", std::string(bytes.begin(), bytes.end()));
        if (request.path == "/echo") return Send(fd, "200 OK", request.body);
        if (request.path == "/big") return Send(fd, "200 OK", big);
        if (request.path == "/big-unsized")
            return SendRaw(fd, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big);
        if (request.path == "/loop")
            return SendRaw(
                fd,
                "HTTP/1.1 302 Found\r\nLocation: /loop\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        if (request.path == "/hang") return Hang(fd);
        Send(fd, "404 Not Found", "no such thing");
    }

    void Hang(int fd) {
        while (!stop) {
            pollfd wait{fd, POLLIN, 0};
            char byte;
            if (poll(&wait, 1, 10) > 0 && recv(fd, &byte, 1, 0) <= 0) return;  // the client gave up
        }
    }

    static void Send(int fd, const std::string& status, const std::string& body) {
        SendRaw(fd, "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                        "\r\nConnection: close\r\n\r\n" + body);
    }

    static void SendRaw(int fd, const std::string& bytes) {
        for (size_t sent = 0; sent < bytes.size();) {
            const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;  // the client closed first (a capped answer)
            sent += static_cast<size_t>(n);
        }
    }

    int listener = -1;
    uint16_t port = 0;
    std::atomic<bool> stop{false};
    static constexpr char kTlsHandshake = 0x16;  // first byte of a TLS ClientHello record
    std::atomic<int> connectionCount{0};
    std::atomic<int> tlsHellos{0};
    std::thread acceptor;
    std::vector<std::thread> connections;  // acceptor thread only, then the destructor
    mutable std::mutex mutex;
    std::vector<Seen> seen;
};

HttpRequest Plain(const std::string& url) {
    HttpRequest request;
    request.url = url;
    request.allowPlainHttp = true;
    return request;
}

// Sends one request and polls until its callback has run (or ten seconds pass).
std::optional<HttpResult> RunOne(HttpClient& client, HttpRequest request) {
    std::optional<HttpResult> result;
    client.Send(std::move(request), [&](const HttpResult& r) { result = r; });
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!result && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
    return result;
}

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
        EXPECT_NE(HttpClient::Perform(c.request).error.find(c.error), std::string::npos);
    }
    // The game's own shortcuts never allow plain http.
    std::optional<HttpResult> viaGet;
    client.Get(server.Url("/bytes"), [&](const HttpResult& r) { viaGet = r; });
    ASSERT_TRUE(WaitFor([&] { return client.Poll() > 0; }));
    ASSERT_TRUE(viaGet);
    EXPECT_NE(viaGet->error.find("plain http refused"), std::string::npos);
    EXPECT_EQ(server.Connections(), 0);
}

// The loopback server speaks no TLS: the request must fail in the handshake with a readable
// reason rather than fall back to plain text or hang.
TEST_F(HttpClientTest, HttpsToAServerWithoutTlsFailsTheHandshake) {
    HttpRequest request;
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
    ASSERT_TRUE(WaitFor([&] { return server.Requests().size() == 3; }));
    std::this_thread::sleep_for(100ms);  // answers are in; nothing may run until Poll
    EXPECT_TRUE(ranOn.empty());
    EXPECT_EQ(client.Pending(), 3);

    // A callback may queue the next request from inside Poll.
    client.Send(Plain(server.Url("/bytes")), [&](const HttpResult& first) {
        record(first);
        client.Send(Plain(server.Url("/echo")), record);
    });
    ASSERT_TRUE(WaitFor([&] {
        client.Poll();
        return client.Pending() == 0;
    }));
    ASSERT_EQ(ranOn.size(), 5u);
    for (const auto& id : ranOn) EXPECT_EQ(id, std::this_thread::get_id());
    std::sort(bodies.begin(), bodies.begin() + 3);
    EXPECT_EQ(bodies[0], "request 0");
    EXPECT_EQ(bodies[2], "request 2");
}

TEST_F(HttpClientTest, ThrowingCallbackIsLoggedAndOthersStillRun) {
    std::vector<std::string> errors;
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
    SetLogSink(previous);
    ASSERT_TRUE(done);
    EXPECT_EQ(ran, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("bad answer"), std::string::npos);
}

TEST(HttpClientShutdown, DestroyingTheClientCancelsWorkPromptlyWithoutCallbacks) {
    LoopbackServer server;
    const auto token = std::make_shared<int>(0);  // every callback holds a copy
    int ran = 0;
    const auto started = std::chrono::steady_clock::now();
    {
        HttpClient client;
        for (int i = 0; i < 3; ++i) {
            HttpRequest request = Plain(server.Url("/hang"));
            request.timeoutMs = 60000;
            client.Send(request, [&ran, token](const HttpResult&) { ++ran; });
        }
        client.Send(Plain(server.Url("/bytes")), [&ran, token](const HttpResult&) { ++ran; });
        ASSERT_TRUE(WaitFor([&] { return server.Requests().size() == 4; }));
        std::this_thread::sleep_for(50ms);  // the /bytes answer is in, but never polled
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(token.use_count(), 1);  // the callbacks were released, not leaked
}

}  // namespace
}  // namespace eng
