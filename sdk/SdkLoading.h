#pragma once
// The SDK's modal "Loading..." overlay, shown while an interstitial or a rewarded video is fetched.
// It shows its tip 5 s after Show and hides itself 1 s later, in real time whatever the time scale.

#include <optional>
#include <string>

#include "engine/scene/Scene.h"

namespace eng {
class UILabel;
}

class SdkLoading : public eng::Component {
    ENG_COMPONENT(SdkLoading);

    /// Makes the overlay from the template "templates/SdkLoading" on first use (logged and skipped
    /// when the template is missing), then shows "Loading..." and restarts the count.
    static void Show(const std::optional<std::string>& timeOutTips);
    /// Hides the overlay and marks it timed out; nothing when there is none.
    static void Hide();
    /// True once the overlay hid itself or was hidden. No overlay at all counts as timed out, so a
    /// caller waiting for it never waits for an overlay that cannot appear.
    static bool TimedOut();
    static SdkLoading* Current() { return Instance.Get(); }

    /// For a tap on the overlay: hides it once the tip shows, without marking it timed out.
    void ClickHide();
    bool IsTimeOut() const { return m_IsTimeOut; }

    void Start() override;
    void Update() override;

    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    static constexpr float kTipDelay = 5.0f;
    static constexpr float kSpinDegreesPerSecond = 180.0f;

    eng::Ref<eng::Transform> loadAni;
    float timeIndex = 0;  // seconds before the tip; goes negative
    eng::Ref<eng::UILabel> txtLoading;
    bool m_IsTimeOut = false;
    std::optional<std::string> m_TimeOutTips;

private:
    inline static eng::Ref<SdkLoading> Instance;
};
