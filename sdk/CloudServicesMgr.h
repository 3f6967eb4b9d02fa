#pragma once
// The hosted analytics and remote-configuration services: the start-up dependency check, analytics
// switched on when they are available, the one remote-configuration fetch of the run and its result
// handed to the caller's callback. Continuations run on the main thread (the client's own ones).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/remoteconfig/IRemoteConfigClient.h"
#include "sdk/Analytics.h"

namespace eng {
class ClassFieldsBuilder;
}

/// The remote-configuration part of the client: fetch, activate, read a string by key.
class CloudRemoteConfig {
public:
    using RemoteConfigFetchCallBack = std::function<void(eng::LastFetchStatus status)>;

    /// Fetches with a cache age of zero; the callback hears how it ended (Success only once the
    /// values are also active). Returns the fetch's task.
    eng::ServiceTask<bool> FetchDataAsync(RemoteConfigFetchCallBack callback);
    /// The active value of `key`, or `defaultValue` when the service has none (or an empty one).
    std::optional<std::string> GetValue(const std::string& key,
                                        const std::optional<std::string>& defaultValue);

    const std::string& LastKey() const { return m_Key; }

private:
    void FetchComplete(const eng::ServiceTask<bool>& task);
    void Report(eng::LastFetchStatus status);

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);  // continuations test it
    RemoteConfigFetchCallBack m_RemoteConfigFetchCallBack;
    std::string m_Key;
};

class CloudServicesMgr {
public:
    /// The shared instance, made on first read. Main thread only.
    static CloudServicesMgr& Instance();

    /// The dependency check and, when it passes, the fetch. Nothing at all once a check has found the
    /// services available.
    void Init(CloudRemoteConfig::RemoteConfigFetchCallBack callback);

    ::CloudAnalytics cloudAnalytics;
    ::CloudRemoteConfig cloudRemoteConfig;
    /// The check has ended, whatever it found; analytics events are held back until then.
    bool CloudInitialized = false;
    bool CloudInitializedAvailable = false;

    static void DescribeStatics(eng::ClassFieldsBuilder& f);

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    inline static std::unique_ptr<CloudServicesMgr> instance;
};
