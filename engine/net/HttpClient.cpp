#include "engine/net/HttpClient.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <variant>

#include "engine/log/Log.h"
#include "engine/net/CurlLibrary.h"

namespace eng {
namespace {

// Redirects a server may send before the request fails; enough for a CDN hop or two.
constexpr long kMaxRedirects = 5;
// The worker re-checks its queue at least this often even if a wakeup were lost.
constexpr int kWorkerPollMs = 1000;

// One request in flight, owned by the worker (or by Perform's stack frame).
struct Transfer {
    const CurlLibrary& curl;
    HttpRequest request;
    std::string scheme;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::vector<uint8_t> body;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    Transfer(const CurlLibrary& lib, HttpRequest r)
        : curl(lib), request(std::move(r)), easy(curl.easyInit()) {}
    ~Transfer() {
        curl.easyCleanup(easy);
        curl.slistFreeAll(headers);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // Servers that send no length are cut off here; returning short makes curl abort.
    if (transfer->body.size() + bytes > transfer->request.maxBytes) {
        transfer->tooLarge = true;
        return 0;
    }
    transfer->body.insert(transfer->body.end(), data, data + bytes);
    return bytes;
}

HttpResult Failure(std::string error) {
    HttpResult result;
    result.error = std::move(error);
    return result;
}

// Empty when the URL may be fetched; otherwise why not. Fills in the scheme.
std::string CheckUrl(const CurlLibrary& curl, const HttpRequest& request, std::string& scheme) {
    CURLU* url = curl.url();
    char* part = nullptr;
    const bool parsed = url && curl.urlSet(url, CURLUPART_URL, request.url.c_str(), 0) == CURLUE_OK &&
                        curl.urlGet(url, CURLUPART_SCHEME, &part, 0) == CURLUE_OK;
    scheme = part ? part : "";
    curl.free(part);
    curl.urlCleanup(url);
    if (!parsed) return "invalid URL \"" + request.url + "\"";
    if (scheme == "https") return {};
    if (scheme == "http" && request.allowPlainHttp) return {};
    if (scheme == "http") return "plain http refused (https required): " + request.url;
    return "unsupported scheme \"" + scheme + "\" in " + request.url;
}

std::string CheckRequest(const CurlLibrary& curl, const HttpRequest& request, std::string& scheme) {
    if (request.method != "GET" && request.method != "POST")
        return "unsupported method \"" + request.method + "\" (expected GET or POST)";
    if (request.timeoutMs <= 0)
        return "invalid time-out " + std::to_string(request.timeoutMs) + " ms (expected > 0)";
    if (request.contentType.find_first_of("\r\n") != std::string::npos)
        return "invalid content type (line break)";
    return CheckUrl(curl, request, scheme);
}

void SetSafetyOptions(Transfer& t) {
    CURL* easy = t.easy;
    const auto setopt = t.curl.easySetopt;
    // A redirect may only stay on the scheme the request started with: never https to http.
    setopt(easy, CURLOPT_PROTOCOLS_STR, t.request.allowPlainHttp ? "http,https" : "https");
    setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, t.scheme.c_str());
    setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    setopt(easy, CURLOPT_TIMEOUT_MS, t.request.timeoutMs);
    setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.request.maxBytes));
    setopt(easy, CURLOPT_NOSIGNAL, 1L);  // signals would hit whichever thread runs the game
    // Cancelling must not wait for a slow name look-up to finish.
    setopt(easy, CURLOPT_QUICK_EXIT, 1L);
}

void SetBodyOptions(Transfer& t) {
    CURL* easy = t.easy;
    const auto setopt = t.curl.easySetopt;
    setopt(easy, CURLOPT_URL, t.request.url.c_str());
    setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
    setopt(easy, CURLOPT_WRITEDATA, &t);
    setopt(easy, CURLOPT_ERRORBUFFER, t.errorText);
    setopt(easy, CURLOPT_PRIVATE, &t);
    if (t.request.method != "POST") return;
    setopt(easy, CURLOPT_POST, 1L);
    setopt(easy, CURLOPT_POSTFIELDS, t.request.body.data());
    setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request.body.size()));
    t.headers = t.curl.slistAppend(t.headers, ("Content-Type: " + t.request.contentType).c_str());
    t.headers = t.curl.slistAppend(t.headers, "Expect:");  // no wait for "100 Continue"
    setopt(easy, CURLOPT_HTTPHEADER, t.headers);
}

// A transfer ready to run, or the result that says why it cannot run.
std::variant<std::unique_ptr<Transfer>, HttpResult> MakeTransfer(const CurlLibrary& curl,
                                                                 HttpRequest request) {
    std::string scheme;
    std::string problem = CheckRequest(curl, request, scheme);
    if (!problem.empty()) return Failure(std::move(problem));
    auto transfer = std::make_unique<Transfer>(curl, std::move(request));
    if (!transfer->easy) return Failure("cannot create a transfer (out of memory)");
    transfer->scheme = std::move(scheme);
    SetSafetyOptions(*transfer);
    SetBodyOptions(*transfer);
    return transfer;
}

HttpResult Finish(Transfer& t, CURLcode code) {
    HttpResult result;
    t.curl.easyGetinfo(t.easy, CURLINFO_RESPONSE_CODE, &result.status);
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = "answer too large";
        return result;
    }
    if (code != CURLE_OK) {
        result.error = t.errorText[0] ? t.errorText : t.curl.easyStrerror(code);
        return result;
    }
    result.body = std::move(t.body);
    result.ok = result.status >= 200 && result.status < 300;
    if (!result.ok) result.error = "HTTP " + std::to_string(result.status);
    return result;
}

}  // namespace

struct HttpClient::Impl {
    // Shared between the game thread and the worker, under the mutex.
    std::mutex mutex;
    std::condition_variable wake;  // until curl is loaded the worker sleeps on this, not in curl
    std::deque<std::pair<uint64_t, HttpRequest>> queued;
    std::vector<std::pair<uint64_t, HttpResult>> finished;
    bool stopping = false;
    // Set once by the worker when its first request loads curl; null until then (and for good
    // when curl could not be loaded).
    const CurlLibrary* curl = nullptr;
    CURLM* multi = nullptr;

    // Game thread only (the mutex guards them too so Pending() may be read anywhere). Callbacks
    // never reach the worker, so whatever they capture is made and destroyed on the game thread.
    std::map<uint64_t, Callback> callbacks;
    uint64_t nextId = 1;

    std::thread worker;
    std::once_flag halted;

    // Worker thread only.
    std::map<CURL*, std::pair<uint64_t, std::unique_ptr<Transfer>>> active;

    void Run();
    bool WaitForRequests();
    bool StartCurl();
    void FailEveryRequest(const std::string& error);
    void RunTransfers();
    bool StartQueued();
    void CollectDone();
    void Deliver(uint64_t id, HttpResult result);
    void Wake();
    void Halt();

    // Clients whose worker has loaded curl. The TLS library under curl registers its own clean-up
    // with atexit when curl is first initialised: for the game's static client that is after the
    // client was made, so the clean-up would run before the client's destructor and pull the TLS
    // state from under its worker and its open connections. A handler registered after curl's
    // initialisation runs before that clean-up and halts these clients first.
    struct Live {
        std::mutex mutex;
        std::set<Impl*> clients;
    };
    static Live& LiveClients();
    static void HaltLiveClients();
    void JoinLive();
    void LeaveLive();
};

HttpClient::Impl::Live& HttpClient::Impl::LiveClients() {
    static Live* live = new Live;  // never destroyed: static clients leave it during exit
    return *live;
}

void HttpClient::Impl::HaltLiveClients() {
    Live& live = LiveClients();
    std::lock_guard lock(live.mutex);
    for (Impl* client : live.clients) client->Halt();
}

// Worker thread, once curl is loaded (so its atexit clean-up is already registered).
void HttpClient::Impl::JoinLive() {
    static std::once_flag once;
    std::call_once(once, [] { std::atexit(HaltLiveClients); });
    Live& live = LiveClients();
    std::lock_guard lock(live.mutex);
    live.clients.insert(this);
}

void HttpClient::Impl::LeaveLive() {
    Live& live = LiveClients();
    std::lock_guard lock(live.mutex);
    live.clients.erase(this);
}

// Stops the worker and frees the transfer set; later calls do nothing.
void HttpClient::Impl::Halt() {
    std::call_once(halted, [this] {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        Wake();
        worker.join();
        if (multi) curl->multiCleanup(multi);
        std::lock_guard lock(mutex);
        multi = nullptr;
    });
}

void HttpClient::Impl::Run() {
    // The library is loaded by the first request, not when the client starts: the game makes
    // its client at once and usually sends nothing.
    if (!WaitForRequests()) return;
    if (StartCurl()) RunTransfers();
}

// Sleeps until a request is queued; false once the client is being destroyed.
bool HttpClient::Impl::WaitForRequests() {
    std::unique_lock lock(mutex);
    wake.wait(lock, [this] { return stopping || !queued.empty(); });
    return !stopping;
}

// Loads curl and makes the transfer set; when either fails, every request (now and later)
// fails with the reason and this returns false.
bool HttpClient::Impl::StartCurl() {
    const CurlLibrary& loaded = Curl();
    if (!loaded.error.empty()) {
        FailEveryRequest(loaded.error);
        return false;
    }
    CURLM* made = loaded.multiInit();
    if (!made) {
        FailEveryRequest("cannot create the transfer set (out of memory)");
        return false;
    }
    {
        std::lock_guard lock(mutex);
        curl = &loaded;
        multi = made;
    }
    JoinLive();
    return true;
}

void HttpClient::Impl::FailEveryRequest(const std::string& error) {
    while (WaitForRequests()) {
        std::lock_guard lock(mutex);
        for (auto& [id, request] : queued) finished.emplace_back(id, Failure(error));
        queued.clear();
    }
}

void HttpClient::Impl::RunTransfers() {
    while (StartQueued()) {
        int running = 0;
        curl->multiPerform(multi, &running);
        CollectDone();
        // Only a handle curl could not create fails here; pausing keeps that from spinning.
        if (curl->multiPoll(multi, nullptr, 0, kWorkerPollMs, nullptr) != CURLM_OK)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Cancelled transfers are dropped without a result: nobody is left to receive one.
    for (auto& [easy, entry] : active) curl->multiRemoveHandle(multi, easy);
    active.clear();
}

// Returns false once the client is being destroyed.
bool HttpClient::Impl::StartQueued() {
    std::deque<std::pair<uint64_t, HttpRequest>> starting;
    {
        std::lock_guard lock(mutex);
        if (stopping) return false;
        starting.swap(queued);
    }
    for (auto& [id, request] : starting) {
        auto made = MakeTransfer(*curl, std::move(request));
        if (auto* failed = std::get_if<HttpResult>(&made)) {
            Deliver(id, std::move(*failed));
            continue;
        }
        auto transfer = std::move(std::get<std::unique_ptr<Transfer>>(made));
        CURL* easy = transfer->easy;
        if (curl->multiAddHandle(multi, easy) != CURLM_OK) {
            Deliver(id, Failure("cannot start the transfer"));
            continue;
        }
        active.emplace(easy, std::make_pair(id, std::move(transfer)));
    }
    return true;
}

void HttpClient::Impl::CollectDone() {
    int left = 0;
    while (CURLMsg* message = curl->multiInfoRead(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        const CURLcode code = message->data.result;
        const auto found = active.find(easy);
        curl->multiRemoveHandle(multi, easy);
        if (found == active.end()) continue;
        Deliver(found->second.first, Finish(*found->second.second, code));
        active.erase(found);
    }
}

void HttpClient::Impl::Deliver(uint64_t id, HttpResult result) {
    std::lock_guard lock(mutex);
    finished.emplace_back(id, std::move(result));
}

// Rouses the worker wherever it sleeps: on the condition before curl is loaded, in curl's poll after.
void HttpClient::Impl::Wake() {
    const CurlLibrary* lib = nullptr;
    CURLM* sleeping = nullptr;
    {
        std::lock_guard lock(mutex);
        lib = curl;
        sleeping = multi;
    }
    wake.notify_one();
    // The transfer set lives until the destructor has joined the worker, so it is safe to wake here.
    if (sleeping) lib->multiWakeup(sleeping);
}

HttpClient::HttpClient() : impl(std::make_unique<Impl>()) {
    impl->worker = std::thread([impl = impl.get()] { impl->Run(); });
}

HttpClient::~HttpClient() {
    impl->Halt();
    impl->LeaveLive();  // after the worker has ended: until then it may still join the live set
}

void HttpClient::Send(HttpRequest request, Callback done) {
    {
        std::lock_guard lock(impl->mutex);
        const uint64_t id = impl->nextId++;
        impl->callbacks.emplace(id, std::move(done));
        impl->queued.emplace_back(id, std::move(request));
    }
    impl->Wake();
}

void HttpClient::Get(const std::string& url, Callback done) {
    HttpRequest request;
    request.url = url;
    Send(std::move(request), std::move(done));
}

void HttpClient::Post(const std::string& url, const std::string& body, Callback done) {
    HttpRequest request;
    request.url = url;
    request.method = "POST";
    request.body = body;
    Send(std::move(request), std::move(done));
}

int HttpClient::Poll() {
    std::vector<std::pair<Callback, HttpResult>> ready;
    {
        std::lock_guard lock(impl->mutex);
        for (auto& [id, result] : impl->finished) {
            const auto found = impl->callbacks.find(id);
            if (found == impl->callbacks.end()) continue;
            ready.emplace_back(std::move(found->second), std::move(result));
            impl->callbacks.erase(found);
        }
        impl->finished.clear();
    }
    // Run outside the lock: a callback may send the next request.
    for (auto& [callback, result] : ready) {
        if (!callback) continue;
        try {
            callback(result);
        } catch (const std::exception& e) {
            LogError(std::string("http: a request callback threw: ") + e.what());
        } catch (...) {
            LogError("http: a request callback threw an unknown exception");
        }
    }
    return static_cast<int>(ready.size());
}

int HttpClient::Pending() const {
    std::lock_guard lock(impl->mutex);
    return static_cast<int>(impl->callbacks.size());
}

HttpResult HttpClient::Perform(const HttpRequest& request) {
    const CurlLibrary& curl = Curl();  // loads the library on this thread if no request has yet
    if (!curl.error.empty()) return Failure(curl.error);
    auto made = MakeTransfer(curl, request);
    if (auto* failed = std::get_if<HttpResult>(&made)) return std::move(*failed);
    Transfer& transfer = *std::get<std::unique_ptr<Transfer>>(made);
    return Finish(transfer, curl.easyPerform(transfer.easy));
}

HttpClient& Http() {
    static HttpClient client;
    return client;
}

}  // namespace eng
