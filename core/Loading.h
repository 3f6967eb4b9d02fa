#pragma once
// The menu scene's loading overlay: passes through the LOADING state and back, then shows the
// main menu; the ad glue hides it again once the first interstitial has loaded.

#include "engine/scene/Scene.h"

class Loading : public eng::Component {
    ENG_COMPONENT(Loading);

    void ShowLoading(bool bShow);
    void HideLoading();
    void HideLDeleay();
    /// Replaces a pending "HideLoading" with "HideLDeleay" after 0.5 s.
    void HideLoadingDeleay();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<Loading> loadScript;
    eng::Ref<eng::GameObject> loadObj;  // the overlay
    int preState = 0;                   // the state found when the overlay was shown

protected:
    void Awake() override { loadScript = this; }
};
