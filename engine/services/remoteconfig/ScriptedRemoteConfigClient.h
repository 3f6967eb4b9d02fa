#pragma once
// ScriptedRemoteConfigClient: remote configuration for tests: the service's values and its answer to
// the next fetches are set by the test, and the clock moves only with Advance.

#include "engine/services/remoteconfig/LocalRemoteConfigClient.h"

namespace eng {

class ScriptedRemoteConfigClient : public LocalRemoteConfigClient {
public:
    enum class FetchOutcome { Values, Error, Never };

    ScriptedRemoteConfigClient() : LocalRemoteConfigClient(DefaultSettings(), true) {}
    std::string_view Name() const override { return "scripted"; }

    /// The values the service delivers.
    void SetServiceValues(std::map<std::string, std::string> values) {
        std::lock_guard lock(mutex);
        serviceValues = std::move(values);
    }
    /// How the service answers from now on (Error carries `error`).
    void SetFetchOutcome(FetchOutcome outcome, std::string error = "the service is unreachable") {
        std::lock_guard lock(mutex);
        fetchOutcome = outcome;
        fetchError = std::move(error);
    }
    void SetDependencies(DependencyStatus status) {
        std::lock_guard lock(mutex);
        settings.dependencies = status;
    }
    void SetFetchSeconds(double seconds) {
        std::lock_guard lock(mutex);
        settings.fetchSeconds = seconds;
    }
    /// Whether activating the fetched values fails from now on.
    void SetActivateFails(bool fails) {
        std::lock_guard lock(mutex);
        activateFails = fails;
    }
    ServiceTask<bool> ActivateAsync() override {
        {
            std::lock_guard lock(mutex);
            if (!activateFails) return LocalRemoteConfigClient::ActivateAsync();
        }
        auto task = ServiceTask<bool>::Make(mainThread);
        worker.Schedule(0.0, [task] { task.Fault("the fetched values could not be activated"); });
        return task;
    }
    void SetThrottleSeconds(double seconds) {
        std::lock_guard lock(mutex);
        settings.throttleSeconds = seconds;
    }

protected:
    Answer AskService(std::map<std::string, std::string>& values, std::string& error) override {
        std::lock_guard lock(mutex);
        if (fetchOutcome == FetchOutcome::Never) return Answer::Never;
        if (fetchOutcome == FetchOutcome::Error) {
            error = fetchError;
            return Answer::Error;
        }
        values = serviceValues;
        return Answer::Values;
    }

private:
    static RemoteConfigSettings DefaultSettings() {
        RemoteConfigSettings s;
        s.checkSeconds = 0.0;
        s.fetchSeconds = 1.0;
        return s;
    }
    std::map<std::string, std::string> serviceValues;
    FetchOutcome fetchOutcome = FetchOutcome::Values;
    bool activateFails = false;
    std::string fetchError;
};

}  // namespace eng
