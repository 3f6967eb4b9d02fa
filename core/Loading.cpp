/*
 * Runs the loading overlay: showing it saves the current state, hiding it restores that state, and
 * HideLoading then opens the menu.
 */
#include "core/Loading.h"

#include "core/GameR.h"
#include "screens/MenuVesk.h"
#include "sdk/Ads.h"

ENG_DESCRIBE(Loading) {
    d.Field("loadObj", &Loading::loadObj);
    // These names must match the strings passed to Invoke and CancelInvoke below.
    d.Method("HideLoading", &Loading::HideLoading);
    d.Method("HideLDeleay", &Loading::HideLDeleay);
}

void Loading::ShowLoading(bool bShow) {
    if (bShow) {
        preState = GameR::gameState();
        GameR::SetGameState(GameState::LOADING);
        if (eng::GameObject* overlay = loadObj.Get()) overlay->SetActive(true);
        // Hides within the same call, so preState must already be saved above.
        HideLoading();
        return;
    }
    GameR::SetGameState(preState);
    if (eng::GameObject* overlay = loadObj.Get()) overlay->SetActive(false);
}

void Loading::HideLoading() {
    ShowLoading(false);
    if (MenuVesk* menu = MenuVesk::menuScript.Get()) menu->ShowMenu(true);
}

void Loading::HideLDeleay() {
    Ads::LoadingAdsShowed = true;
    HideLoading();
}

void Loading::HideLoadingDeleay() {
    CancelInvoke("HideLoading");
    Invoke("HideLDeleay", 0.5f);
}
