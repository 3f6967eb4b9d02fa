#pragma once
// The older screens' common top bar: the coin balance, the current mode's sprite and the two step
// buttons ("SwitchMode" back to the mode picker, "BeginButtom" forward), which the router hands it
// ahead of the screen in the older screens' states. Registered in commonUIScript when it starts.

#include "engine/scene/Scene.h"

namespace eng {
class UILabel;
class UISprite;
}  // namespace eng

class CommonUI : public eng::Component {
    ENG_COMPONENT(CommonUI);

    /// The coin label shows the balance; the mode sprite follows the competitive, zombie and elite
    /// modes and stays as it is for the others. Shop.Buy calls it after a spend.
    void UpdateCommon();
    /// The top bar's answer to a routed press (BtnClick.btnname) in the current state.
    void CommonBtnResponse();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<CommonUI> commonUIScript;  // null while no bar is alive

    eng::Ref<eng::UILabel> coins;        // the coin balance
    eng::Ref<eng::UILabel> mode;         // not written
    eng::Ref<eng::UISprite> modeSprite;  // names the current mode

protected:
    void Start() override;
};
