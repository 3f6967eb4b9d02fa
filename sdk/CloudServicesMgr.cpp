/*
 * Brings the cloud services up and carries the outcome to the game's callback. Init checks the
 * dependencies; when they are available its continuation switches analytics on and calls
 * FetchDataAsync, whose task ends in FetchComplete, and that reaches the callback through Report.
 * The continuations run later on the main thread, so those that use their owner carry a weak
 * pointer to its alive flag and return at once when it has expired. CloudInitialized must be set
 * before the closing analytics event of Init, because names raised earlier are held back.
 */
#include "sdk/CloudServicesMgr.h"

#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"
#include "engine/services/Services.h"

// Creation has no lock, so two threads reading it first at the same time could both build an
// instance; hence the main-thread rule.
CloudServicesMgr& CloudServicesMgr::Instance() {
    if (!instance) instance = std::make_unique<CloudServicesMgr>();
    return *instance;
}

void CloudServicesMgr::DescribeStatics(eng::ClassFieldsBuilder& f) { f.Field("instance", &instance); }

void CloudServicesMgr::Init(CloudRemoteConfig::RemoteConfigFetchCallBack callback) {
    // Only a check that found the services available blocks another one. After a failed check the
    // flag is still false, and a later call checks again.
    if (CloudInitializedAvailable) return;
    eng::Log("Cloud: Init, checking the services' dependencies");
    Analytics::Event({Word(EventType::InitSDK), Word(InitSDKEnum::InitCloud)});
    eng::IRemoteConfigClient* client = eng::Services::RemoteConfig();
    if (!client) {
        eng::LogWarning("Cloud: no remote-configuration client installed; the services stay unavailable");
        // The check counts as ended even without a client; otherwise the held-back analytics names
        // would go on waiting. The callback is not used on this path, since no fetch starts.
        CloudInitialized = true;
        CloudInitializedAvailable = false;
        Analytics::Event({Word(EventType::InitSDK), Word(InitSDKEnum::InitCloud),
                          eng::DependencyStatusName(eng::DependencyStatus::Missing)});
        return;
    }
    std::weak_ptr<bool> self = alive;
    client->CheckAndFixDependenciesAsync().ContinueWithOnMainThread(
        [this, self, callback](const eng::ServiceTask<eng::DependencyStatus>& task) {
            // Tested before any member is touched: once the flag has expired, the captured this
            // points to a destroyed object.
            if (self.expired()) return;
            CloudInitialized = true;
            // Result is read only from a task that completed without a fault. Any other ending
            // becomes Failed and takes the unavailable branch below.
            const eng::DependencyStatus status =
                task.IsCompleted() && !task.IsFaulted() ? task.Result() : eng::DependencyStatus::Failed;
            if (status == eng::DependencyStatus::Available) {
                eng::Log("Cloud: the services are available");
                CloudInitializedAvailable = true;
                // Collection is switched on before the fetch, which raises an analytics event of
                // its own.
                cloudAnalytics.InitializeAnalytics();
                cloudRemoteConfig.FetchDataAsync(callback);
            } else {
                eng::LogWarning(std::string("Cloud: Could not resolve all dependencies: ") +
                                eng::DependencyStatusName(status));
                CloudInitializedAvailable = false;
            }
            Analytics::Event(
                {Word(EventType::InitSDK), Word(InitSDKEnum::InitCloud), eng::DependencyStatusName(status)});
        });
}

eng::ServiceTask<bool> CloudRemoteConfig::FetchDataAsync(RemoteConfigFetchCallBack callback) {
    eng::Log("Cloud: Fetching data...");
    Analytics::Event({Word(EventType::Cloud), Word(CloudEnum::FetchData)});
    // There is one callback slot, so a second fetch started before the first has ended replaces
    // the callback, and both results go to the newer one.
    m_RemoteConfigFetchCallBack = std::move(callback);
    eng::IRemoteConfigClient* client = eng::Services::RemoteConfig();
    // Without a client the caller gets a default-made task, and the stored callback is not called.
    if (!client) return {};
    eng::ServiceTask<bool> task = client->FetchAsync(0.0);
    std::weak_ptr<bool> self = alive;
    task.ContinueWithOnMainThread([this, self](const eng::ServiceTask<bool>& done) {
        if (!self.expired()) FetchComplete(done);
    });
    return task;
}

void CloudRemoteConfig::Report(eng::LastFetchStatus status) {
    // The index 2 sends Cloud_FetchData_FetchComplete first, then the same name with the status
    // name added, so completions can be counted both in total and by status.
    Analytics::Event({Word(EventType::Cloud), Word(CloudEnum::FetchData), Word(CloudEnum::FetchComplete),
                      eng::LastFetchStatusName(status)},
                     {2});
    // The callback may be empty, and calling an empty std::function throws.
    if (m_RemoteConfigFetchCallBack) m_RemoteConfigFetchCallBack(status);
}

// The task's own ending is only logged. What gets reported is decided by the last fetch status
// that the client gives in Info.
void CloudRemoteConfig::FetchComplete(const eng::ServiceTask<bool>& task) {
    eng::Log("Cloud: Fetch completed");
    if (task.IsCanceled())
        eng::Log("Cloud: Fetch canceled.");
    else if (task.IsFaulted())
        eng::Log("Cloud: Fetch encountered an error: " + task.Error());
    else
        eng::Log("Cloud: Fetch completed successfully!");
    eng::IRemoteConfigClient* client = eng::Services::RemoteConfig();
    if (!client) return;
    const eng::FetchInfo info = client->Info();
    eng::Log(std::string("Cloud: Last fetch status: ") + eng::LastFetchStatusName(info.lastFetchStatus));
    switch (info.lastFetchStatus) {
        case eng::LastFetchStatus::Success: {
            // Reported as a success only once the values are active too.
            std::weak_ptr<bool> self = alive;
            // Nothing is reported when this case is left; the continuation calls Report later,
            // exactly once, with Success or Failure.
            client->ActivateAsync().ContinueWithOnMainThread([this,
                                                              self](const eng::ServiceTask<bool>& activated) {
                if (self.expired()) return;
                if (activated.IsFaulted() || activated.IsCanceled()) {
                    eng::LogError("Cloud: the fetched values could not be activated: " + activated.Error());
                    Report(eng::LastFetchStatus::Failure);
                    return;
                }
                // The client is looked up again because this runs later than the outer call. Only
                // the log line needs it, so Success is reported even when it is gone.
                if (eng::IRemoteConfigClient* c = eng::Services::RemoteConfig())
                    eng::Log("Cloud: Remote data loaded and ready (last fetch time " +
                             std::to_string(c->Info().fetchTime) + ").");
                Report(eng::LastFetchStatus::Success);
            });
            break;
        }
        case eng::LastFetchStatus::Failure:
            // The reason chooses the log line only; the callback hears Failure whether the fetch
            // was throttled or went wrong.
            if (info.failureReason == eng::FetchFailureReason::Throttled)
                eng::Log("Cloud: Fetch throttled until " + std::to_string(info.throttledEndTime));
            else if (info.failureReason == eng::FetchFailureReason::Error)
                eng::Log("Cloud: Fetch failed for unknown reason");
            Report(eng::LastFetchStatus::Failure);
            break;
        case eng::LastFetchStatus::Pending:
            eng::Log("Cloud: Latest Fetch call still pending.");
            Report(eng::LastFetchStatus::Pending);
            break;
    }
}

std::optional<std::string> CloudRemoteConfig::GetValue(const std::string& key,
                                                       const std::optional<std::string>& defaultValue) {
    // Sends Cloud_GetValue and then Cloud_GetValue_ followed by the key.
    Analytics::Event({Word(EventType::Cloud), Word(CloudEnum::GetValue), key}, {1});
    m_Key = key;
    std::optional<std::string> value;
    if (eng::IRemoteConfigClient* client = eng::Services::RemoteConfig()) value = client->GetValue(key);
    // An empty value counts as none: with a stored "" and a default of "5" the result is "5". When
    // the default is absent too, the result is absent and the log shows null.
    std::optional<std::string> result = value && !value->empty() ? value : defaultValue;
    eng::Log("Cloud: GetValue " + key + ": " + result.value_or("null"));
    return result;
}
