// Local remote configuration: a values file, latency, throttling, main-thread continuations.

#include "engine/services/remoteconfig/LocalRemoteConfigClient.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace eng {

// Runs dependency checks, fetches and activations as tasks scheduled on a worker, with shared
// state under one mutex. A fetch passes through FetchAsync, CompleteFetch and AskService and fills
// only the fetched values. ActivateAsync copies those into the active set, which is what GetValue
// reads, so new values stay invisible until activation. File reading and fetch completion happen
// with the mutex released.
const char* DependencyStatusName(DependencyStatus status) {
    // Indexed by the enum's number, so the order must follow the enumerators.
    static const char* const names[] = {"Available", "Missing", "UpdateRequired", "Disabled", "Failed"};
    return names[static_cast<int>(status)];
}

const char* LastFetchStatusName(LastFetchStatus status) {
    static const char* const names[] = {"Success", "Failure", "Pending"};
    return names[static_cast<int>(status)];
}

LocalRemoteConfigClient::LocalRemoteConfigClient(RemoteConfigSettings remoteSettings, bool manualClock)
    : settings(std::move(remoteSettings)), worker("remote config", manualClock) {}

ServiceTask<DependencyStatus> LocalRemoteConfigClient::CheckAndFixDependenciesAsync() {
    auto task = ServiceTask<DependencyStatus>::Make(mainThread);
    std::lock_guard lock(mutex);
    // The status is taken at call time; changing the settings later does not alter a check already
    // scheduled.
    const DependencyStatus status = settings.dependencies;
    worker.Schedule(settings.checkSeconds, [task, status] { task.Succeed(status); });
    return task;
}

std::optional<std::map<std::string, std::string>> LocalRemoteConfigClient::ReadValuesFile(
    const std::string& path, std::string& error) {
    const std::string name = std::filesystem::path(path).filename().string();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = name + ": cannot read \"" + path + "\"";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions turned off, bad JSON yields a discarded value, which the next line tests.
    const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = name + ": expected a JSON object of string values";
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : doc.items()) {
        // One non-string value rejects the whole file, so a partial set is never delivered:
        // {"lives": 3} fails with "lives: expected a string, found 3".
        if (!value.is_string()) {
            error = name + ": " + key + ": expected a string, found " + value.dump();
            return std::nullopt;
        }
        values[key] = value.get<std::string>();
    }
    return values;
}

LocalRemoteConfigClient::Answer LocalRemoteConfigClient::AskService(
    std::map<std::string, std::string>& values, std::string& error) {
    std::string path;
    {
        // Only the path copy is locked, so a slow disk does not hold up main-thread calls such as
        // GetValue.
        std::lock_guard lock(mutex);
        path = settings.valuesFile;
    }
    if (std::filesystem::path(path).is_relative()) path = (std::filesystem::path(DataDir()) / path).string();
    auto read = ReadValuesFile(path, error);
    if (!read) return Answer::Error;
    values = std::move(*read);
    return Answer::Values;
}

ServiceTask<bool> LocalRemoteConfigClient::FetchAsync(double maxCacheAgeSeconds) {
    auto task = ServiceTask<bool>::Make(mainThread);
    std::lock_guard lock(mutex);
    // Set before any work is scheduled, so Info shows Pending as soon as the call returns, unless
    // the cache answers below.
    info.lastFetchStatus = LastFetchStatus::Pending;
    const double now = worker.Now();
    // Fetched at 100 s with a maximum age of 60, a call at 130 uses the cache; at 160 the age is
    // no longer below 60 and the service is asked. hasFetched keeps the initial fetchTime of 0
    // from passing as a real fetch.
    if (hasFetched && maxCacheAgeSeconds > 0.0 && now - info.fetchTime < maxCacheAgeSeconds) {
        // Fresh enough: answered from the cache, without asking the service.
        info.lastFetchStatus = LastFetchStatus::Success;
        info.failureReason = FetchFailureReason::None;
        worker.Schedule(0.0, [task] { task.Succeed(true); });
        return task;
    }
    // Throttling is judged when the latency has passed, not here, so of two overlapping fetches
    // the later one can be refused.
    worker.Schedule(settings.fetchSeconds, [this, task] { CompleteFetch(task); });
    return task;
}

void LocalRemoteConfigClient::CompleteFetch(const ServiceTask<bool>& task) {
    // Negative means not throttled; it carries the decision out of the locked block.
    double throttledUntil = -1.0;
    {
        std::lock_guard lock(mutex);
        const double now = worker.Now();
        // With an answer at 10 s and an interval of 30, a fetch completing at 25 is refused until
        // 40. The refusal leaves lastServiceFetch alone, so retrying does not lengthen the wait.
        if (lastServiceFetch >= 0.0 && now - lastServiceFetch < settings.throttleSeconds) {
            throttledUntil = lastServiceFetch + settings.throttleSeconds;
            info.lastFetchStatus = LastFetchStatus::Failure;
            info.failureReason = FetchFailureReason::Throttled;
            info.failureText = "throttled";
            info.throttledEndTime = throttledUntil;
        }
    }
    if (throttledUntil >= 0.0) {
        task.Fault("fetch throttled until " + std::to_string(throttledUntil) + " s");
        return;
    }
    std::map<std::string, std::string> values;
    std::string error;
    const Answer answer = AskService(values, error);
    // lastServiceFetch also stays unchanged, so an unanswered fetch does not throttle the next.
    if (answer == Answer::Never) return;  // stays pending
    {
        std::lock_guard lock(mutex);
        // Error answers count towards throttling too.
        lastServiceFetch = worker.Now();
        if (answer == Answer::Error) {
            info.lastFetchStatus = LastFetchStatus::Failure;
            info.failureReason = FetchFailureReason::Error;
            // The earlier fetched values and fetchTime survive a failure, so they can still be
            // activated.
            info.failureText = error;
        } else {
            fetched = std::move(values);
            hasFetched = true;
            info.lastFetchStatus = LastFetchStatus::Success;
            info.failureReason = FetchFailureReason::None;
            info.failureText.clear();
            info.fetchTime = lastServiceFetch;
        }
    }
    // The task completes after info is updated and the mutex released, so a continuation reading
    // Info finds this outcome or a newer one.
    if (answer == Answer::Error) {
        LogWarning("remote config: fetch failed: " + error);
        task.Fault(error);
    } else {
        task.Succeed(true);
    }
}

// Takes no lock before scheduling: the scripted client calls this while holding the mutex, and
// locking again would deadlock.
ServiceTask<bool> LocalRemoteConfigClient::ActivateAsync() {
    auto task = ServiceTask<bool>::Make(mainThread);
    worker.Schedule(0.0, [this, task] {
        bool changed = false;
        {
            std::lock_guard lock(mutex);
            // Compared before the copy. Activating twice without a new fetch gives false the
            // second time, as does activating before any fetch.
            changed = hasFetched && fetched != active;
            if (hasFetched) active = fetched;
        }
        task.Succeed(changed);
    });
    return task;
}

std::optional<std::string> LocalRemoteConfigClient::GetValue(const std::string& key) const {
    std::lock_guard lock(mutex);
    const auto found = active.find(key);
    if (found == active.end()) return std::nullopt;
    return found->second;
}

FetchInfo LocalRemoteConfigClient::Info() const {
    // The copy is made under the lock, so status, reason and times belong together.
    std::lock_guard lock(mutex);
    return info;
}

}  // namespace eng
