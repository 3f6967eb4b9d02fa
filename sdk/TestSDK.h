#pragma once
// The SDK's own test scene: a panel of buttons that drives every public SDK feature by hand, and a
// check of the remote-configuration fetch from the request to the value read. No game scene uses
// them; the buttons of the test scene call these operations by name.

#include <memory>

#include "engine/scene/Scene.h"
#include "sdk/CloudServicesMgr.h"

namespace eng {
class Text;
}

class TestSDK : public eng::Component {
    ENG_COMPONENT(TestSDK);

    void Start() override;

    void ShowSelfAds2();
    void ShowMoreSelfAds();
    void ShowSelfAdMarket();
    void ShowFullads();
    void ShowReward();
    void ShowBanner();
    void HideBanner();
    void GDPR();
    void ShowPrivacy();
    void GDPRAccpet(bool result);
    void EnableEvent();
    void DisableEvent();
    void EnableMediationTestSuite();
    void RemoveAds();
    void LoadPlayScene();
    void LoadMenuScene();
    void ShowSelfAds() {}
    void Share();
    void Rate();

    /// Where the last operation's outcome is shown; the test promotion icons go on its canvas.
    eng::Ref<eng::Text> txtResult;

private:
    void Say(const std::string& line);
};

class TestCloudServices : public eng::Component {
    ENG_COMPONENT(TestCloudServices);

    void Start() override;
    void InitCloud();
    void FetchData();

private:
    std::unique_ptr<CloudServicesMgr> cloud;
};

/// Opens the more-games panel with its exit button when it starts; no game scene uses it.
class TestSelfAds : public eng::Component {
    ENG_COMPONENT(TestSelfAds);

    void Start() override;
};
