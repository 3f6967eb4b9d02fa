/*
 * Makes the screens known to the engine and connects named operations to them, all from one call
 * to RegisterScreens. Component types and class-level fields are registered first, then the
 * ScreenOps names are bound, and last the UI event system's click callback is set to
 * BtnClick::OnClick. The bound functions hold no screen pointer: they look up the class-level
 * instance when they run, so binding can happen before any screen exists, and an operation whose
 * screen is absent does nothing.
 */
#include "screens/RegisterScreens.h"

#include "core/ExecutionOrderTable.h"
#include "engine/scene/ClassFields.h"
#include "engine/ui/UIEventSystem.h"
#include "screens/AdjustGui.h"
#include "screens/AlphaTween.h"
#include "screens/Armory.h"
#include "screens/BtnClick.h"
#include "screens/ClassicScreens.h"
#include "screens/CommonUI.h"
#include "screens/HideAndroidButtons.h"
#include "screens/MapVesk.h"
#include "screens/MenuVesk.h"
#include "screens/OverUI.h"
#include "screens/PanelMovers.h"
#include "screens/PauseUI.h"
#include "screens/PlayUI.h"
#include "screens/QDT.h"
#include "screens/ScreenOps.h"
#include "screens/ShowMessage.h"
#include "screens/StoreVesk.h"
#include "screens/UpgradePopups.h"
#include "screens/WeaponOffers.h"
#include "sdk/Ads.h"
#include "sdk/SDKConfig.h"
#include "sdk/SDKMgr.h"

namespace {

// The menu scene's screens and the older screen set, as the router, the top bar and the mission
// screens reach them.
void BindHubScreenOps() {
    // The string is the operation's key, so a caller must use it letter for letter. The bool is
    // part of the common signature, and operations that need no argument ignore it.
    ScreenOps::Bind("PlayRateVesk.PlayRateBtnResponse", [](bool) {
        if (PlayRateVesk* s = PlayRateVesk::playRateScript.Get()) s->PlayRateBtnResponse();
    });
    ScreenOps::Bind("PlayRateVesk.ShowPlayRate", [](bool) {
        if (PlayRateVesk* s = PlayRateVesk::playRateScript.Get()) s->ShowPlayRate();
    });
    ScreenOps::Bind("ExitVesk.ShowExit", [](bool b) {
        // The one operation in this group that passes its argument on, to choose between showing
        // and hiding the exit screen.
        if (ExitVesk* s = ExitVesk::exitScript.Get()) s->ShowExit(b);
    });
    // The result and pause screens' share, rate and free-coins buttons reach the SDK facade.
    ScreenOps::Bind("SDKMgr.ShareOther", [](bool) { SDKMgr::ShareOther(SDKConfig::PackageName()); });
    // These are static calls, so there is no instance to look up or test. The package name is read
    // when the button is pressed, not when the operation is bound.
    ScreenOps::Bind("SDKMgr.Rate", [](bool) { SDKMgr::Rate(SDKConfig::PackageName()); });
    ScreenOps::Bind("RewardVideoAds.ShowRewordAds", [](bool) { RewardVideoAds::ShowRewordAds(); });
}

// The operations the router and the top bar reach, on each screen's class-level instance. Screens
// not built yet have no binding, so their routes skip them.
void BindScreenOps() {
    // Goes through the HUD instance current at the time of the press, so a HUD from a newly loaded
    // scene is reached without binding again.
    ScreenOps::Bind("PlayUI.PlayBtnResponse", [](bool) {
        if (PlayUI* hud = PlayUI::playUIScript.Get()) hud->PlayBtnResponse();
    });
    BindHubScreenOps();
    BindClassicScreenOps();
    // The try-gun offer is the HUD's: its button opens the one the HUD holds.
    ScreenOps::Bind("ImgWpRecommend.Show", [](bool) {
        // Three things must be present in turn: the HUD, the offer object it holds and the
        // ImgWpRecommend component on that object. If one is missing, the pointer ends up null and
        // nothing opens.
        const PlayUI* hud = PlayUI::playUIScript.Get();
        eng::GameObject* offer = hud ? hud->iwr.Get() : nullptr;
        if (ImgWpRecommend* iwr = offer ? offer->GetComponent<ImgWpRecommend>() : nullptr) iwr->Show();
    });
    // Opening the pause screen and answering its buttons are separate operations on the same
    // instance, so each can be called by its own name.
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

// Component types and class fields are two separate registrations, and a new screen may need both.
// A class with static state, such as QDT with its instance reference and last sound time,
// describes it in DescribeStatics and needs the RegisterClassFields line too; MapTween and
// AlphaTween are registered as component types only.
void RegisterScreens() {
    RegisterComponentTypes<MenuVesk, ExitVesk, PlayRateVesk, MapVesk, LevelInfoVesk>();
    eng::RegisterClassFields<ExitVesk>("ExitVesk");
    eng::RegisterClassFields<PlayRateVesk>("PlayRateVesk");
    eng::RegisterClassFields<MapVesk>("MapVesk");
    eng::RegisterClassFields<LevelInfoVesk>("LevelInfoVesk");
    RegisterComponentTypes<ModeUI, MapUI, MapTween, LevelUI, LevelInfoUI, ProgressUI, SettingUI, KeFu,
                           GCountAndAiUI>();
    RegisterComponentTypes<AESWComm, WeaponUI, EquipUI, ShopUI, AttributeUI>();
    RegisterComponentTypes<UpgradeBtnClick, UpgradeUI, UpgradeTjUI, RecommandEquiped, TJWpUI,
                           ImgWpRecommend>();
    eng::RegisterClassFields<ModeUI>("ModeUI");
    eng::RegisterClassFields<MapUI>("MapUI");
    eng::RegisterClassFields<LevelUI>("LevelUI");
    eng::RegisterClassFields<LevelInfoUI>("LevelInfoUI");
    eng::RegisterClassFields<ProgressUI>("ProgressUI");
    eng::RegisterClassFields<SettingUI>("SettingUI");
    eng::RegisterClassFields<KeFu>("KeFu");
    eng::RegisterClassFields<GCountAndAiUI>("GCountAndAiUI");
    eng::RegisterClassFields<AESWComm>("AESWComm");
    eng::RegisterClassFields<WeaponUI>("WeaponUI");
    eng::RegisterClassFields<EquipUI>("EquipUI");
    eng::RegisterClassFields<ShopUI>("ShopUI");
    eng::RegisterClassFields<AttributeUI>("AttributeUI");
    eng::RegisterClassFields<UpgradeBtnClick>("UpgradeBtnClick");
    eng::RegisterClassFields<UpgradeUI>("UpgradeUI");
    eng::RegisterClassFields<UpgradeTjUI>("UpgradeTjUI");
    eng::RegisterClassFields<RecommandEquiped>("RecommandEquiped");
    eng::RegisterClassFields<TJWpUI>("TJWpUI");
    eng::RegisterClassFields<WeaponRecommend>("WeaponRecommend");
    // The order of the two kinds of line is not paired class by class: MenuVesk's type is in the
    // first list, while its fields are registered in the group below.
    RegisterComponentTypes<PlayUI, StoreVesk, AdjustGui, AdjustMinMap, OverUI, CommonUI, ShowMessage,
                           AlphaTween, HideAndroidButtons, ScrollViewPanel, SubPanelPosition,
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
    // Set last, so the operations are already bound when the first click is delivered to BtnClick.
    eng::UIEventSystem::SetClickCallback(BtnClick::OnClick);
}
