#include "screens/RegisterScreens.h"

#include "core/ExecutionOrderTable.h"
#include "engine/scene/ClassFields.h"
#include "engine/ui/UIEventSystem.h"
#include "screens/AdjustGui.h"
#include "screens/AlphaTween.h"
#include "screens/BtnClick.h"
#include "screens/CommonUI.h"
#include "screens/HideAndroidButtons.h"
#include "screens/MenuVesk.h"
#include "screens/OverUI.h"
#include "screens/PanelMovers.h"
#include "screens/PauseUI.h"
#include "screens/PlayUI.h"
#include "screens/QDT.h"
#include "screens/ScreenOps.h"
#include "screens/ShowMessage.h"
#include "screens/StoreVesk.h"

namespace {

// The operations the router and the top bar reach, on each screen's class-level instance. Screens
// not built yet have no binding, so their routes skip them.
void BindScreenOps() {
    ScreenOps::Bind("PlayUI.PlayBtnResponse", [](bool) {
        if (PlayUI* hud = PlayUI::playUIScript.Get()) hud->PlayBtnResponse();
    });
    ScreenOps::Bind("PauseUI.ShowQPause", [](bool) {
        if (PauseUI* pause = PauseUI::pauseUIScript.Get()) pause->ShowQPause();
    });
    ScreenOps::Bind("PauseUI.PauseBtnResponse", [](bool) {
        if (PauseUI* pause = PauseUI::pauseUIScript.Get()) pause->PauseBtnResponse();
    });
    ScreenOps::Bind("OverUI.ResponseQOverBtn", [](bool) {
        if (OverUI* over = OverUI::overUIScript.Get()) over->ResponseQOverBtn();
    });
}

}  // namespace

void RegisterScreens() {
    RegisterComponentTypes<PlayUI, MenuVesk, StoreVesk, AdjustGui, AdjustMinMap, OverUI, CommonUI,
                           ShowMessage, AlphaTween, HideAndroidButtons, ScrollViewPanel, SubPanelPosition,
                           SubPanelPosition2, SubPanelPosition3, QDT, PauseUI>();
    eng::RegisterClassFields<PlayUI>("PlayUI");
    eng::RegisterClassFields<MenuVesk>("MenuVesk");
    eng::RegisterClassFields<StoreVesk>("StoreVesk");
    eng::RegisterClassFields<AdjustGui>("AdjustGui");
    eng::RegisterClassFields<AdjustMinMap>("AdjustMinMap");
    eng::RegisterClassFields<OverUI>("OverUI");
    eng::RegisterClassFields<BtnClick>("BtnClick");
    eng::RegisterClassFields<ShowMessage>("ShowMessage");
    eng::RegisterClassFields<CommonUI>("CommonUI");
    eng::RegisterClassFields<QDT>("QDT");
    eng::RegisterClassFields<PauseUI>("PauseUI");
    BindScreenOps();
    eng::UIEventSystem::SetClickCallback(BtnClick::OnClick);
}
