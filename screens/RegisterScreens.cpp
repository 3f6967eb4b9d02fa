#include "screens/RegisterScreens.h"

#include "core/ExecutionOrderTable.h"
#include "engine/scene/ClassFields.h"
#include "engine/ui/UIEventSystem.h"
#include "screens/AdjustGui.h"
#include "screens/BtnClick.h"
#include "screens/CommonUI.h"
#include "screens/MenuVesk.h"
#include "screens/OverUI.h"
#include "screens/PlayUI.h"
#include "screens/ShowMessage.h"
#include "screens/StoreVesk.h"

void RegisterScreens() {
    RegisterComponentTypes<PlayUI, MenuVesk, StoreVesk, AdjustGui, OverUI, CommonUI>();
    eng::RegisterClassFields<PlayUI>("PlayUI");
    eng::RegisterClassFields<MenuVesk>("MenuVesk");
    eng::RegisterClassFields<StoreVesk>("StoreVesk");
    eng::RegisterClassFields<AdjustGui>("AdjustGui");
    eng::RegisterClassFields<OverUI>("OverUI");
    eng::RegisterClassFields<BtnClick>("BtnClick");
    eng::RegisterClassFields<ShowMessage>("ShowMessage");
    eng::RegisterClassFields<CommonUI>("CommonUI");
    eng::UIEventSystem::SetClickCallback(BtnClick::OnClick);
}
