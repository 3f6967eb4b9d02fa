/*
 * Declares the five armory components and the weapon filter values. Each component has a static
 * Ref through which callers such as the mode picker and the screen operations reach it, testing
 * for null first. The response methods take no argument: the pressed name travels in
 * BtnClick::btnname, which the router fills before it calls them.
 */
#pragma once
// The older screen set's armory: a frame with four tabs (weapons, equipment, a shop of prop bundles
// and the player's attributes). Every button is routed: the top bar, then the frame, then the tab's
// panel answer in the states WEAPON, EQUIP, SHOP2 and Attribute. The five components sit on the
// armory's always-active object and find their panels by path under it ("Frame/WeaponPanel" ...).

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

// This header uses these types just in pointers, references and Ref members, so their names are
// enough. A source file that touches their members includes the full headers, as
// ClassicScreens.cpp does for UILabel and UISprite.
class PropR;
namespace eng {
class UILabel;
class UISlider;
class UISprite;
class UIScrollView;
}  // namespace eng

/// The weapon list filters.
struct QWPType {
    // A plain enum inside a struct: the names stay behind QWPType:: and still convert to int
    // without a cast, as the start value of qwpType needs.
    enum Value : int {
        ALLWP = 0,
        HeavyMachineGun = 1,
        RIFLEWP = 2,
        SHOTGUN = 3,
        SNIPERWP = 4,
        HANDGUN = 5,
        MAINGUN = 6,
        SUBGUN = 7
    };
};

class AESWComm : public eng::Component {
    ENG_COMPONENT(AESWComm);

    void ShowAESWComm(bool bShow);
    int ShowCommBtn(const std::string& btnname);
    void ShowTab(int index);
    void ShowWeapon(int qType);
    void ShowEquip(int pc);
    // Runs before the open tab's own response, and the router calls that one afterwards even when
    // the frame has already acted on the press.
    void AESWCommBtnResponse();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<AESWComm> aeswComm;
    eng::Ref<eng::GameObject> aeswObj;
    std::vector<eng::Ref<eng::GameObject>> pitchSprites;
    std::vector<eng::Ref<eng::GameObject>> tabs;
    eng::Ref<eng::GameObject> tabEf;
    int i = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

class WeaponUI : public eng::Component {
    ENG_COMPONENT(WeaponUI);

    // The argument type picks the overload: true or false comes here, while an int or a QWPType
    // value takes the other one. ShowWeapon(0) is therefore not the same call as
    // ShowWeapon(false).
    void ShowWeapon(bool b);
    void ShowWeapon(int qType);
    void ShowWeaponList();
    void ShowWpProperties();
    void SelectTypeBtn(int t);
    void SwitchWpArray();
    void WeaponBtnResponse();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<WeaponUI> weaponUIScript;
    int curSelectedGun = 0;
    int qwpType = QWPType::ALLWP;
    std::vector<int> wpArray;
    std::vector<eng::Ref<eng::GameObject>> wpInsArray;
    float wpScaleX = 1.0f, wpScaleY = 1.0f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int CurrentWeapon() const;
    eng::GameObject* root = nullptr;
    eng::Ref<eng::GameObject> weaponObj, weapon, locked, upgradeGroup, equipBtn, equip, upgradeEf;
    eng::Ref<eng::UILabel> damage, wpName, fRate, reload, clipCapacity, clipSize, unlockPrice, upgradeTo,
        upgradePrice, maxedLv;
    std::array<eng::Ref<eng::GameObject>, 5> lvs;
    // Eight slots, the same count as the QWPType values 0 to 7; keep the two in step.
    std::array<eng::Ref<eng::UISprite>, 8> wpTypeSprites;
    eng::Ref<eng::UISprite> selectedWp;
    eng::Ref<eng::UISlider> attackSlider;
    eng::Ref<eng::UIScrollView> uiScrollView;
};

class EquipUI : public eng::Component {
    ENG_COMPONENT(EquipUI);

    void ShowEquip(bool b);
    void ShowEquip(int pc);
    void ShowEquipItemOrList();
    void ShowEquipItemList(const std::vector<PropR*>& props);
    void ShowEquipItem(PropR* prop);
    void ShowEquiped();
    // The operation name in the route table repeats this spelling as a string, so renaming the
    // method alone does not change it.
    void EuipeBtnResponse();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<EquipUI> equipUIScript;
    // Public because the operation "EquipUI.SetPanelActive" switches this panel directly, without
    // going through ShowEquip.
    eng::Ref<eng::GameObject> equipObj;
    int pc = 1;  // PropsClassify::Gloves

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FillItem(eng::GameObject* item, const PropR& prop);
    PropR* PropAt(int k) const;
    eng::Ref<eng::GameObject> propItemTran;
    std::vector<eng::Ref<eng::GameObject>> propItemsArray;
    std::array<eng::Ref<eng::GameObject>, 7> equipProps;
};

class ShopUI : public eng::Component {
    ENG_COMPONENT(ShopUI);

    void ShowShop(bool b);
    void ShopBtnResponse();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<ShopUI> shopUIScript;
    eng::Ref<eng::GameObject> shopObj;

protected:
    void Awake() override;
    void OnDestroy() override;
};

class AttributeUI : public eng::Component {
    ENG_COMPONENT(AttributeUI);

    void ShowAttribute(bool b);
    void AttributeBtnResponse();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<AttributeUI> attributeUIScript;
    eng::Ref<eng::GameObject> attributeObj;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::Ref<eng::UILabel> cmode, zmode, emode, level;
    eng::Ref<eng::UISlider> defense;
};
