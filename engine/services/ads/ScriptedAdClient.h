#pragma once
// ScriptedAdClient: the ad client for tests. Its clock only moves with Advance, so "loads after N s",
// "fails with a code and message", "never answers" and "show fails" are set per ad unit and play out
// exactly; callbacks still come from the client's worker thread.

#include "engine/services/ads/LocalAdClient.h"

namespace eng {

class ScriptedAdClient : public LocalAdClient {
public:
    ScriptedAdClient() : LocalAdClient(DefaultSettings(), true) {}
    std::string_view Name() const override { return "scripted"; }

    /// What loads and shows of `adUnitId` do from now on (units not scripted fill after 1 s).
    void ScriptUnit(const std::string& adUnitId, const AdUnitScript& script) {
        std::lock_guard lock(mutex);
        settings.units[adUnitId] = script;
    }
    /// Seconds until Initialize reports ready; absent: never.
    void SetInitSeconds(std::optional<double> seconds) {
        std::lock_guard lock(mutex);
        settings.initSeconds = seconds;
    }
    void SetRewardSeconds(double seconds) {
        std::lock_guard lock(mutex);
        settings.rewardSeconds = seconds;
    }

private:
    static AdsSettings DefaultSettings() {
        AdsSettings s;
        s.initSeconds = 0.0;
        return s;
    }
};

}  // namespace eng
