/*
 * Runs the main menu and two dialogs on top of the single game state in GameR. Each dialog saves
 * the state it interrupts in preState and puts it back on closing, while the menu simply enters
 * MENU. The menu and the exit dialog act on a press only in their own state, so a press meant for
 * one cannot trigger the other. Visibility is separate from state: the menu and the exit dialog
 * fade through an AlphaTween, and the rate prompt switches its object on and off.
 */
#include "screens/MenuVesk.h"

#include "core/GameR.h"
#include "core/Loading.h"
#include "core/PlayerR.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"
#include "engine/services/Services.h"
#include "engine/ui/UIPanel.h"
#include "screens/AlphaTween.h"
#include "screens/BtnClick.h"
#include "screens/HubSupport.h"
#include "screens/ScreenOps.h"
#include "screens/StoreVesk.h"
#include "sdk/Ads.h"
#include "sdk/SDKConfig.h"
#include "sdk/SdkTools.h"
#include "sdk/SelfAdsMgr.h"

ENG_DESCRIBE(MenuVesk) {
    d.Field("menuVesk", &MenuVesk::menuVesk);
    d.Field("at", &MenuVesk::at);
    d.Method("OnClick", &MenuVesk::OnClick);
    d.Method("ShowMenu", &MenuVesk::ShowMenu);
}

ENG_DESCRIBE(ExitVesk) {
    d.Field("at", &ExitVesk::at);
    d.Field("rate", &ExitVesk::rate);
    d.Field("exit_", &ExitVesk::exit_);
    d.Method("OnClick", &ExitVesk::OnClick);
}

ENG_DESCRIBE(PlayRateVesk) { d.Field("playRateVesk", &PlayRateVesk::playRateVesk); }

// ---- Main menu ---------------------------------------------------------------------------------

void MenuVesk::Awake() {
    // References assigned in the scene win; the component's own fade and object are used only when
    // none was set.
    if (!at) at = GetComponent<AlphaTween>();
    if (!menuVesk) menuVesk = gameObject();
}

void MenuVesk::Start() {
    hub::Player().setBlood(100.0f);
    menuScript = this;
    if (bStarted) {
        // Back from a mission: straight to the store hub's weapon tab, the menu stays hidden.
        if (StoreVesk* store = StoreVesk::storeScript.Get()) store->ShowWp();
    } else {
        // Fades the menu out without touching the state. The loading screen then takes over, or,
        // if the scene has none, the menu opens at once.
        ShowMenu(false);
        if (Loading* loading = Loading::loadScript.Get())
            loading->ShowLoading(true);
        else
            ShowMenu(true);
    }
    // Set after the branch, which needs the old value. Being static, it outlives this component,
    // so the next menu scene takes the store path.
    bStarted = true;
    hub::PlacePromotionIcon(menuVesk.Get(), 570.0f, -290.0f, 1.3f);
}

void MenuVesk::Update() {
    // Passes the fade's current alpha on every frame so the canvas follows the panel. It stands
    // before the key test, which returns early on frames without a release.
    if (const AlphaTween* fade = at.Get())
        if (const eng::UIPanel* panel = fade->panel.Get())
            hub::ShowCanvasWithPanel(fade->gameObject(), panel->alpha);
    if (!eng::Input::GetKeyUp(eng::KeyCode::Escape)) return;
    ScreenOps::Call("ExitVesk.ShowExit", true);
    Ads::showAllAds();
}

void MenuVesk::ShowMenu(bool bShow) {
    AlphaTween* fade = at.Get();
    if (!bShow) {
        if (fade) fade->PlayBack();
        return;
    }
    // Compares with the old state, so it must run before MENU is set; the other way round the menu
    // would never fade in. When MENU is already current the fade is not started again.
    if (GameR::gameState() != GameState::MENU && fade) fade->PlayForward();
    GameR::SetGameState(GameState::MENU);
}

void MenuVesk::OnClick(eng::GameObject* pressedObject) {
    // A press that arrives in another state, such as EXIT under the exit dialog, is dropped before
    // it reaches MenuClick.
    if (GameR::gameState() != GameState::MENU) return;
    eng::GameObject* pressed = hub::PressedObject(pressedObject);
    const std::string name = pressed ? pressed->name : std::string();
    eng::Log("MenuVesk: " + name);
    StoreVesk* store = StoreVesk::storeScript.Get();
    if (name == "PlayBtn" || name == "ShopBtn" || name == "SettingBtn") {
        if (store) {
            if (name == "PlayBtn")
                store->ShowWp();
            else if (name == "ShopBtn")
                store->ShowShop();
            else
                store->ShowSetting();
        }
        // Leaves the game state alone, so the state chosen by the store's tab stays in force while
        // the menu fades out.
        ShowMenu(false);
    } else if (name == "ShareBtn") {
        SdkTools::ShareOther(SDKConfig::PackageName());
    } else if (name == "RateBtn") {
        SdkTools::Rate(SDKConfig::PackageName());
    } else if (name == "ExitBtn" || name == "MoreBtn") {
        // The more-games panel doubles as the exit confirmation: only "ExitBtn" shows its exit button.
        SelfAdsMgr::Instance()->ShowMoreSelfAd(name == "ExitBtn", 10.0f);
    } else if (name == "GetFreeCoinsBtn") {
        RewardVideoAds::ShowRewordAds();
    }
    hub::MenuClick();
}

void MenuVesk::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("menuScript", &menuScript);
    f.Field("bStarted", &bStarted, false);
}

// ---- Exit dialog -------------------------------------------------------------------------------

void ExitVesk::Awake() {
    exitScript = this;
    if (!at) at = GetComponent<AlphaTween>();
}

void ExitVesk::ShowExit(bool bExit) {
    // Saves the state only on the first opening. If the back key is released twice from MENU, the
    // second call finds EXIT and keeps MENU in preState; saving again would make "Close" return to
    // EXIT and leave the dialog's state stuck.
    if (GameR::gameState() != GameState::EXIT) {
        preState = GameR::gameState();
        if (AlphaTween* fade = at.Get()) fade->PlayForwardNow();
    }
    GameR::SetGameState(GameState::EXIT);
    // Applied on every call, so a call while the dialog is open can still change which buttons
    // show.
    if (eng::GameObject* o = rate.Get()) o->SetActive(bExit);
    if (eng::GameObject* o = exit_.Get()) o->SetActive(bExit);
}

void ExitVesk::OnClick(eng::GameObject* pressedObject) {
    if (GameR::gameState() != GameState::EXIT) return;
    eng::GameObject* pressed = hub::PressedObject(pressedObject);
    const std::string name = pressed ? pressed->name : std::string();
    eng::Log("ExitVesk: " + name);
    if (name == "Exit") {
        if (eng::IAndroidHost* host = eng::Services::Host()) host->Quit();
    } else if (name == "Rate" || name == "Close") {
        // "Rate" only closes: the dialog offers it, nothing is rated from here.
        if (AlphaTween* fade = at.Get()) fade->PlayBack();
        // Restored at once, without waiting for the fade, so the screen below takes presses while
        // the dialog is still fading out.
        GameR::SetGameState(preState);
    }
    hub::MenuClick();
}

void ExitVesk::DescribeStatics(eng::ClassFieldsBuilder& f) { f.Field("exitScript", &exitScript); }

// ---- Rate prompt -------------------------------------------------------------------------------

void PlayRateVesk::Awake() {
    playRateScript = this;
    if (!playRateVesk) playRateVesk = gameObject();
}

void PlayRateVesk::ShowPlayRate() {
    // Must be read before RATE is set. Opened over QGAMEOVER, for example, the prompt keeps that
    // value and "Close" puts it back.
    preState = GameR::gameState();
    GameR::SetGameState(GameState::RATE);
    if (eng::GameObject* o = playRateVesk.Get()) o->SetActive(true);
}

void PlayRateVesk::PlayRateBtnResponse() {
    // The router leaves the pressed button's name in this static, so no object is passed in and
    // other names do nothing.
    if (BtnClick::btnname == "Close") {
        GameR::SetGameState(preState);
        if (eng::GameObject* o = playRateVesk.Get()) o->SetActive(false);
    } else if (BtnClick::btnname == "Rate") {
        SdkTools::ShareOther(SDKConfig::PackageName());
    }
}

void PlayRateVesk::DescribeStatics(eng::ClassFieldsBuilder& f) { f.Field("playRateScript", &playRateScript); }
