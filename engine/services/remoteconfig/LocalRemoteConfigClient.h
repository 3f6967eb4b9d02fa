#pragma once
// LocalRemoteConfigClient: remote configuration of this machine. The "service" is a JSON file of string
// values under data/ (re-read by every fetch); fetches answer after a latency on the client's worker,
// the service refuses fetches closer together than its throttling interval, and continuations come
// back on the main thread in Poll.

#include <map>
#include <memory>
#include <mutex>

#include "engine/services/ServiceThread.h"
#include "engine/services/ServicesConfig.h"
#include "engine/services/remoteconfig/IRemoteConfigClient.h"

namespace eng {

class LocalRemoteConfigClient : public IRemoteConfigClient {
public:
    LocalRemoteConfigClient(RemoteConfigSettings settings, bool manualClock = false);

    std::string_view Name() const override { return "local"; }
    ServiceTask<DependencyStatus> CheckAndFixDependenciesAsync() override;
    ServiceTask<bool> FetchAsync(double maxCacheAgeSeconds) override;
    ServiceTask<bool> ActivateAsync() override;
    std::optional<std::string> GetValue(const std::string& key) const override;
    FetchInfo Info() const override;
    double Now() const override { return worker.Now(); }
    int Poll() override { return mainThread->Drain(); }

    /// Lets the client's clock run (see ServiceThread::Advance).
    void Advance(double seconds) { worker.Advance(seconds); }

    /// Reads a values file: a JSON object of strings. Absent, with `error` naming the file and key.
    static std::optional<std::map<std::string, std::string>> ReadValuesFile(const std::string& path,
                                                                            std::string& error);

protected:
    enum class Answer { Values, Error, Never };
    /// What the service answers to one fetch (called on the worker).
    virtual Answer AskService(std::map<std::string, std::string>& values, std::string& error);
    void CompleteFetch(const ServiceTask<bool>& task);

    mutable std::mutex mutex;
    RemoteConfigSettings settings;
    std::shared_ptr<MainThreadQueue> mainThread = std::make_shared<MainThreadQueue>();
    std::map<std::string, std::string> fetched;
    std::map<std::string, std::string> active;
    bool hasFetched = false;
    double lastServiceFetch = -1.0;  // client seconds of the last fetch the service answered; < 0: none
    FetchInfo info;
    ServiceThread worker;  // last: stopped first
};

}  // namespace eng
