/*
 * Drives the top bar of the older screens: it refreshes the coin and mode display and turns the
 * bar's two buttons into moves between screens. Start registers the component and fills the
 * display once; later refreshes need a call to UpdateCommon. A press arrives through
 * BtnClick::btnname, and the current game state decides which screens are hidden or shown. Those
 * screens are reached by operation name through ScreenOps, so the strings here must match the
 * names bound there.
 */
#include "screens/CommonUI.h"

#include <string>

#include "core/GameR.h"
#include "core/ModeManagerR.h"
#include "engine/scene/ClassFields.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/PlayerRManager.h"
#include "screens/BtnClick.h"
#include "screens/ScreenOps.h"

ENG_DESCRIBE(CommonUI) {
    d.Field("coins", &CommonUI::coins);
    d.Field("mode", &CommonUI::mode);
    d.Field("modeSprite", &CommonUI::modeSprite);
    d.Method("UpdateCommon", &CommonUI::UpdateCommon);
}

namespace {

// Without a mode manager the answer is LevelMode, so UpdateCommon leaves the sprite alone and the
// forward button on the map takes the non-zombie branch.
int CurMode() { return GameR::modeManager ? GameR::modeManager->getCurMode() : GameMode::LevelMode; }

bool IsArmoryState(int state) {
    return state == GameState::WEAPON || state == GameState::EQUIP || state == GameState::SHOP2 ||
           state == GameState::Attribute;
}

}  // namespace

void CommonUI::Start() {
    commonUIScript = this;
    UpdateCommon();
}

void CommonUI::UpdateCommon() {
    // The label and the sprite are checked separately, so a bar without a coin label still gets
    // its mode sprite.
    if (eng::UILabel* label = coins.Get()) label->text = std::to_string(PlayerRManager::GetPlayer()->coins());
    eng::UISprite* sprite = modeSprite.Get();
    if (!sprite) return;
    switch (CurMode()) {
        case GameMode::CompetitiveMode:
            sprite->spriteName = "competive";
            break;
        case GameMode::ZombieMode:
            sprite->spriteName = "zombie 1";
            break;
        case GameMode::EliteMode:
            sprite->spriteName = "elite";
            break;
        default:
            break;
    }
}

void CommonUI::CommonBtnResponse() {
    const std::string& name = BtnClick::btnname;
    // The state is copied once, so the branch follows the state at the press even if a screen call
    // changes it.
    const int state = GameR::gameState();
    if (name == "SwitchMode") {
        if (state == GameState::MAP) {
            ScreenOps::Call("MapUI.ShowMap", false);
        } else if (state == GameState::WEAPON) {
            ScreenOps::Call("AttributeUI.ShowAttribute", false);
            ScreenOps::Call("EquipUI.SetPanelActive", false);
            ScreenOps::Call("ShopUI.ShowShop", false);
            ScreenOps::Call("WeaponUI.ShowWeapon", false);
        } else if (state == GameState::RECOMMANDEQUIPED) {
            ScreenOps::Call("RecommandEquiped.ShowRecommandEquiped", false);
        }
        // Runs for every state, including those with nothing to hide first.
        ScreenOps::Call("ModeUI.ShowMode", true);
    } else if (name == "BeginButtom") {
        if (state == GameState::MAP) {
            // Only zombie mode has a level grid between the map and the game; the other modes
            // start at once.
            if (CurMode() != GameMode::ZombieMode) {
                ScreenOps::Call("MapUI.StartGame");
            } else {
                ScreenOps::Call("MapUI.ShowMap", false);
                ScreenOps::Call("LevelUI.ShowLevel", true);
            }
        } else if (IsArmoryState(state)) {
            ScreenOps::Call("AESWComm.ShowAESWComm", false);
            ScreenOps::Call("RecommandEquiped.ShowRecommandEquiped", true);
        } else if (state == GameState::RECOMMANDEQUIPED) {
            ScreenOps::Call("RecommandEquiped.ShowRecommandEquiped", false);
            ScreenOps::Call("MapUI.ShowMap", true);
        }
    }
}

void CommonUI::DescribeStatics(eng::ClassFieldsBuilder& f) { f.Field("commonUIScript", &commonUIScript); }
