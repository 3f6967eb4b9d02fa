#pragma once
// The analytics client: events by name with optional parameters, a collection switch and the session
// time-out. Backends: "local" (one line per event in a log file) and "scripted" (kept in memory).

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

using AnalyticsValue = std::variant<int64_t, double, std::string>;
struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
    bool operator==(const AnalyticsParameter&) const = default;
};

/// Any thread.
class IAnalyticsClient {
public:
    virtual ~IAnalyticsClient() = default;
    virtual std::string_view Name() const = 0;
    /// While off, events are dropped. On at start.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual bool IsAnalyticsCollectionEnabled() const = 0;
    /// Seconds of inactivity after which a new session starts (> 0; others are refused).
    virtual void SetSessionTimeoutDuration(double seconds) = 0;
    virtual double SessionTimeoutDuration() const = 0;
    /// An empty name is refused with a log line.
    virtual void LogEvent(const std::string& name,
                          const std::vector<AnalyticsParameter>& parameters = {}) = 0;
};

}  // namespace eng
