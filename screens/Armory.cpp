/*
 * Runs the armory screen: a frame with four tabs and a panel each for weapons, equipment, shop and
 * player attributes. Each part publishes itself in a static reference through which the others
 * reach it, and these are null-checked before use. Button handlers take the pressed button's name
 * from BtnClick::btnname and choose the action by it. Purchases go through Shop::Buy, and a result
 * below 1 ends the action before any count or level changes. The weapon, equipment and attribute
 * panels read their data afresh when shown, and the first two also redraw after a change.
 */
#include "screens/Armory.h"

#include "audio_effects/GameSoundResR.h"
#include "core/GameR.h"
#include "core/GameStringR.h"
#include "core/PlayerR.h"
#include "core/Shop.h"
#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UINodes.h"
#include "engine/ui/UINumberFormat.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "screens/BtnClick.h"
#include "screens/ClassicScreens.h"
#include "screens/CommonUI.h"
#include "screens/HubSupport.h"
#include "screens/ShowMessage.h"
#include "screens/UpgradePopups.h"

ENG_DESCRIBE(AESWComm) {}
ENG_DESCRIBE(WeaponUI) {}
ENG_DESCRIBE(EquipUI) {}
ENG_DESCRIBE(ShopUI) {}
ENG_DESCRIBE(AttributeUI) {}

namespace {

using hub::Node;
using hub::Object;
using hub::SetText;
using hub::Show;
using hub::Weapon;

const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};

PropManagerR* Props() { return GameR::propManager.get(); }
GameSoundResR* Sounds() { return hub::MenuSounds(); }

/// The scale at which the reference sprite "ak47_gold" fills `widget`: its size over the atlas size.
glm::vec2 ReferenceScale(const eng::UISprite* widget) {
    if (!widget) return glm::vec2(1.0f);
    const eng::UIAtlas* atlas = eng::UIAtlas::Load(widget->atlas.path);
    const auto reference = atlas ? atlas->Find("ak47_gold") : std::nullopt;
    if (!reference || reference->size.x <= 0.0f || reference->size.y <= 0.0f) return glm::vec2(1.0f);
    // Widget size over reference size: a 200 x 60 widget and a 100 x 30 reference sprite give (2,
    // 2), so a weapon sprite of 80 x 40 is later drawn at 160 x 80. The checks above fall back to
    // a scale of 1 and so avoid a division by zero.
    return glm::vec2(widget->size.x, widget->size.y) / reference->size;
}

}  // namespace

// ---- Frame -------------------------------------------------------------------------------------

void AESWComm::Awake() {
    aeswObj = Object(gameObject(), "Frame");
    // The order fixes the tab numbers: ShowCommBtn and the direct openers hand 0 to 3 to ShowTab,
    // which indexes both arrays with them.
    for (const char* tab : {"0Weapon", "1Equip", "2Shop", "3Nature"}) {
        tabs.push_back(Object(gameObject(), std::string("Frame/Tabs/") + tab));
        pitchSprites.push_back(Object(gameObject(), std::string("Frame/Tabs/") + tab + "/Pitch"));
    }
    tabEf = Object(gameObject(), "Frame/TabEf");
}

void AESWComm::Start() {
    // The panels register in Awake but the frame opens from Start, because ShowAESWComm needs
    // their references to show the first panel. In the MODE state the frame stays hidden until
    // another call opens it.
    aeswComm = this;
    Show(aeswObj, false);
    if (GameR::gameState() != GameState::MODE) ShowAESWComm(true);
}

void AESWComm::OnDestroy() {
    // Clears the reference only while it still names this object, so a newer frame that has
    // already registered is not unregistered when the old one goes away. The panels below do the
    // same.
    if (aeswComm.Get() == this) aeswComm = nullptr;
    eng::Log("AESWComm UI Destroy");
}

void AESWComm::ShowAESWComm(bool bShow) {
    Show(aeswObj, bShow);
    if (!bShow) return;
    ShowCommBtn("0Weapon");
    if (CommonUI* bar = CommonUI::commonUIScript.Get()) bar->UpdateCommon();
}

// Switches tabs by button name: sets the game state, hides the other three panels, shows the
// wanted one and stores its number in i. A name that matches none changes no panel, and ShowTab
// then just marks the current tab again. The weapon tab reopens with the type filter and selection
// it last had, because the bool form of ShowWeapon does not reset them.
int AESWComm::ShowCommBtn(const std::string& btnname) {
    AttributeUI* attributes = AttributeUI::attributeUIScript.Get();
    EquipUI* equipment = EquipUI::equipUIScript.Get();
    ShopUI* shop = ShopUI::shopUIScript.Get();
    WeaponUI* weapons = WeaponUI::weaponUIScript.Get();
    auto hideEquipment = [&] {
        if (equipment) Show(equipment->equipObj, false);
    };
    if (btnname == "0Weapon") {
        eng::Log("0Weapon");
        GameR::SetGameState(GameState::WEAPON);
        if (attributes) attributes->ShowAttribute(false);
        hideEquipment();
        if (shop) shop->ShowShop(false);
        if (weapons) weapons->ShowWeapon(true);
        i = 0;
    } else if (btnname == "1Equip") {
        GameR::SetGameState(GameState::EQUIP);
        if (attributes) attributes->ShowAttribute(false);
        if (equipment) equipment->ShowEquip(true);
        if (shop) shop->ShowShop(false);
        if (weapons) weapons->ShowWeapon(false);
        i = 1;
    } else if (btnname == "2Shop") {
        GameR::SetGameState(GameState::SHOP2);
        if (attributes) attributes->ShowAttribute(false);
        hideEquipment();
        if (shop) shop->ShowShop(true);
        if (weapons) weapons->ShowWeapon(false);
        i = 2;
    } else if (btnname == "3Nature") {
        GameR::SetGameState(GameState::Attribute);
        if (attributes) attributes->ShowAttribute(true);
        hideEquipment();
        if (shop) shop->ShowShop(false);
        if (weapons) weapons->ShowWeapon(false);
        i = 3;
    }
    ShowTab(i);
    return 0;
}

void AESWComm::ShowTab(int index) {
    for (int j = 0; j < static_cast<int>(pitchSprites.size()); ++j) Show(pitchSprites[j], j == index);
    eng::GameObject* marker = tabEf.Get();
    if (!marker || index < 0 || index >= static_cast<int>(tabs.size()) || !tabs[index]) return;
    marker->transform()->SetParent(tabs[index]->transform(), false);
    // Reset after the change of parent, so the marker sits at the new tab's origin at normal size.
    marker->transform()->localPosition = glm::vec3(0.0f);
    marker->transform()->localScale = glm::vec3(1.0f);
}

// Opens the frame straight on the weapon tab with a given type filter, for instance from the gun
// slots of the equipment panel. Unlike ShowCommBtn it passes the filter on, which also resets the
// selection to the first row.
void AESWComm::ShowWeapon(int qType) {
    Show(aeswObj, true);
    GameR::SetGameState(GameState::WEAPON);
    if (AttributeUI* a = AttributeUI::attributeUIScript.Get()) a->ShowAttribute(false);
    if (EquipUI* e = EquipUI::equipUIScript.Get()) Show(e->equipObj, false);
    if (ShopUI* s = ShopUI::shopUIScript.Get()) s->ShowShop(false);
    if (WeaponUI* w = WeaponUI::weaponUIScript.Get()) w->ShowWeapon(qType);
    i = 0;
    ShowTab(0);
}

void AESWComm::ShowEquip(int pc) {
    Show(aeswObj, true);
    GameR::SetGameState(GameState::EQUIP);
    if (AttributeUI* a = AttributeUI::attributeUIScript.Get()) a->ShowAttribute(false);
    if (WeaponUI* w = WeaponUI::weaponUIScript.Get()) w->ShowWeapon(false);
    if (ShopUI* s = ShopUI::shopUIScript.Get()) s->ShowShop(false);
    if (EquipUI* e = EquipUI::equipUIScript.Get()) e->ShowEquip(pc);
    i = 1;
    ShowTab(1);
}

void AESWComm::AESWCommBtnResponse() {
    // Exit and FeedBack are matched so that they do nothing, and names not listed here go on to
    // ShowCommBtn as tab buttons. BackButton hides the frame and hands over to the mode screen,
    // while Set and KeFu leave the frame open.
    const std::string& name = BtnClick::btnname;
    if (name == "Set") {
        if (SettingUI* s = SettingUI::settingUIScript.Get()) s->ShowSetting();
    } else if (name == "KeFu") {
        if (KeFu* k = KeFu::keFuScript.Get()) k->ShowKeFu();
    } else if (name == "Exit" || name == "FeedBack") {
    } else if (name == "BackButton") {
        Show(aeswObj, false);
        if (ModeUI* m = ModeUI::modeUIScript.Get()) m->ShowMode(true);
    } else {
        ShowCommBtn(name);
    }
}

void AESWComm::DescribeStatics(eng::ClassFieldsBuilder& f) { f.Field("aeswComm", &aeswComm); }

// ---- Weapon panel ------------------------------------------------------------------------------

void WeaponUI::Awake() {
    weaponUIScript = this;
    root = gameObject();
    const std::string p = "Frame/WeaponPanel/";
    weaponObj = Object(root, "Frame/WeaponPanel");
    weapon = Object(root, p + "List/Rows/Weapon");
    uiScrollView = Node<eng::UIScrollView>(root, p + "List");
    damage = Node<eng::UILabel>(root, p + "Detail/Damage");
    wpName = Node<eng::UILabel>(root, p + "Detail/Name");
    fRate = Node<eng::UILabel>(root, p + "Detail/FRate");
    reload = Node<eng::UILabel>(root, p + "Detail/Reload");
    clipCapacity = Node<eng::UILabel>(root, p + "Detail/ClipCapacity");
    clipSize = Node<eng::UILabel>(root, p + "Detail/ClipSize");
    locked = Object(root, p + "Detail/Locked");
    unlockPrice = Node<eng::UILabel>(root, p + "Detail/Locked/Price/UnlockPrice");
    upgradeGroup = Object(root, p + "Detail/UpgradeGroup");
    upgradeTo = Node<eng::UILabel>(root, p + "Detail/UpgradeGroup/UpgradeTo");
    upgradePrice = Node<eng::UILabel>(root, p + "Detail/UpgradeGroup/UpgradePrice");
    maxedLv = Node<eng::UILabel>(root, p + "Detail/UpgradeGroup/MaxedLv");
    equipBtn = Object(root, p + "Detail/Equip");
    equip = Object(root, p + "Detail/Equiped");
    upgradeEf = Object(root, p + "UpgradeEf");
    for (int k = 0; k < 5; ++k) lvs[k] = Object(root, p + "Detail/Lvs/Lv" + std::to_string(k + 1));
    const char* types[8] = {"0All",   "1HeavyWeapon", "2Pace",    "3Scatter",
                            "4Snipe", "5HandGun",     "6MainGun", "7SubGun"};
    for (int k = 0; k < 8; ++k) wpTypeSprites[k] = Node<eng::UISprite>(root, p + "Types/" + types[k]);
    selectedWp = Node<eng::UISprite>(root, p + "Detail/SelectedWp");
    attackSlider = Node<eng::UISlider>(root, p + "Detail/Attack");
    // Measured once here, while the widget still has its layout size; ShowWpProperties later
    // resizes the same widget, so measuring again would build on an altered size.
    const glm::vec2 scale = ReferenceScale(selectedWp.Get());
    wpScaleX = scale.x;
    wpScaleY = scale.y;
    Show(weapon, false);
    Show(upgradeEf, false);
}

void WeaponUI::OnDestroy() {
    if (weaponUIScript.Get() == this) weaponUIScript = nullptr;
    eng::Log("Weapon UI Destroy");
}

void WeaponUI::SwitchWpArray() {
    // Copies the table's weapon numbers into wpArray, whichever container type the table has. A
    // filter value without a case leaves the previous list in place.
    auto take = [this](const auto& table) { wpArray.assign(table.begin(), table.end()); };
    switch (qwpType) {
        case QWPType::ALLWP:
            take(WeaponManagerR::wpAll);
            break;
        case QWPType::HeavyMachineGun:
            take(WeaponManagerR::wpHeavyMachineGunIndex);
            break;
        case QWPType::RIFLEWP:
            take(WeaponManagerR::wpRifleIndex);
            break;
        case QWPType::SHOTGUN:
            take(WeaponManagerR::wpShotgunIndex);
            break;
        case QWPType::SNIPERWP:
            take(WeaponManagerR::wpSniperIndex);
            break;
        case QWPType::HANDGUN:
            take(WeaponManagerR::wpHandgunIndex);
            break;
        case QWPType::MAINGUN:
            take(WeaponManagerR::mainGunIndex);
            break;
        case QWPType::SUBGUN:
            take(WeaponManagerR::subGunIndex);
            break;
        default:
            break;
    }
}

int WeaponUI::CurrentWeapon() const {
    // Maps the selected row to a weapon number: with wpArray {4, 9}, row 1 gives 9 and row 2 gives
    // -1. Callers test the weapon they look up with it for null.
    return curSelectedGun >= 0 && curSelectedGun < static_cast<int>(wpArray.size()) ? wpArray[curSelectedGun]
                                                                                    : -1;
}

void WeaponUI::ShowWeaponList() {
    Show(weapon, false);
    for (auto& entry : wpInsArray)
        if (eng::GameObject* o = entry.Get()) eng::Destroy(o);
    wpInsArray.clear();
    SwitchWpArray();
    for (int k = 0; k < static_cast<int>(wpArray.size()); ++k) {
        // WeaponBtnResponse finds the pressed row by the number in this name, so the "Weapon"
        // prefix must stay the same in both. Rows go downwards in steps of 76: row 2 lies at y =
        // -152.
        eng::GameObject* entry =
            eng::CloneTemplate(weapon.Get(), "Weapon" + std::to_string(k), {0.0f, -76.0f * k});
        if (!entry) break;
        if (const WeaponR* w = Weapon(wpArray[k]))
            if (auto* s = eng::FindNodeComponent<eng::UISprite>(entry, "GunSprite"))
                s->spriteName = w->getSpriteName();
        if (auto* s = entry->GetComponent<eng::UISprite>()) s->color = k == curSelectedGun ? kGreen : kWhite;
        wpInsArray.emplace_back(entry);
    }
    if (eng::UIScrollView* view = uiScrollView.Get()) view->ResetPosition();
}

void WeaponUI::ShowWpProperties() {
    WeaponR* w = Weapon(CurrentWeapon());
    if (!w) return;
    const int lv = w->getLV();
    SetText(damage, eng::FormatShortest(w->attackPower()));
    SetText(wpName, w->getName());
    SetText(fRate, eng::FormatShortest(w->getFRATES()));
    SetText(reload, eng::FormatShortest(w->getRELOAD()));
    SetText(clipCapacity, std::to_string(w->getBulletsPerClip()));
    SetText(clipSize, std::to_string(w->getClips()));
    if (w->isActive()) {
        Show(locked, false);
        const bool equipped = GameR::weaponManager->CheckCurGunEquiped(CurrentWeapon());
        Show(equip, equipped);
        Show(equipBtn, !equipped);
        Show(upgradeGroup, true);
        const bool maxed = lv >= 5;
        if (upgradeTo) upgradeTo->gameObject()->SetActive(!maxed);
        if (upgradePrice) upgradePrice->gameObject()->SetActive(!maxed);
        if (maxedLv) maxedLv->gameObject()->SetActive(maxed);
        if (!maxed) {
            SetText(upgradeTo, GameStringR::Fill(GameStringR::upgradeLv, "$", lv + 1));
            // An upgrade costs a fifth of the weapon's price: 12000 shows 2400. WeaponBtnResponse
            // computes the charge itself, so the factor must be changed in both places.
            SetText(upgradePrice, eng::FormatShortest(static_cast<float>(w->price()) * 0.2f));
        }
    } else {
        Show(locked, true);
        SetText(unlockPrice, std::to_string(w->price()));
        // UnlockPrice sits under the Price node, which has to be active for the label to be seen.
        if (unlockPrice) unlockPrice->transform()->parent()->gameObject()->SetActive(true);
        Show(equip, false);
        Show(equipBtn, false);
        Show(upgradeGroup, false);
    }
    for (int k = 0; k < 5; ++k) Show(lvs[k], k < lv);
    if (eng::UISprite* s = selectedWp.Get()) {
        s->spriteName = w->getSpriteName();
        // Read after the sprite name changes, so that the scale from Awake applies to the new
        // weapon's sprite. If no size is found the widget keeps its former one.
        const glm::vec2 atlasSize = s->spriteSize();
        if (atlasSize.x > 0.0f) s->size = {wpScaleX * atlasSize.x, wpScaleY * atlasSize.y, 0.0f};
    }
    // Level 2 sets the slider to 0.2 + 0.4 = 0.6.
    if (eng::UISlider* a = attackSlider.Get()) a->SetValue(0.2f + 0.2f * static_cast<float>(lv));
}

void WeaponUI::SelectTypeBtn(int t) {
    for (int j = 0; j < 8; ++j)
        if (eng::UISprite* s = wpTypeSprites[j].Get()) s->color = j == t ? kGreen : kWhite;
}

void WeaponUI::ShowWeapon(bool b) {
    Show(weaponObj, b);
    if (!b) return;
    ShowWeaponList();
    ShowWpProperties();
    SelectTypeBtn(qwpType);
}

// The int form chooses a type filter and starts at its first weapon; the bool form only shows or
// hides the panel with the present filter. The argument's type picks between them, so a literal 1
// selects type 1 while true just opens the panel.
void WeaponUI::ShowWeapon(int qType) {
    curSelectedGun = 0;
    qwpType = qType;
    ShowWeapon(true);
}

void WeaponUI::WeaponBtnResponse() {
    const std::string& name = BtnClick::btnname;
    if (name.starts_with("Weapon")) {
        // Pressing a row recolours the existing rows without rebuilding the list, so the scroll
        // position is not reset. The type buttons begin with a digit, so "1HeavyWeapon" does not
        // match this prefix.
        const auto k = hub::NumberAfter(name, "Weapon");
        if (!k) return;
        for (int j = 0; j < static_cast<int>(wpInsArray.size()); ++j)
            if (eng::GameObject* e = wpInsArray[j].Get())
                if (auto* s = e->GetComponent<eng::UISprite>()) s->color = j == *k ? kGreen : kWhite;
        curSelectedGun = *k;
        ShowWpProperties();
        return;
    }
    // Null when the selection gives no weapon; the three weapon actions then do nothing, while the
    // type buttons still work.
    WeaponR* w = Weapon(CurrentWeapon());
    if (name == "Equip") {
        if (!w) return;
        GameR::weaponManager->EquipeGun(CurrentWeapon());
        ShowWpProperties();
        if (GameSoundResR* s = Sounds()) s->PlayEquip();
    } else if (name == "Upgrade") {
        if (!w) return;
        // Checked before paying, so pressing Upgrade at level 5 costs nothing and brings up a
        // message.
        if (w->getLV() >= 5) {
            ShowMessage::showMsg(GameStringR::maxedLevel);
            return;
        }
        const int cost = static_cast<int>(static_cast<float>(w->price()) * 0.2f);
        if (Shop::Buy(1, cost) < 1) return;
        w->setLV(w->getLV() + 1, false);
        ShowWpProperties();
        // The template was hidden in Awake, so the copy has to be activated. It is centred on the
        // panel and destroyed after a delay of 1.0, and repeated upgrades each get their own copy.
        if (eng::GameObject* effect = upgradeEf.Get(); effect && weaponObj) {
            eng::GameObject* copy = eng::Instantiate(effect, weaponObj->transform());
            copy->transform()->localPosition = glm::vec3(0.0f);
            copy->transform()->localScale = glm::vec3(1.0f);
            copy->SetActive(true);
            eng::Destroy(copy, 1.0f);
        }
        if (GameSoundResR* s = Sounds()) s->PlayUpgrade();
    } else if (name == "ClipSprite") {
        if (!w) return;
        if (!w->isActive()) {
            ShowMessage::showMsg(GameStringR::cantBuyBullet);
            return;
        }
        // Asks for five clips and adds as many as Buy reports, so a result of 3 adds 3.
        const int n = Shop::Buy(5, w->getClipPrice());
        if (n >= 1) {
            w->setClips(w->getClips() + n, false);
            ShowWpProperties();
            if (GameSoundResR* s = Sounds()) s->PlayBuyBullet();
        }
    } else {
        // The position in this list becomes qwpType, so it must follow the QWPType values used in
        // SwitchWpArray and the order of the type sprites in Awake: "3Scatter" stores 3, lists
        // that type and turns sprite 3 green. The selection returns to row 0 because the old row
        // may not exist in the new list. Names not found here are ignored.
        const char* types[8] = {"0All",   "1HeavyWeapon", "2Pace",    "3Scatter",
                                "4Snipe", "5HandGun",     "6MainGun", "7SubGun"};
        for (int t = 0; t < 8; ++t) {
            if (name != types[t]) continue;
            curSelectedGun = 0;
            qwpType = t;
            ShowWeaponList();
            ShowWpProperties();
            SelectTypeBtn(t);
        }
    }
}

void WeaponUI::DescribeStatics(eng::ClassFieldsBuilder& f) { f.Field("weaponUIScript", &weaponUIScript); }

// ---- Equipment panel ---------------------------------------------------------------------------

void EquipUI::Awake() {
    equipUIScript = this;
    equipObj = Object(gameObject(), "Frame/EquipPanel");
    propItemTran = Object(gameObject(), "Frame/EquipPanel/List/Rows/Frame");
    // Slots 0 to 4 hold gloves, armor, medical item, grenade and decoy; 5 and 6 hold the main and
    // sub guns. ShowEquiped fills them by these numbers.
    for (int k = 0; k < 7; ++k)
        equipProps[k] = Object(gameObject(), "Frame/EquipPanel/Equiped/Slot" + std::to_string(k));
    Show(propItemTran, false);
}

void EquipUI::OnDestroy() {
    if (equipUIScript.Get() == this) equipUIScript = nullptr;
    eng::Log("Weapon UI Destroy");
}

void EquipUI::ShowEquip(bool b) {
    Show(equipObj, b);
    if (!b) return;
    ShowEquipItemOrList();
    ShowEquiped();
}

// The category is stored before drawing, because ShowEquipItemOrList reads pc. The bool form keeps
// the present category.
void EquipUI::ShowEquip(int newPc) {
    pc = newPc;
    ShowEquip(true);
}

// Gloves, armor and grenades come as lists, medical item and decoy as single props wrapped into a
// list of one. With no prop manager or an unknown category the rows already there remain.
void EquipUI::ShowEquipItemOrList() {
    const PropManagerR* props = Props();
    if (!props) return;
    switch (pc) {
        case PropsClassify::Gloves:
            ShowEquipItemList(props->getGloves());
            break;
        case PropsClassify::Armor:
            ShowEquipItemList(props->getArmors());
            break;
        case PropsClassify::Grenade:
            ShowEquipItemList(props->getGrenades());
            break;
        case PropsClassify::Medical:
            ShowEquipItem(props->getMedical());
            break;
        case PropsClassify::Decoy:
            ShowEquipItem(props->getDecoy());
            break;
        default:
            break;
    }
}

// Uses Props() without a check: the path that builds rows here, through ShowEquipItemOrList, has
// already returned when there is no manager.
void EquipUI::FillItem(eng::GameObject* item, const PropR& prop) {
    if (auto* s = eng::FindNodeComponent<eng::UISprite>(item, "Mine")) s->spriteName = prop.getSpriteName();
    eng::SetNodeText(item, "Num", GameStringR::QTY + std::to_string(prop.getCount()));
    eng::SetNodeText(item, "Title", prop.getName());
    eng::SetNodeText(item, "desc", prop.getDesc());
    eng::SetNodeText(item, "price", std::to_string(prop.price()));
    eng::SetNodeText(item, "buycount", "X5\r\nBuy");
    eng::SetNodeText(item, "equip", Props()->IfEquipThisProp(prop) ? "Equiped" : "Equip");
}

void EquipUI::ShowEquipItemList(const std::vector<PropR*>& props) {
    for (auto& item : propItemsArray)
        if (eng::GameObject* o = item.Get()) eng::Destroy(o);
    propItemsArray.clear();
    for (int k = 0; k < static_cast<int>(props.size()); ++k) {
        Show(propItemTran, false);
        // Row 2 is named Frame2 and lies at y = -200. EuipeBtnResponse reads the number back from
        // that name, so the prefix and numbering must stay in step.
        eng::GameObject* item =
            eng::CloneTemplate(propItemTran.Get(), "Frame" + std::to_string(k), {0.0f, -100.0f * k});
        if (!item) return;
        FillItem(item, *props[k]);
        propItemsArray.emplace_back(item);
    }
}

void EquipUI::ShowEquipItem(PropR* prop) {
    // A null prop becomes an empty list, which still clears the rows of the category shown before.
    ShowEquipItemList(prop ? std::vector<PropR*>{prop} : std::vector<PropR*>{});
}

void EquipUI::ShowEquiped() {
    const PropManagerR* props = Props();
    if (!props) return;
    // Same order as Slot0 to Slot4 and as the category buttons in EuipeBtnResponse, where medical
    // comes before grenade.
    const PropR* slots[5] = {props->getCurSelectedGloves(), props->getCurSelectedArmor(), props->getMedical(),
                             props->getCurSelectedGrenades(), props->getDecoy()};
    for (int k = 0; k < 5; ++k) {
        eng::GameObject* slot = equipProps[k].Get();
        if (!slot) continue;
        // A prop that is selected but used up counts as empty, so its slot shows the label in
        // place of the icon.
        const bool none = !slots[k] || slots[k]->getCount() <= 0;
        eng::SetNodeActive(eng::FindNode(slot, "Label"), none);
        eng::GameObject* sprite = eng::FindNode(slot, "prop");
        eng::SetNodeActive(sprite, !none);
        if (!none && sprite)
            if (auto* s = sprite->GetComponent<eng::UISprite>()) s->spriteName = slots[k]->getSpriteName();
    }
    if (!GameR::weaponManager) return;
    const int guns[2] = {GameR::weaponManager->getCurSelectedMainGun(),
                         GameR::weaponManager->getCurSelectedSubGun()};
    for (int k = 0; k < 2; ++k)
        if (eng::GameObject* slot = equipProps[5 + k].Get())
            if (auto* s = eng::FindNodeComponent<eng::UISprite>(slot, "prop"))
                if (const WeaponR* w = Weapon(guns[k])) s->spriteName = w->getSpriteName();
}

PropR* EquipUI::PropAt(int k) const {
    // Relies on the caller having checked Props(). Row k must mean the same prop here as in the
    // lists of ShowEquipItemOrList; medical item and decoy have a single row, so k is not used for
    // them.
    const PropManagerR* props = Props();
    switch (pc) {
        case PropsClassify::Gloves:
            return props->getGlove(k);
        case PropsClassify::Armor:
            return props->getArmor(k);
        case PropsClassify::Grenade:
            return props->getGrenade(k);
        case PropsClassify::Medical:
            return props->getMedical();
        case PropsClassify::Decoy:
            return props->getDecoy();
        default:
            return nullptr;
    }
}

void EquipUI::EuipeBtnResponse() {
    const std::string& name = BtnClick::btnname;
    const char* classes[5] = {"0Glove", "1Bulletproof", "2Item1", "3Item2", "4Item3"};
    const int classOf[5] = {PropsClassify::Gloves, PropsClassify::Armor, PropsClassify::Medical,
                            PropsClassify::Grenade, PropsClassify::Decoy};
    for (int c = 0; c < 5; ++c)
        if (name == classes[c]) {
            pc = classOf[c];
            ShowEquipItemOrList();
            return;
        }
    if (name == "5MainWeapon" || name == "6SubWeapon") {
        if (AESWComm* frame = AESWComm::aeswComm.Get())
            frame->ShowWeapon(name == "5MainWeapon" ? QWPType::MAINGUN : QWPType::SUBGUN);
        return;
    }
    if (name != "ButtonBuy" && name != "ButtonEquip") return;
    // The rows share the same button names, so the row is found through the pressed button's
    // parent: a parent named Frame2 gives 2. Without a button, parent or number nothing is bought
    // or equipped.
    const eng::UIButton* current = eng::UIEventSystem::currentButton();
    const eng::Transform* parent = current ? current->transform()->parent() : nullptr;
    const auto k = parent ? hub::NumberAfter(parent->gameObject()->name, "Frame") : std::nullopt;
    if (!k || !Props()) return;
    PropR* prop = PropAt(*k);
    if (!prop) return;
    // Only these three categories list several items to choose from, so only they can be equipped.
    // Buying one equips it at once; buying a medical item or decoy just raises its count.
    const bool wearable =
        pc == PropsClassify::Gloves || pc == PropsClassify::Armor || pc == PropsClassify::Grenade;
    if (name == "ButtonBuy") {
        if (Shop::Buy(1, prop->price()) < 1) return;
        prop->setCount(prop->getCount() + 1, false);
        if (wearable) Props()->EquipProp(*prop);
    } else {
        if (!wearable) return;
        Props()->EquipProp(*prop);
    }
    ShowEquipItemOrList();
    ShowEquiped();
}

void EquipUI::DescribeStatics(eng::ClassFieldsBuilder& f) { f.Field("equipUIScript", &equipUIScript); }

// ---- Shop and attribute panels -----------------------------------------------------------------

void ShopUI::Awake() {
    shopUIScript = this;
    shopObj = Object(gameObject(), "Frame/ShopPanel");
}

void ShopUI::OnDestroy() {
    if (shopUIScript.Get() == this) shopUIScript = nullptr;
    eng::Log("Weapon UI Destroy");
}

void ShopUI::ShowShop(bool b) { Show(shopObj, b); }

void ShopUI::ShopBtnResponse() {
    const auto n = hub::NumberAfter(BtnClick::btnname, "buy");
    // Accepts buy1 to buy4, which become table rows 0 to 3. The prop manager is tested before Buy,
    // so nothing is paid when there is nowhere to put the goods.
    if (!n || *n < 1 || *n > 4 || !Props()) return;
    // g is the index of the bundle's grenade, glove and armor, G the number of grenades and
    // medkits, P the number of gloves, armors and decoys. buy1 costs 20000 and gives 10 of grenade
    // 2, 5 each of glove 2 and armor 2, 5 decoys and 10 medkits.
    struct Bundle {
        int price, g, G, P;
    };
    static constexpr Bundle kBundles[4] = {
        {20000, 2, 10, 5}, {15000, 1, 10, 5}, {10000, 0, 10, 5}, {5000, 0, 5, 2}};
    const Bundle& b = kBundles[*n - 1];
    // One payment covers the whole bundle. The grenade, glove and armor it grants also become the
    // current selection, whatever was selected before. The equipment panel is not redrawn from
    // here, as it reads the counts when it is next opened.
    if (Shop::Buy(1, b.price) < 1) return;
    PropManagerR& props = *Props();
    if (PropR* grenade = props.getGrenade(b.g)) {
        grenade->setCount(grenade->getCount() + b.G, false);
        props.setCurSelectedGrenade(b.g);
    }
    if (PropR* glove = props.getGlove(b.g)) {
        glove->setCount(glove->getCount() + b.P, false);
        props.setCurSelectedGlove(b.g);
    }
    if (PropR* armor = props.getArmor(b.g)) {
        armor->setCount(armor->getCount() + b.P, false);
        props.setCurSelectedArmor(b.g);
    }
    if (PropR* decoy = props.getDecoy()) decoy->setCount(decoy->getCount() + b.P, false);
    if (PropR* medkit = props.getMedical()) medkit->setCount(medkit->getCount() + b.G, false);
}

void ShopUI::DescribeStatics(eng::ClassFieldsBuilder& f) { f.Field("shopUIScript", &shopUIScript); }

void AttributeUI::Awake() {
    attributeUIScript = this;
    attributeObj = Object(gameObject(), "Frame/AttributePanel");
    cmode = Node<eng::UILabel>(gameObject(), "Frame/AttributePanel/CMode");
    zmode = Node<eng::UILabel>(gameObject(), "Frame/AttributePanel/ZMode");
    emode = Node<eng::UILabel>(gameObject(), "Frame/AttributePanel/EMode");
    level = Node<eng::UILabel>(gameObject(), "Frame/AttributePanel/Level");
    defense = Node<eng::UISlider>(gameObject(), "Frame/AttributePanel/Defense");
}

void AttributeUI::OnDestroy() {
    if (attributeUIScript.Get() == this) attributeUIScript = nullptr;
    eng::Log("Weapon UI Destroy");
}

void AttributeUI::ShowAttribute(bool b) {
    Show(attributeObj, b);
    if (!b) return;
    const PlayerR& p = hub::Player();
    // The markers a to d are filled in turn. A filled-in number holds no letter, so a later marker
    // cannot match inside an earlier result.
    std::string text = GameStringR::TJResult;
    text = GameStringR::Fill(text, "a", p.CWin);
    text = GameStringR::Fill(text, "b", p.CLost);
    text = GameStringR::Fill(text, "c", p.CKills);
    text = GameStringR::Fill(text, "d", p.CHeadShots);
    SetText(cmode, text);
    SetText(emode, GameStringR::TJBestResult + std::to_string(p.EKills));
    SetText(zmode, "LV:" + std::to_string(GameR::modeManager ? GameR::modeManager->zombieModeLevel() : 0));
    SetText(level, std::to_string(p.level));
    if (eng::UISlider* s = defense.Get()) s->SetValue(p.levelUpgrade);
}

void AttributeUI::AttributeBtnResponse() {
    // Matches by prefix, so a button whose name merely begins with "Upgrade" opens the popup too.
    if (!BtnClick::btnname.starts_with("Upgrade")) return;
    if (UpgradeUI* popup = UpgradeUI::upgradeUIScript.Get()) popup->ShowUpgrade(true);
}

void AttributeUI::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("attributeUIScript", &attributeUIScript);
}
