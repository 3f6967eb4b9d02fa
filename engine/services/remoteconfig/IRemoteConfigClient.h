#pragma once
// The remote-configuration client (with the dependency check the analytics and configuration services
// need first): fetch with a maximum cache age, activate, read a string by key, the last fetch's
// status, failure reason, throttled-until time and fetch time. Calls return tasks whose
// continuations run on the main thread in Poll. Backends: "local" (values from a JSON file under
// data/) and "scripted" (tests).

#include <optional>
#include <string>
#include <string_view>

#include "engine/services/ServiceTask.h"

namespace eng {

enum class DependencyStatus { Available = 0, Missing = 1, UpdateRequired = 2, Disabled = 3, Failed = 4 };
const char* DependencyStatusName(DependencyStatus status);  // "Available" ...

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
const char* LastFetchStatusName(LastFetchStatus status);
enum class FetchFailureReason { None = 0, Error = 1, Throttled = 2 };

struct FetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;  // Pending also before any fetch
    FetchFailureReason failureReason = FetchFailureReason::None;
    std::string failureText;        // why, for Error
    double throttledEndTime = 0.0;  // client seconds until which fetches are refused (Throttled)
    double fetchTime = 0.0;         // client seconds of the last successful fetch; 0: none yet
};

/// Main thread (the tasks complete on the client's thread; continuations come back in Poll).
class IRemoteConfigClient {
public:
    virtual ~IRemoteConfigClient() = default;
    virtual std::string_view Name() const = 0;

    /// Whether the services can be used. The result is the status.
    virtual ServiceTask<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    /// Fetches unless the values fetched last are younger than `maxCacheAgeSeconds` (0: always ask the
    /// service, within its throttling). Succeeds when values were fetched; faults (with the reason in
    /// Error and in Info) when the fetch failed or was throttled. A fetch that never answers stays
    /// running with the status Pending.
    virtual ServiceTask<bool> FetchAsync(double maxCacheAgeSeconds) = 0;
    /// Makes the fetched values the active ones. The result: whether the active values changed.
    virtual ServiceTask<bool> ActivateAsync() = 0;
    /// An active value; absent for a key the service does not define.
    virtual std::optional<std::string> GetValue(const std::string& key) const = 0;
    virtual FetchInfo Info() const = 0;
    /// Seconds on the client's clock (the times in FetchInfo).
    virtual double Now() const = 0;

    /// Main thread, once per frame (Services::Poll does it): runs the tasks' continuations.
    virtual int Poll() = 0;
};

}  // namespace eng
