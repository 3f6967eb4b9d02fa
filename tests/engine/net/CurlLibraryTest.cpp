// libcurl is opened by the first request, not at start, and a library that cannot be opened or
// used turns every request into a clear failure instead of a crash. The checks that need a process
// where nothing has loaded curl yet run in a fresh copy of this test binary (it does not link curl).

#include <arpa/inet.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "NetTestSupport.h"
#include "engine/log/Log.h"
#include "engine/net/CurlLibrary.h"
#include "engine/net/HttpClient.h"
#include "tests/support/LoopbackHttpServer.h"

namespace eng {
namespace {

using namespace std::chrono_literals;

constexpr const char* kMissingLibrary = "libno-such-network-library.so.4";

bool CurlInProcess() {
    void* handle = dlopen(kCurlLibraryName, RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);  // only drops the reference NOLOAD added
    return handle != nullptr;
}

class OkServer : public testsupport::LoopbackHttpServer {
public:
    OkServer()
        : LoopbackHttpServer(
              [](LoopbackHttpServer&, int fd, const Request&) { Send(fd, "200 OK", "fine"); }) {}
};

using nettest::Plain;
using nettest::RunOne;

// Runs `check` in a fresh process started from this binary, where no other test has touched curl.
// `check` returns what went wrong, or nothing.
void InFreshProcess(const std::function<std::string()>& check) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::string failure = check();
            std::fprintf(stderr, "%s\n", failure.empty() ? "fresh process passed" : failure.c_str());
            std::_Exit(failure.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "fresh process passed");
}

TEST(CurlLoading, TheFirstRequestLoadsTheLibraryNotTheClientOrItsPolling) {
    InFreshProcess([]() -> std::string {
        if (CurlInProcess()) return "libcurl was in the process before anything ran";
        OkServer server;
        HttpClient client;
        for (int frame = 0; frame < 5; ++frame) {
            client.Poll();
            std::this_thread::sleep_for(10ms);
        }
        if (CurlInProcess()) return "making and polling the client loaded libcurl";
        const auto result = RunOne(client, Plain(server.Url("/")));
        if (!result || !result->ok)
            return "the first request failed: " + (result ? result->error : "no answer");
        if (result->Text() != "fine") return "unexpected answer: " + result->Text();
        if (!CurlInProcess()) return "libcurl is not in the process after a request";
        return {};
    });
    // The blocking form loads it as well, with no client in the process.
    InFreshProcess([]() -> std::string {
        OkServer server;
        if (CurlInProcess()) return "libcurl was in the process before Perform";
        const HttpResult result = HttpClient::Perform(Plain(server.Url("/")));
        if (!result.ok) return "Perform failed: " + result.error;
        if (!CurlInProcess()) return "libcurl is not in the process after Perform";
        return {};
    });
}

TEST(CurlLoading, AnUnloadableLibraryFailsEveryRequestAtOnceWithOneLogLine) {
    InFreshProcess([]() -> std::string {
        SetCurlLibraryNameForTests(kMissingLibrary);
        int errorLines = 0;
        SetLogSink([&](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error && line.find(kMissingLibrary) != std::string_view::npos)
                ++errorLines;
        });
        OkServer server;
        {
            HttpClient client;
            for (int i = 0; i < 2; ++i) {
                const auto result = RunOne(client, Plain(server.Url("/")));
                if (!result) return "the callback never ran";
                if (result->ok) return "a request succeeded without the library";
                if (result->error.find(std::string("cannot load the network library ") + kMissingLibrary) ==
                        std::string::npos ||
                    result->error.find("cannot open shared object file") == std::string::npos)
                    return "unclear error: " + result->error;
            }
            const HttpResult blocking = HttpClient::Perform(Plain(server.Url("/")));
            if (blocking.ok || blocking.error.find(kMissingLibrary) == std::string::npos)
                return "Perform gave: " + blocking.error;
        }
        SetLogSink({});
        if (errorLines != 1) return "the failure was logged " + std::to_string(errorLines) + " times";
        if (server.Connections() != 0) return "a request reached the server";
        return {};
    });
}

// A loopback port that takes connections (the kernel completes them) but never reads or answers:
// an https request to it stays in its TLS handshake.
class SilentPort {
public:
    SilentPort() {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(fd, 4) == 0 &&
            getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
    }
    ~SilentPort() { close(fd); }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;
    int port = 0;  // 0 when the port could not be opened

private:
    int fd = -1;
};

// The game's client is a static made before the first request loads curl, so the TLS library's
// exit clean-up is registered after it and would run first, under a worker still holding a TLS
// connection. The client must be stopped before that clean-up.
TEST(CurlLoading, ExitingWithATlsRequestInFlightOnAStaticClientEndsCleanly) {
    InFreshProcess([]() -> std::string {
        static SilentPort silent;
        if (silent.port == 0) return "cannot open a loopback port";
        static HttpClient client;
        HttpRequest request;
        request.url = "https://127.0.0.1:" + std::to_string(silent.port) + "/";
        request.timeoutMs = 60000;
        bool answered = false;
        client.Send(request, [&answered](const HttpResult&) { answered = true; });
        std::this_thread::sleep_for(200ms);  // connected, ClientHello sent, waiting for an answer
        for (int i = 0; i < 5; ++i) client.Poll();
        if (answered) return "the request ended although nothing answered";
        std::fprintf(stderr, "fresh process passed\n");
        std::exit(0);  // runs the exit handlers and static destructors, as the game's own exit does
    });
}

TEST(CurlLoading, LoadFailuresNameTheLibraryAndTheReason) {
    const struct {
        const char* name;
        const char* start;
        const char* reason;
    } cases[] = {
        {kMissingLibrary, "cannot load the network library libno-such-network-library.so.4: ",
         "cannot open shared object file"},
        {"libm.so.6", "cannot use the network library libm.so.6: ", "undefined symbol: curl_global_init"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CurlLibrary lib = LoadCurlLibrary(c.name);
        EXPECT_EQ(lib.error.rfind(c.start, 0), 0u) << lib.error;
        EXPECT_NE(lib.error.find(c.reason), std::string::npos) << lib.error;
        EXPECT_EQ(lib.easyInit, nullptr);
    }
    const CurlLibrary real = LoadCurlLibrary(kCurlLibraryName);
    EXPECT_EQ(real.error, "");
    EXPECT_NE(real.multiInfoRead, nullptr);
}

TEST(CurlLoading, LibrariesOlderThanTheOptionsTheClientSetsAreRefused) {
    const struct {
        unsigned int version;
        const char* problem;
    } cases[] = {
        {0x075100, "libcurl 7.81.0 is too old (7.87.0 or newer is needed)"},
        {0x075601, "libcurl 7.86.1 is too old (7.87.0 or newer is needed)"},
        {0x075700, ""},
        {0x080b00, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CurlVersionProblem(c.version), c.problem) << std::hex << c.version;
}

}  // namespace
}  // namespace eng
