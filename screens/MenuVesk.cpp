#include "screens/MenuVesk.h"

#include "core/GameR.h"
#include "core/Loading.h"
#include "engine/input/Input.h"
#include "engine/scene/ClassFields.h"
#include "screens/ScreenOps.h"
#include "screens/StoreVesk.h"
#include "sdk/Ads.h"

ENG_DESCRIBE(MenuVesk) { d.Field("menuObj", &MenuVesk::menuObj); }

void MenuVesk::Start() {
    if (startedOnce) {
        ShowMenu(false);
        if (StoreVesk* store = StoreVesk::storeScript.Get()) store->ShowWeaponTab();
        return;
    }
    startedOnce = true;
    ShowMenu(false);
    if (Loading* loading = Loading::loadScript.Get())
        loading->ShowLoading(true);
    else
        ShowMenu(true);
}

void MenuVesk::Update() {
    if (!eng::Input::GetKeyUp(eng::KeyCode::Escape)) return;
    ScreenOps::Call("ExitVesk.ShowExit", true);  // stand-in: no exit dialog until the menu dialogs are built
    Ads::showAllAds();
}

void MenuVesk::ShowMenu(bool bShow) {
    shown = bShow;
    if (bShow) GameR::SetGameState(GameState::MENU);
    if (eng::GameObject* panel = menuObj.Get()) panel->SetActive(bShow);
}

void MenuVesk::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("menuScript", &menuScript);
    f.Field("startedOnce", &startedOnce, false);
}
