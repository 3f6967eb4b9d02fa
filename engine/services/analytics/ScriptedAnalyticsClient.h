/*
 * Keeps logged events in a vector that tests can read back whole or as names only, and empty
 * between steps. One mutex guards the switch, the time-out and the list, so events may be logged
 * on one thread and inspected on another. Readers get copies, which later logging or clearing does
 * not change.
 */
#pragma once
// ScriptedAnalyticsClient: analytics for tests: the events it was given, in memory, in order.

#include <mutex>

#include "engine/log/Log.h"
#include "engine/services/analytics/IAnalyticsClient.h"

namespace eng {

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

class ScriptedAnalyticsClient : public IAnalyticsClient {
public:
    std::string_view Name() const override { return "scripted"; }
    void SetAnalyticsCollectionEnabled(bool on) override {
        std::lock_guard lock(mutex);
        enabled = on;
    }
    bool IsAnalyticsCollectionEnabled() const override {
        std::lock_guard lock(mutex);
        return enabled;
    }
    void SetSessionTimeoutDuration(double seconds) override {
        std::lock_guard lock(mutex);
        // A zero, negative or NaN value silently leaves the earlier time-out in place.
        if (seconds > 0.0) timeout = seconds;
    }
    double SessionTimeoutDuration() const override {
        std::lock_guard lock(mutex);
        return timeout;
    }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        if (name.empty()) {
            LogWarning("analytics: an event without a name is dropped");
            return;
        }
        std::lock_guard lock(mutex);
        // The switch is tested as each event arrives, so events kept before it went off stay in
        // the list.
        if (enabled) events.push_back({name, parameters});
    }

    /// Forgets the events received so far.
    void Clear() {
        std::lock_guard lock(mutex);
        events.clear();
    }
    std::vector<AnalyticsEvent> Events() const {
        std::lock_guard lock(mutex);
        return events;
    }
    std::vector<std::string> EventNames() const {
        std::lock_guard lock(mutex);
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e.name);
        return names;
    }

private:
    mutable std::mutex mutex;
    bool enabled = true;
    double timeout = 1800.0;
    std::vector<AnalyticsEvent> events;
};

}  // namespace eng
