#pragma once
// The defence-level upgrade popups of the older screens: one on the armory's attribute tab, one shown
// before a mission (with a recommended weapon), both raising PlayerR.level by holding their upgrade
// button while coins are paid in small steps and a bar fills. The bar's progress is stored with
// every paid step, so no coin is spent for progress that a closed or killed game would forget.

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/IPressListener.h"

namespace eng {
class UILabel;
class UISlider;
class UISprite;
class TweenScale;
}  // namespace eng

/// On the upgrade button of both popups: held down, the popups step each frame.
class UpgradeBtnClick : public eng::Component, public eng::IPressListener {
    ENG_COMPONENT(UpgradeBtnClick);

    void OnPress(bool pressed) override { bUpgradeBtnPressed = pressed; }
    void OnClick() override { bUpgradeBtnPressed = false; }
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static bool bUpgradeBtnPressed = false;

protected:
    void OnDisable() override { bUpgradeBtnPressed = false; }
};

/// What both popups share: the labels, the bar and one paid step.
struct UpgradeBar {
    /// Finds the widgets under `part` of `root`.
    void Find(eng::GameObject* root, const std::string& part);
    /// One paid step (at most one per `intervalTime`).
    void Step();
    /// Labels and bar from the profile; returns whether the defence level is below the zombie-mode level.
    bool Refresh();
    float value() const;
    void SetValue(float v);

    eng::Ref<eng::UILabel> leftDefenseV, rightDefenseV, needCoins, nd, tjUpgradeTo;
    eng::Ref<eng::UISlider> defenseSlider;
    float intervalTime = 0.01f;
    float preTime = -1.0f;
};

class UpgradeUI : public eng::Component {
    ENG_COMPONENT(UpgradeUI);

    void ShowUpgrade(bool bShow);
    void QUpgradeDefenseBtnResponse();
    void ClickOut();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    void UpgradeBtnOnPress() { bar.Step(); }
    bool ShowUpgrade2() { return bar.Refresh(); }

    inline static eng::Ref<UpgradeUI> upgradeUIScript;
    eng::Ref<eng::GameObject> upgradeUI;
    eng::Ref<eng::TweenScale> ts;
    UpgradeBar bar;
    int preState = 0;

protected:
    void Start() override;
    void Update() override;
};

class UpgradeTjUI : public eng::Component {
    ENG_COMPONENT(UpgradeTjUI);

    void ShowUpgradeTj(bool bShow);
    void UpgradeDefenseTjBtnResponse();
    bool ShowRecommandWp();
    void CloseUT();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<UpgradeTjUI> upgradeTjUIScript;
    inline static std::string LScene = "map";

    void UpgradeBtnOnPress() { bar.Step(); }
    bool ShowUpgrade2() { return bar.Refresh(); }

    eng::Ref<eng::GameObject> upgradeTjUI, tjObj, upgradeObj;
    eng::Ref<eng::UILabel> gunName, price;
    eng::Ref<eng::UISprite> gunSprite;
    eng::Ref<eng::TweenScale> ts;
    UpgradeBar bar;
    int curTjWeapon = -1;
    float wpScaleX = 1.0f, wpScaleY = 1.0f;
    int preState = 0;

protected:
    void Start() override;
    void Update() override;

private:
    eng::Routine loadScene();
};
