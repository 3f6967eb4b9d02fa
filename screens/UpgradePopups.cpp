/*
 * Sells defence levels for coins through two popups that run on the same bar logic. While the
 * upgrade button is held a static flag is true, and the popup whose game state is in force calls
 * UpgradeBar::Step from its Update; a step charges coins, moves the slider and writes both to the
 * profile. Showing a popup remembers the current game state and sets the popup's own; closing puts
 * the old one back or, before a mission, loads the mission scene. Start has to run before a popup
 * is shown, because it finds the widgets.
 */
#include "screens/UpgradePopups.h"

#include "audio_effects/GameSoundResR.h"
#include "core/AsyncSceneLoad.h"
#include "core/GameR.h"
#include "core/GameStringR.h"
#include "core/PlayerR.h"
#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"
#include "engine/scene/Time.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UINodes.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "missions/NumericalZombieModeManager.h"
#include "screens/Armory.h"
#include "screens/BtnClick.h"
#include "screens/ClassicScreens.h"
#include "screens/CommonUI.h"
#include "screens/HubSupport.h"
#include "screens/ShowMessage.h"
#include "screens/WeaponOffers.h"

ENG_DESCRIBE(UpgradeBtnClick) {}
ENG_DESCRIBE(UpgradeUI) { d.Method("ClickOut", &UpgradeUI::ClickOut); }
// CloseUT starts this routine by the string "loadScene", so the two spellings must stay equal.
ENG_DESCRIBE(UpgradeTjUI) { d.Routine("loadScene", &UpgradeTjUI::loadScene); }

namespace {

using hub::SetText;
using hub::Show;

void Replay(const eng::Ref<eng::TweenScale>& t) {
    if (eng::TweenScale* tween = t.Get()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}
int ZombieLevel() { return GameR::modeManager ? GameR::modeManager->zombieModeLevel() : 0; }
/// The coins of the next defence level.
int LevelTotal(int level) { return NumericalZombieModeManager::needCoinsUpgrade(level + 1); }
std::string NeedSentence(int nextLevel, int coins) {
    return GameStringR::Fill(GameStringR::Fill(GameStringR::upgradeLevelNeedCoins, "$", nextLevel), "c",
                             coins);
}

}  // namespace

void UpgradeBtnClick::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("bUpgradeBtnPressed", &bUpgradeBtnPressed, false);
}

// ---- The shared bar ----------------------------------------------------------------------------

void UpgradeBar::Find(eng::GameObject* root, const std::string& part) {
    // The prefix is joined as it stands, so a caller must end it with a slash: "Panel/Upgrade/"
    // gives "Panel/Upgrade/NeedCoins".
    auto label = [&](const char* name) {
        return eng::Ref<eng::UILabel>(eng::FindNodeComponent<eng::UILabel>(root, part + name));
    };
    leftDefenseV = label("LeftDefenseV");
    rightDefenseV = label("RightDefenseV");
    needCoins = label("NeedCoins");
    nd = label("ND");
    tjUpgradeTo = label("TjUpgradeTo");
    defenseSlider =
        eng::Ref<eng::UISlider>(eng::FindNodeComponent<eng::UISlider>(root, part + "DefenseSlider"));
}

float UpgradeBar::value() const { return defenseSlider ? defenseSlider->value : 0.0f; }

void UpgradeBar::SetValue(float v) {
    if (eng::UISlider* s = defenseSlider.Get()) s->SetValue(v);
}

void UpgradeBar::Step() {
    const float now = eng::Time::time();
    // Caps the rate of payment. At 60 frames a second the gap is about 0.017 s and every frame
    // pays a step; at 200 frames the gap is 0.005 s and some frames pass without one.
    if (now - preTime <= intervalTime) return;
    PlayerR& player = hub::Player();
    const int total = LevelTotal(player.level);
    // A step costs a fiftieth of the level's coins, rounded down: totals of 1000 and 1049 both
    // give 20.
    const int stepPrice = total / 50;
    // At least one coin has to remain after the payment: with a step price of 20, a balance of 20
    // is refused and 21 goes through.
    if (player.coins() - stepPrice <= 0) {
        ShowMessage::showMsg(GameStringR::noCoins);
        return;
    }
    // From an empty bar, 16 steps reach 0.96 and the 17th passes 1, which raises the level.
    SetValue(value() + 0.06f);
    // The progress a step buys is stored together with the coins it costs.
    if (value() >= 1.0f) {
        ShowMessage::showMsg(GameStringR::Fill(GameStringR::upgradeSuccess, "$", player.level + 1));
        // The step price was worked out before the level rises, so the last step is paid at the
        // old level's rate. The stored progress goes back to 0 before Refresh, which copies it
        // into the bar.
        player.setLevel(player.level + 1);
        player.setLevelUpgrade(0.0f);
        player.setCoins(player.coins() - stepPrice);
        Refresh();
        if (GameSoundResR* s = hub::MenuSounds()) s->PlayUpgrade();
        SetValue(0.0f);
    } else {
        player.setLevelUpgrade(value());
        player.setCoins(player.coins() - stepPrice);
    }
    const int left = static_cast<int>((1.0f - value()) * static_cast<float>(total));
    SetText(nd, NeedSentence(player.level + 1, left));
    SetText(needCoins, std::to_string(left));
    preTime = now;
    if (CommonUI* bar = CommonUI::commonUIScript.Get()) bar->UpdateCommon();
    if (GameSoundResR* s = hub::MenuSounds()) s->PlayUpgrading();
}

bool UpgradeBar::Refresh() {
    const PlayerR& player = hub::Player();
    const bool below = player.level < ZombieLevel();
    SetText(leftDefenseV, std::to_string(player.level));
    SetText(rightDefenseV, std::to_string(player.level + 1));
    const int total = LevelTotal(player.level);
    // Computed from the bar before it is set from the profile, as the labels always have been.
    SetText(needCoins, std::to_string(static_cast<int>((1.0f - value()) * static_cast<float>(total))));
    // From here the bar holds the stored progress, and the sentence below counts from it: 0.25 of
    // a 1000-coin level leaves 750.
    SetValue(player.levelUpgrade);
    SetText(nd,
            NeedSentence(player.level + 1, static_cast<int>((1.0f - value()) * static_cast<float>(total))));
    SetText(tjUpgradeTo, GameStringR::tjUpgradeTo + std::to_string(ZombieLevel()));
    return below;
}

// ---- Defence upgrade popup ---------------------------------------------------------------------

void UpgradeUI::Start() {
    upgradeUIScript = this;
    upgradeUI = eng::Ref<eng::GameObject>(eng::FindNode(gameObject(), "Panel"));
    ts = eng::Ref<eng::TweenScale>(eng::FindNodeComponent<eng::TweenScale>(gameObject(), "Panel/Box"));
    bar.Find(gameObject(), "Panel/");
    Show(upgradeUI, false);
}

// The pressed flag is shared by both popups, so the game state decides which of them takes the
// step; without that test one press could charge in both.
void UpgradeUI::Update() {
    if (UpgradeBtnClick::bUpgradeBtnPressed && GameR::gameState() == GameState::UPGRADEDEFENSE) bar.Step();
}

void UpgradeUI::ShowUpgrade(bool bShow) {
    if (!bShow) {
        Show(upgradeUI, false);
        return;
    }
    Replay(ts);
    // Read before the state changes below, or closing would return to UPGRADEDEFENSE itself.
    preState = GameR::gameState();
    Show(upgradeUI, true);
    GameR::SetGameState(GameState::UPGRADEDEFENSE);
    bar.Refresh();
}

// Puts back the game state saved by ShowUpgrade, which ShowUpgrade(false) by itself does not do.
// Button names other than "OK" are ignored.
void UpgradeUI::QUpgradeDefenseBtnResponse() {
    if (BtnClick::btnname != "OK") return;
    GameR::SetGameState(preState);
    hub::Player().setLevelUpgrade(bar.value());
    if (AESWComm* frame = AESWComm::aeswComm.Get()) frame->ShowCommBtn("3Nature");
    Show(upgradeUI, false);
}

void UpgradeUI::ClickOut() { eng::Log("ClickOut"); }

void UpgradeUI::DescribeStatics(eng::ClassFieldsBuilder& f) { f.Field("upgradeUIScript", &upgradeUIScript); }

// ---- Pre-mission popup -------------------------------------------------------------------------

void UpgradeTjUI::Start() {
    upgradeTjUIScript = this;
    eng::GameObject* root = gameObject();
    upgradeTjUI = eng::Ref<eng::GameObject>(eng::FindNode(root, "Panel"));
    tjObj = eng::Ref<eng::GameObject>(eng::FindNode(root, "Panel/Tj"));
    upgradeObj = eng::Ref<eng::GameObject>(eng::FindNode(root, "Panel/Upgrade"));
    gunName = eng::Ref<eng::UILabel>(eng::FindNodeComponent<eng::UILabel>(root, "Panel/Tj/Gun/Name"));
    price = eng::Ref<eng::UILabel>(eng::FindNodeComponent<eng::UILabel>(root, "Panel/Tj/Gun/Price"));
    gunSprite = eng::Ref<eng::UISprite>(eng::FindNodeComponent<eng::UISprite>(root, "Panel/Tj/Gun/Sprite"));
    ts = eng::Ref<eng::TweenScale>(eng::FindNodeComponent<eng::TweenScale>(root, "Panel/Box"));
    bar.Find(root, "Panel/Upgrade/");
    // Compares the widget's laid-out size with the reference sprite before ShowRecommandWp resizes
    // it: a width of 300 over 200 gives 1.5. If the atlas or the sprite is not found, both factors
    // stay 1.
    if (eng::UISprite* s = gunSprite.Get()) {
        const eng::UIAtlas* atlas = eng::UIAtlas::Load(s->atlas.path);
        if (const auto ref = atlas ? atlas->Find("ak47_gold") : std::nullopt; ref && ref->size.x > 0.0f) {
            wpScaleX = s->size.x / ref->size.x;
            wpScaleY = s->size.y / ref->size.y;
        }
    }
    Show(upgradeTjUI, false);
}

void UpgradeTjUI::Update() {
    if (UpgradeBtnClick::bUpgradeBtnPressed && GameR::gameState() == GameState::UPGRADETJ) bar.Step();
}

// The panel is opened and preState set before anything is decided, because CloseUT reads preState
// to choose its way out. In zombie mode the popup stays if the level is too low or a weapon can be
// recommended: level 3 against 5 with no weapon shows just the upgrade part. In other modes only
// the weapon counts.
void UpgradeTjUI::ShowUpgradeTj(bool bShow) {
    if (!bShow) {
        Show(upgradeTjUI, false);
        return;
    }
    Replay(ts);
    preState = GameR::gameState();
    Show(upgradeTjUI, true);
    GameR::SetGameState(GameState::UPGRADETJ);
    const bool a = bar.Refresh();
    const bool b = ShowRecommandWp();
    const bool zombie = GameR::modeManager && GameR::modeManager->curMode == GameMode::ZombieMode;
    if (zombie) {
        if (!a && !b) {
            CloseUT();
            return;
        }
        if (!a)
            Show(upgradeObj, false);
        else
            Show(upgradeObj, true);
    } else {
        if (!b) CloseUT();
        Show(upgradeObj, false);
    }
}

bool UpgradeTjUI::ShowRecommandWp() {
    curTjWeapon = WeaponRecommend::getRecommendWeaponIndex();
    const WeaponR* w =
        curTjWeapon >= 0 && GameR::weaponManager ? GameR::weaponManager->FindWeapon(curTjWeapon) : nullptr;
    if (!w) {
        Show(tjObj, false);
        return false;
    }
    Show(tjObj, true);
    SetText(gunName, w->getName());
    if (gunName) gunName->transform()->parent()->gameObject()->SetActive(true);
    if (eng::UISprite* s = gunSprite.Get()) {
        s->spriteName = w->getSpriteName();
        // Read after the new sprite name is set, since it is that sprite's size which gets scaled.
        // Results are cut to whole units: 1.5 times 161 becomes 241.
        const glm::vec2 size = s->spriteSize();
        if (size.x > 0.0f)
            s->size = {static_cast<float>(static_cast<int>(wpScaleX * size.x)),
                       static_cast<float>(static_cast<int>(wpScaleY * size.y)), 0.0f};
    }
    SetText(price, std::to_string(w->price()) + GameStringR::coins);
    return true;
}

void UpgradeTjUI::UpgradeDefenseTjBtnResponse() {
    if (BtnClick::btnname != "OK") return;
    hub::Player().setLevelUpgrade(bar.value());
    CloseUT();
}

// Has two ways out. From the map screen, or from level selection in zombie mode, it goes on to the
// mission and leaves the panel up while the scene loads; from other states it restores the saved
// state and hides the panel.
void UpgradeTjUI::CloseUT() {
    const bool zombie = GameR::modeManager && GameR::modeManager->curMode == GameMode::ZombieMode;
    if ((zombie && preState == GameState::LEVELSELECT) || preState == GameState::MAP) {
        // One scene load at a time: a second close while the first load runs starts nothing.
        if (GameR::async.shared() && !GameR::async.failed() && !GameR::async.isDone()) return;
        StartCoroutine("loadScene");
        if (ProgressUI* progress = ProgressUI::progressUIScript.Get()) progress->ShowProgressUI();
        return;
    }
    GameR::SetGameState(preState);
    Show(upgradeTjUI, false);
}

eng::Routine UpgradeTjUI::loadScene() {
    LScene = "map" + std::to_string(GameR::mapManager ? GameR::mapManager->curMapIndex1 : 1);
    eng::Log("UpgradeTjUI.LScene:" + LScene);
    // If the load cannot begin, the routine just ends. Otherwise it waits on GameR::async, the
    // handle CloseUT tests to keep a second load from starting.
    if (!AsyncSceneLoad::Begin(LScene)) co_return;
    co_await GameR::async;
}

void UpgradeTjUI::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("upgradeTjUIScript", &upgradeTjUIScript);
    f.Field("LScene", &LScene, std::string("map"));
}
