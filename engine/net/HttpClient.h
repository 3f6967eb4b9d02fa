#pragma once
// HTTP client over libcurl. Requests run on a worker thread; their results are handed back on
// the main thread by Poll(), which the frame loop calls once per frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct HttpResult {
    bool ok = false;            // transfer completed and the status was 2xx
    long status = 0;            // HTTP status, 0 when no answer arrived
    std::vector<uint8_t> body;  // answer bytes (capped at HttpRequest::maxBytes)
    std::string error;          // empty when ok; else curl's text or "HTTP <status>"
    std::string Text() const { return std::string(body.begin(), body.end()); }
};

struct HttpRequest {
    std::string url;
    std::string method = "GET";  // "GET" or "POST"
    std::string body;            // POST body (text)
    std::string contentType = "application/json; charset=utf-8";
    long timeoutMs = 15000;             // whole transfer
    size_t maxBytes = 8 * 1024 * 1024;  // larger answers fail with "answer too large"
    bool allowPlainHttp = false;        // http:// is refused unless set (tests on loopback)
    // Always on: certificate and host-name checks, at most 5 redirects, each on the request's
    // own scheme (never https to http). Other schemes (file, ftp ...) are refused.
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResult&)>;

    HttpClient();
    ~HttpClient();  // cancels pending requests; their callbacks never run
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Queues a request; the callback runs on the thread that calls Poll(). The first request
    /// loads libcurl (engine/net/CurlLibrary.h); when it cannot be loaded, every request fails
    /// with an error naming the library and the reason.
    void Send(HttpRequest request, Callback done);
    void Get(const std::string& url, Callback done);
    void Post(const std::string& url, const std::string& body, Callback done);

    /// Runs the callbacks of finished requests. Returns how many ran. A callback may Send();
    /// an exception it throws is logged and does not stop the others.
    int Poll();
    /// Requests queued or running whose callback has not run yet.
    int Pending() const;

    /// Blocking form for tools and tests (runs on the caller's thread, same rules; loads libcurl
    /// on that thread if no request has yet).
    /// Never call it from the frame loop: it waits up to the request's time-out.
    static HttpResult Perform(const HttpRequest& request);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

/// The process-wide client the game uses; the frame loop polls it.
HttpClient& Http();

}  // namespace eng
