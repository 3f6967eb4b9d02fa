#pragma once
// The weapon catalogue (read once from the "Weapons" resource plus each weapon's stored state),
// the weapon-class tables and the rules that put a weapon into its slot and in hand.

#include <array>
#include <memory>
#include <vector>

#include "core/WeaponR.h"

namespace eng {
class Template;
}

/// Names of the first weapon indices; the names are also the scene objects that show a weapon.
/// Index 8 is the grenade slot. `NULL_` stands for the value named NULL (a macro in C++).
struct GUNS {
    enum Value : int {
        Trg42 = 0,
        AWPGOLD = 1,
        AWPRetro = 2,
        M200 = 3,
        M4 = 4,
        AK47 = 5,
        MP5 = 6,
        Barrett = 7,
        BOMB = 8,
        NULL_ = 9
    };
};

class WeaponManagerR {
public:
    /// Reads the catalogue and every weapon's stored state; weapons 4 and 0 are owned after
    /// every start, whatever was stored.
    WeaponManagerR();

    /// Appends the file's weapons, then three empty entries. A faulty file is reported item by
    /// item and read as far as possible (see CatalogueReader).
    void ParseWeaponsXml();

    // Lookups (absent for an index outside the catalogue)
    WeaponR* GetWeapon(int wpIndex);
    const WeaponR* GetWeapon(int wpIndex) const;
    WeaponR* GetCurSelectWeapon();
    int WeaponCount() const { return static_cast<int>(weapons.size()); }
    bool IsValidIndex(int wpIndex) const { return wpIndex >= 0 && wpIndex < WeaponCount(); }

    // The profile's weapon fields
    int getCurSelectedGun() const;
    int getCurSelectedMainGun() const;
    int getCurSelectedSubGun() const;

    // Class tests
    static bool isSniper(int wpIndex);
    static bool isJuji(int gunIndex) { return isSniper(gunIndex); }
    bool isJujiCurSelectGun() const { return isSniper(getCurSelectedGun()); }
    static bool isKnife(int gunIndex);
    static bool CheckBMainGun(int gunindex);
    bool isMainGunCurSelectGun() const { return CheckBMainGun(getCurSelectedGun()); }
    bool CheckCurGunEquiped(int gunIndex) const;

    // Equip rules
    /// Puts the weapon into the main or secondary slot by class, then in hand.
    void EquipeGun(int indexGun);
    /// Puts the main-slot weapon in hand unless the weapon in hand is one of the slot weapons.
    void EquipeCurSelectedGun();
    /// Gives the secondary slot the first owned sniper (or knife) weapon, unless it has one.
    void EquipSniperWp();
    void EquipKnifeWp();
    void SetGunActive(int gun);
    /// Switching happens on the weapon root; the mission start still calls this.
    void SwitchWeapon(int index) {}

    /// Links weapon i to template i of the running mission scene; extra templates are ignored.
    void SetWeaponsPref(const std::vector<std::shared_ptr<const eng::Template>>& wpo);

    // Weapon-class tables (weapon indices)
    static constexpr std::array<int, 20> wpAll = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                  10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    static constexpr std::array<int, 5> wpSniperIndex = {0, 1, 2, 3, 7};
    static constexpr std::array<int, 2> wpHandgunIndex = {9, 10};
    static constexpr std::array<int, 2> wpShotgunIndex = {17, 18};
    static constexpr std::array<int, 2> wpKnifeIndex = {55, 45};
    static constexpr std::array<int, 8> wpRifleIndex = {0, 1, 6, 7, 8, 13, 14, 15};
    static constexpr std::array<int, 5> wpHeavyMachineGunIndex = {2, 3, 4, 5, 16};
    static constexpr std::array<int, 5> mainGunIndex = {0, 1, 2, 3, 7};
    static constexpr std::array<int, 3> subGunIndex = {4, 5, 6};

    inline static const std::string kResource = "Weapons";

    std::vector<WeaponR> weapons;  // by weapon index; never resized after construction
    bool bInit = false;

private:
    template <size_t N>
    void EquipFirstOwnedAsSub(const std::array<int, N>& table);
};
