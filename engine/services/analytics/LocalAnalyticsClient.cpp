// The local analytics log.

#include "engine/services/analytics/LocalAnalyticsClient.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace eng {
namespace {

// Gives the current UTC time in ISO 8601 form with milliseconds, such as 2024-03-05T07:08:09.042Z.
std::string UtcNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    // A time_t holds whole seconds, so the milliseconds are taken separately as the remainder of
    // the same `now`.
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    // Fills the caller's own `tm` rather than a shared static one, which matters because LogEvent
    // gets here before it takes the mutex.
    gmtime_r(&t, &tm);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
    return text;
}

}  // namespace

LocalAnalyticsClient::LocalAnalyticsClient(std::string file) : logFile(std::move(file)) {}

void LocalAnalyticsClient::SetAnalyticsCollectionEnabled(bool on) {
    std::lock_guard lock(mutex);
    enabled = on;
}

bool LocalAnalyticsClient::IsAnalyticsCollectionEnabled() const {
    std::lock_guard lock(mutex);
    return enabled;
}

void LocalAnalyticsClient::SetSessionTimeoutDuration(double seconds) {
    // Written as a negated test so that NaN is refused along with zero and negative values.
    if (!(seconds > 0.0)) {
        LogWarning("analytics: a session time-out must be more than 0 seconds, got " +
                   std::to_string(seconds));
        return;
    }
    std::lock_guard lock(mutex);
    sessionTimeout = seconds;
}

double LocalAnalyticsClient::SessionTimeoutDuration() const {
    std::lock_guard lock(mutex);
    return sessionTimeout;
}

bool LocalAnalyticsClient::IsSecretName(const std::string& name) {
    std::string lower(name);
    // Folding the case first makes "AuthToken" match. The lambda takes unsigned char because
    // tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // A word counts anywhere in the name, so "user_token_id" is redacted too.
    for (const char* word :
         {"password", "passwd", "secret", "token", "apikey", "api_key", "auth", "credential"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

std::string LocalAnalyticsClient::FormatLine(const std::string& time, const std::string& name,
                                             const std::vector<AnalyticsParameter>& parameters) {
    // The ordered JSON type keeps insertion order, so each line starts with its time and event
    // name.
    nlohmann::ordered_json line = {{"time", time}, {"event", name}};
    if (!parameters.empty()) {
        nlohmann::ordered_json params = nlohmann::ordered_json::object();
        for (const AnalyticsParameter& p : parameters) {
            // Values are stored by name, so a repeated parameter name keeps its last value.
            if (IsSecretName(p.name))
                params[p.name] = "<redacted>";
            else
                std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
        }
        line["params"] = std::move(params);
    }
    // Invalid UTF-8 becomes U+FFFD rather than failing the line.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void LocalAnalyticsClient::LogEvent(const std::string& name,
                                    const std::vector<AnalyticsParameter>& parameters) {
    if (name.empty()) {
        LogWarning("analytics: an event without a name is dropped");
        return;
    }
    // Formatting needs no shared state and stays outside the lock, so threads wait for each other
    // only while writing.
    const std::string line = FormatLine(UtcNow(), name, parameters);
    std::lock_guard lock(mutex);
    // Checked under the lock the setter uses: once switching off has returned, no further event is
    // written.
    if (!enabled) return;
    std::error_code ec;
    // Errors are not tested here; a missing directory shows up as a failed open below.
    std::filesystem::create_directories(std::filesystem::path(logFile).parent_path(), ec);
    std::ofstream out(logFile, std::ios::binary | std::ios::app);
    out << line << '\n';
    // Pushes buffered text out now, so that a failed write is visible in the test that follows.
    out.flush();
    if (!out && !reportedWriteFailure) {
        reportedWriteFailure = true;  // once, not once per event
        LogError("analytics: cannot write the event log \"" + logFile + "\"");
    }
}

}  // namespace eng
