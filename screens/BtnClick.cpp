/*
 * Turns one button press into calls on the screen that owns the current game state. OnClick stores
 * the pressed name, looks up the route for the state, lets the top bar answer first where the
 * route asks for it, then calls the named operations in order. The click sound comes last and does
 * not depend on a route.
 */
#include "screens/BtnClick.h"

#include <array>

#include "audio_effects/GameSoundResPlayR.h"
#include "audio_effects/GameSoundResR.h"
#include "core/GameR.h"
#include "engine/scene/ClassFields.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventSystem.h"
#include "screens/CommonUI.h"
#include "screens/ScreenOps.h"

namespace {

struct Route {
    // A GameState value. RouteFor takes the first row that matches, so a second row for the same
    // state would not be reached.
    int state;
    bool topBarFirst;                      // the older top bar answers before the screen
    std::array<const char*, 2> responses;  // screen operations in call order (null: none)
};

// States without a row (PROGRESS, MENU, LEVELINFO, EXIT, LOADING, RANK, NONE, ...) route nothing: a
// press then only records its name and clicks, so nothing reacts while a scene loads.
constexpr Route kRoutes[] = {
    {GameState::GAMEPLAY, false, {"PlayUI.PlayBtnResponse", nullptr}},
    {GameState::MAP, true, {"MapUI.MapBtnResponse", nullptr}},
    {GameState::WEAPON, true, {"AESWComm.AESWCommBtnResponse", "WeaponUI.WeaponBtnResponse"}},
    {GameState::EQUIP, true, {"AESWComm.AESWCommBtnResponse", "EquipUI.EuipeBtnResponse"}},
    {GameState::SHOP2, true, {"AESWComm.AESWCommBtnResponse", "ShopUI.ShopBtnResponse"}},
    {GameState::Attribute, true, {"AESWComm.AESWCommBtnResponse", "AttributeUI.AttributeBtnResponse"}},
    {GameState::QGAMEOVER, false, {"OverUI.ResponseQOverBtn", nullptr}},
    {GameState::RECOMMANDEQUIPED, true, {"RecommandEquiped.RecommandEquipedResponse", nullptr}},
    {GameState::SETTING, false, {"SettingUI.SettingBtnResponse", nullptr}},
    {GameState::LEVEL, false, {"LevelUI.LevelBtnResponse", nullptr}},
    {GameState::MODE, true, {"ModeUI.ModeBtnResponse", nullptr}},
    {GameState::QAICOUNTSETTING, false, {"GCountAndAiUI.ResponseShowQAiCountSettingBtn", nullptr}},
    {GameState::PAUSE, false, {"PauseUI.PauseBtnResponse", nullptr}},
    {GameState::UPGRADEDEFENSE, false, {"UpgradeUI.QUpgradeDefenseBtnResponse", nullptr}},
    {GameState::LEVELSELECT, false, {"LevelInfoUI.LevelSelectedBtnResponse", nullptr}},
    {GameState::UPGRADETJ, false, {"UpgradeTjUI.UpgradeDefenseTjBtnResponse", nullptr}},
    {GameState::WPTJ, false, {"TJWpUI.TJWpBtnResponse", nullptr}},
    {GameState::KEFU, false, {"KeFu.KeFuBtnResponse", nullptr}},
    {GameState::RATE, false, {"PlayRateVesk.PlayRateBtnResponse", nullptr}},
};

const Route* RouteFor(int state) {
    for (const Route& r : kRoutes)
        if (r.state == state) return &r;
    // Null means that the state routes nothing. Otherwise the pointer leads into the constant
    // table and stays valid for the whole run.
    return nullptr;
}

}  // namespace

void BtnClick::OnClick(const std::string& name) {
    const eng::UIButton* current = eng::UIEventSystem::currentButton();
    const eng::GameObject* pressed = current ? current->gameObject() : nullptr;
    // Has to be set before any response runs, because the responses take no name and read this
    // field. It keeps its value until the next press.
    btnname = pressed ? pressed->name : name;

    // The route is chosen once per press. If the first response changes the state from WEAPON to
    // EQUIP, the second call still goes to WeaponUI.WeaponBtnResponse, and EQUIP counts from the
    // next press on.
    if (const Route* route = RouteFor(GameR::gameState())) {
        if (route->topBarFirst)
            if (CommonUI* bar = CommonUI::commonUIScript.Get()) bar->CommonBtnResponse();
        for (const char* response : route->responses)
            if (response) ScreenOps::Call(response);
    }
    PlayClickSound();
}

void BtnClick::PlayClickSound() {
    if (eng::SceneManager::ActiveSceneBuildIndex() != 0) {
        // A bank that is not loaded leaves the press silent; the other bank is not tried in its
        // place.
        if (GameSoundResPlayR* bank = GameSoundResPlayR::gameSoundResPlayR.Get()) bank->ButtonClick();
    } else if (GameSoundResR* bank = GameSoundResR::gameSoundRes.Get()) {
        bank->ButtonClick();
    }
}

void BtnClick::DescribeStatics(eng::ClassFieldsBuilder& f) { f.Field("btnname", &btnname, std::string()); }
