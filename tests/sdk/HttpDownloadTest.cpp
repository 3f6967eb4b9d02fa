// Picture and byte downloads against a loopback HTTP server: what is kept, what is refused (plain http,
// the caps, bytes that are no picture, a silent server) and what is left untouched.

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/HttpClient.h"
#include "sdk/Analytics.h"
#include "sdk/HttpDownload.h"
#include "tests/sdk/SdkTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/ScratchDataDir.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Makes a valid PNG of one flat grey, three bytes a pixel, so Png(4, 3) encodes 36 pixel bytes in
// rows of 12.
Bytes Png(int width, int height) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 3, 200);
    Bytes out;
    // The writer takes a plain function pointer, so the lambda captures nothing and gets `out`
    // through the context argument. It appends because the encoder may hand over its output in
    // several pieces.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* bytes = static_cast<Bytes*>(context);
            bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &out, width, height, 3, pixels.data(), width * 3);
    return out;
}

// A missing file reads as empty, which equals none of the pictures used here, so a deleted file
// cannot pass for one left untouched.
Bytes ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream is closed at the end of the statement, so the bytes are on disk before the
// download starts.
void WriteAll(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Each path answers 200 with its bytes; "/missing" is 404 and "/hang" never answers.
class PictureServer : public testsupport::LoopbackHttpServer {
public:
    // The map moves into the handler, which keeps the files for as long as the server may call it.
    explicit PictureServer(std::map<std::string, Bytes> files)
        : LoopbackHttpServer(
              [files = std::move(files)](LoopbackHttpServer& server, int fd, const Request& request) {
                  if (request.path == "/hang") return server.Hang(fd);
                  const auto file = files.find(request.path);
                  if (file == files.end()) return Send(fd, "404 Not Found", "no");
                  Send(fd, "200 OK", std::string(file->second.begin(), file->second.end()));
              }) {}
};

class HttpDownloadTest : public sdktest::SdkTest {
protected:
    // Polls the HTTP client as the frame loop does until the callback has run.
    template <class Done>
    static void PollUntil(const Done& done) {
        // The 20 seconds are only a stop for a callback that never comes. They are far longer than
        // the client's own time limits, so a download that times out still reports its failure
        // through the callback first.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            eng::Http().Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(done()) << "the download never finished";
    }
    // The test server speaks plain http, which the default limits refuse, so tests that want an
    // answer must allow it here.
    static HttpDownload::Limits Loopback() {
        HttpDownload::Limits limits;
        limits.allowPlainHttp = true;
        limits.timeoutMs = 2000;
        return limits;
    }
    /// Downloads `path` over `into` and tells whether it was kept.
    bool Fetch(const PictureServer& server, const std::string& path, const std::string& into,
               const HttpDownload::Limits& limits) {
        // Empty means that the callback has not run yet, which a bare bool could not tell from a
        // refused download.
        std::optional<bool> saved;
        HttpDownload::GetPicture(
            server.Url(path), into, [&](bool ok) { saved = ok; }, limits);
        PollUntil([&] { return saved.has_value(); });
        // The assertion in PollUntil leaves only that helper, so this line is reached even if no
        // callback came, and then counts as not kept.
        return saved.value_or(false);
    }

    testsupport::ScratchFolder folder{"sdk_download"};
};

TEST_F(HttpDownloadTest, OnlyAPictureWithinTheCapsIsKept) {
    // The two pictures differ, so the file's bytes show which one is there. Of this one,
    // "/cut.png" gets the first 40 bytes: the signature (8) and the header chunk (25) are
    // complete, so the size can be read, but the file breaks off before any pixel data.
    const Bytes picture = Png(4, 3);
    const Bytes old = Png(1, 1);
    PictureServer server({{"/icon.png", picture},
                          {"/wide.png", Png(300, 1)},
                          {"/tall.png", Png(1, 300)},
                          {"/page.html", Bytes{'<', 'h', 't', 'm', 'l', '>'}},
                          {"/cut.png", Bytes(picture.begin(), picture.begin() + 40)},
                          {"/big.png", Png(120, 120)}});
    HttpDownload::Limits limits = Loopback();
    // Wide and tall pictures exceed this on one side each (300 against 256), so both sides have to
    // be checked.
    limits.maxDimension = 256;
    limits.maxBytes = 4096;
    // The wide picture must fit the byte cap, or its refusal would say nothing about the dimension
    // cap. The next line secures the reverse: the 120 x 120 picture is within 256 on both sides,
    // so only the later cap of 60 bytes can refuse it.
    ASSERT_LT(Png(300, 1).size(), limits.maxBytes);
    ASSERT_GT(Png(120, 120).size(), 60u);
    const std::string path = folder.File("icon.png");

    struct Case {
        const char* path;
        bool kept;
    };
    for (const Case c : {Case{"/wide.png", false}, Case{"/tall.png", false}, Case{"/page.html", false},
                         Case{"/cut.png", false}, Case{"/missing", false}, Case{"/icon.png", true}}) {
        SCOPED_TRACE(c.path);
        // The old picture is put back for each case, so every refusal is checked against an intact
        // file.
        WriteAll(path, old);
        EXPECT_EQ(Fetch(server, c.path, path, limits), c.kept);
        // A refused download must leave the earlier picture byte for byte, and neither result may
        // leave the temporary behind.
        EXPECT_EQ(ReadAll(path), c.kept ? picture : old);
        EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    }

    limits.maxBytes = 60;  // smaller than the 120 x 120 picture
    WriteAll(path, old);
    EXPECT_FALSE(Fetch(server, "/big.png", path, limits));
    EXPECT_EQ(ReadAll(path), old);
}

TEST_F(HttpDownloadTest, PlainHttpIsRefusedAndASilentServerTimesOut) {
    testsupport::LogCapture log;
    PictureServer server({{"/icon.png", Png(2, 2)}});
    const std::string path = folder.File("icon.png");

    // Default limits, as opposed to Loopback(), so plain http is not allowed.
    HttpDownload::Limits https;
    EXPECT_FALSE(Fetch(server, "/icon.png", path, https));
    // No connection at all means that the address was refused before anything was sent, not that a
    // reply was thrown away.
    EXPECT_EQ(server.Connections(), 0) << "the game downloads over https only";

    HttpDownload::Limits quick = Loopback();
    quick.timeoutMs = 300;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Fetch(server, "/hang", path, quick));
    // Five seconds are generous against the 300 ms limit, yet well under the 20 seconds of
    // PollUntil, so the pass shows that the client's own limit ended the wait.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // Nothing was at this path to begin with, so neither failed attempt may have created a file.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(log.Contains("HttpDownload Error: ")) << log.All();
}

TEST_F(HttpDownloadTest, GetDataHandsOverTheBytesOrNothing) {
    // These bytes are no picture, and GetData must pass them on all the same. The leading zero
    // would show up any handling as a C string, which would end there.
    const Bytes body{0, 1, 2, 255};
    PictureServer server({{"/data", body}});
    // The outer optional tells whether the callback has run, the inner one whether it brought
    // bytes.
    std::optional<std::optional<Bytes>> got;
    HttpDownload::GetData(
        server.Url("/data"), [&](const std::optional<Bytes>& bytes) { got = bytes; }, Loopback());
    PollUntil([&] { return got.has_value(); });
    EXPECT_EQ(*got, body);
    // Without this the next PollUntil would return at once on the first download's result.
    got.reset();
    HttpDownload::GetData(
        server.Url("/missing"), [&](const std::optional<Bytes>& bytes) { got = bytes; }, Loopback());
    PollUntil([&] { return got.has_value(); });
    EXPECT_FALSE(got->has_value());
    // One event for the success and two for the failure, a general one and one with the reason
    // appended. The count is asserted first because the lines below index the list.
    ASSERT_EQ(Analytics::EventList.size(), 3u);  // queued: the cloud check has not ended here
    EXPECT_EQ(Analytics::EventList[0], "HttpDownload_Success");
    EXPECT_EQ(Analytics::EventList[1], "HttpDownload_Failed");
    EXPECT_TRUE(Analytics::EventList[2]->starts_with("HttpDownload_Failed_")) << *Analytics::EventList[2];
}

}  // namespace
