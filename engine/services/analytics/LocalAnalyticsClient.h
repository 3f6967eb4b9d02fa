#pragma once
// LocalAnalyticsClient: analytics of this machine. Each event becomes one line of JSON appended to a
// log file ({"time":..., "event":..., "params":{...}}), so names and values are escaped and a line
// never breaks. Parameters whose names say they hold a secret are written as "<redacted>".

#include <mutex>
#include <string>

#include "engine/services/analytics/IAnalyticsClient.h"

namespace eng {

class LocalAnalyticsClient : public IAnalyticsClient {
public:
    explicit LocalAnalyticsClient(std::string logFile);

    std::string_view Name() const override { return "local"; }
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    bool IsAnalyticsCollectionEnabled() const override;
    void SetSessionTimeoutDuration(double seconds) override;
    double SessionTimeoutDuration() const override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

    const std::string& LogFile() const { return logFile; }
    /// The line an event becomes (without its newline); `time` is its time stamp.
    static std::string FormatLine(const std::string& time, const std::string& name,
                                  const std::vector<AnalyticsParameter>& parameters);
    /// Whether a parameter of this name would carry a secret (passwords, tokens, keys ...).
    static bool IsSecretName(const std::string& name);

private:
    mutable std::mutex mutex;
    std::string logFile;
    bool enabled = true;
    double sessionTimeout = 1800.0;
    bool reportedWriteFailure = false;
};

}  // namespace eng
