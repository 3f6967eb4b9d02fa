#pragma once
// What the network tests share: a plain-HTTP request for the loopback server, and one request sent
// and polled until its callback has run.

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "engine/net/HttpClient.h"

namespace eng::nettest {

inline HttpRequest Plain(const std::string& url) {
    HttpRequest request;
    request.url = url;
    request.allowPlainHttp = true;
    return request;
}

/// Sends one request and polls until its callback has run (or ten seconds pass).
inline std::optional<HttpResult> RunOne(HttpClient& client, HttpRequest request) {
    std::optional<HttpResult> result;
    client.Send(std::move(request), [&](const HttpResult& r) { result = r; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!result && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return result;
}

}  // namespace eng::nettest
