// The weapon catalogue over the packaged "Weapons" file: first-start state, stored state
// winning over the file, upgrades, equip rules and lookups outside the catalogue.

#include <algorithm>
#include <set>

#include "CoreTestSupport.h"
#include "core/GameR.h"
#include "core/PlayerR.h"
#include "engine/store/KeyValueStore.h"
#include "player/PlayerRManager.h"

namespace {
using coretest::CoreTest;
using coretest::LogCapture;

// These tests build a real weapon manager over the packaged file and the key-value store, then
// check what it holds and how it equips the player. Weapon setters write to "W." keys that end in
// the sprite name, while the player's gun slots live under "P." keys. The manager reads both file
// and store while it is constructed, so a test that wants to see stored state come back calls
// Restart and then Build. Every test starts with a manager that SetUp has just built.
class WeaponCatalogueTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Build();
    }
    // Replacing the manager destroys the previous one, so weapons must be fetched again through
    // Wm() after a rebuild.
    static void Build() { GameR::weaponManager = std::make_unique<WeaponManagerR>(); }
    static WeaponManagerR& Wm() { return *GameR::weaponManager; }
    static PlayerR& Player() { return *PlayerRManager::GetPlayer(); }
};

TEST_F(WeaponCatalogueTest, PackagedCatalogueFitsTheClassTables) {
    ASSERT_EQ(Wm().WeaponCount(), 23);
    const std::vector<std::pair<int, const char*>> named = {
        {GUNS::Trg42, "Trg42"}, {GUNS::AWPGOLD, "AWPGOLD"}, {GUNS::AWPRetro, "AWPRetro"},
        {GUNS::M200, "M200"},   {GUNS::M4, "M4"},           {GUNS::AK47, "AK47"},
        {GUNS::MP5, "MP5"},     {GUNS::Barrett, "Barrett"}, {GUNS::BOMB, "BOMB"}};
    for (const auto& [index, sprite] : named) EXPECT_EQ(Wm().GetWeapon(index)->spriteName, sprite);
    std::set<std::string> sprites;
    // Each index in wpAll has to be a filled catalogue entry: the lookup is dereferenced
    // unchecked, and the name check would fail on the empty entries 20 to 22.
    for (const int i : WeaponManagerR::wpAll) {
        SCOPED_TRACE(i);
        const WeaponR& w = *Wm().GetWeapon(i);
        EXPECT_FALSE(w.name.empty());
        // Two weapons sharing the sprite name "M4" would both read and write "W.clipsM4", so one
        // would overwrite the other's magazines.
        EXPECT_TRUE(sprites.insert(w.spriteName).second) << "sprite names key the stored state";
        EXPECT_GT(w.initAttackPower, 0.0f);
        EXPECT_GT(w.bulletsPerClip, 0);
        EXPECT_GT(w.clipPrice, 0);
        EXPECT_GT(w.price(), 0);
        EXPECT_GT(w.FRATES, 0.0f);
        EXPECT_GT(w.RELOAD, 0.0f);
        EXPECT_EQ(w.bSniper, WeaponManagerR::isSniper(i));
    }
}

// No setter is called here, so the stored values checked at the end were written by the manager's
// construction alone. Ownership is stored as the text "true" or "false", not as a number.
TEST_F(WeaponCatalogueTest, FirstStartOwnsWeaponsZeroAndFourOnly) {
    for (int i = 0; i < Wm().WeaponCount(); ++i) {
        SCOPED_TRACE(i);
        const WeaponR& w = *Wm().GetWeapon(i);
        EXPECT_EQ(w.active, i == 0 || i == 4);
        EXPECT_EQ(w.bullets, 0);
        EXPECT_EQ(w.LV, 0);
        EXPECT_EQ(w.attackPower(), w.initAttackPower);
    }
    // Spare magazines come from the file's "clips" entries.
    EXPECT_EQ(Wm().GetWeapon(0)->clips, 5);
    EXPECT_EQ(Wm().GetWeapon(4)->clips, 5);
    EXPECT_EQ(Wm().GetWeapon(5)->clips, 3);
    EXPECT_EQ(Wm().GetWeapon(16)->clips, 2);
    EXPECT_EQ(eng::Store().GetString("W.activeM4"), "true");
    EXPECT_EQ(eng::Store().GetString("W.activeAK47"), "false");
    EXPECT_EQ(eng::Store().GetInt("W.clipsAK47"), 3);
}

TEST_F(WeaponCatalogueTest, EmptyEntriesFollowTheFilesWeapons) {
    // Indices 20 to 22 return real but blank weapons, whereas 23 and above return null. A non-null
    // lookup therefore does not prove there is a usable weapon.
    for (int i = 20; i < 23; ++i) {
        const WeaponR& w = *Wm().GetWeapon(i);
        EXPECT_EQ(w.name, "");
        EXPECT_EQ(w.spriteName, "");
        EXPECT_EQ(w.price(), 0);
        EXPECT_FALSE(w.active);
    }
}

// The file gives weapon 5 three magazines, so reading 9 after the rebuild proves the stored value
// was used. Ownership of weapon 0 is the exception: the stored "not owned" is overridden at start.
TEST_F(WeaponCatalogueTest, StoredStateWinsOverTheFileInTheNextProcess) {
    Wm().GetWeapon(5)->setActive(true, false);
    Wm().GetWeapon(5)->setClips(9, false);
    Wm().GetWeapon(5)->setBullets(17, false);
    Wm().GetWeapon(0)->setActive(false, false);
    Restart();
    Build();
    EXPECT_TRUE(Wm().GetWeapon(5)->active);
    EXPECT_EQ(Wm().GetWeapon(5)->clips, 9);
    EXPECT_EQ(Wm().GetWeapon(5)->bullets, 17);
    EXPECT_TRUE(Wm().GetWeapon(0)->active) << "weapons 0 and 4 are owned after every start";
}

// The second setter argument marks an init write, which takes effect only when the key is missing.
// "W.clipsMP5" already holds 8, so the init write of 1 changes neither the field nor the store.
TEST_F(WeaponCatalogueTest, InitWriteLeavesAnExistingKeyAndField) {
    WeaponR& w = *Wm().GetWeapon(6);
    w.setClips(8, false);
    w.setClips(1, true);
    EXPECT_EQ(w.clips, 8);
    EXPECT_EQ(eng::Store().GetInt("W.clipsMP5"), 8);
    w.setLV(2, true);  // never stored: the init write fills it
    EXPECT_EQ(w.LV, 2);
    EXPECT_EQ(eng::Store().GetInt("W.LVMP5"), 2);
}

// Each level adds a fifth of the base: level 1 gives base x 1.2 and level 5 gives base x 2.0. The
// level is still 5 when the stored base of 50 is loaded, hence 100.
TEST_F(WeaponCatalogueTest, UpgradeLevelRaisesAttackPower) {
    WeaponR& w = *Wm().GetWeapon(4);
    const float base = w.initAttackPower;
    w.setLV(1, false);
    EXPECT_FLOAT_EQ(w.attackPower(), base * 1.2f);
    w.setLV(5, false);
    EXPECT_FLOAT_EQ(w.attackPower(), base * 2.0f);
    eng::Store().SetFloat("W.attackPowerM4", 50.0f);
    // Writing the key directly bypasses the weapon object; initWeapon makes it take up the stored
    // value.
    w.initWeapon();
    EXPECT_FLOAT_EQ(w.attackPower(), 100.0f) << "a stored attack power above 0 replaces the file's";
}

TEST_F(WeaponCatalogueTest, PriceIsMaskedInMemory) {
    WeaponR& w = *Wm().GetWeapon(5);
    EXPECT_EQ(w.price(), 8000);
    // The raw field never shows the real number, so code that needs the price has to call price().
    // At level 0 the upgrade costs a fifth of it: 8000 / 5 = 1600.
    EXPECT_NE(w.priceTmp, 8000);
    EXPECT_EQ(w.UpgradeToLvNeedCoins(), 1600);
}

// Weapon 2 goes to the main slot and weapon 5 to the secondary one, each leaving the other slot
// alone and becoming the gun in hand. The slot is stored even for a weapon that is not owned, but
// the gun in hand is stored only for an owned one, such as weapon 4.
TEST_F(WeaponCatalogueTest, EquipeGunChoosesTheSlotByClass) {
    Wm().EquipeGun(2);
    EXPECT_EQ(Player().getCurSelectedMainGun(), 2);
    EXPECT_EQ(Player().getCurSelectedGun(), 2);
    Wm().EquipeGun(5);
    EXPECT_EQ(Player().getCurSelectedSubGun(), 5);
    EXPECT_EQ(Player().getCurSelectedMainGun(), 2);
    EXPECT_EQ(Player().getCurSelectedGun(), 5);
    EXPECT_EQ(eng::Store().GetInt("P.curSelectedSubGun"), 5);
    EXPECT_FALSE(eng::Store().HasKey("P.curSelectedGun")) << "weapons 2 and 5 are not owned";
    Wm().EquipeGun(4);
    EXPECT_EQ(eng::Store().GetInt("P.curSelectedGun"), 4);
}

TEST_F(WeaponCatalogueTest, EquipeGunIgnoresIndicesOutsideTheCatalogue) {
    LogCapture log;
    // Valid indices run from 0 to 22, so 23 is the first one past the end.
    Wm().EquipeGun(23);
    Wm().EquipeGun(-1);
    EXPECT_EQ(Player().getCurSelectedGun(), 0);
    EXPECT_EQ(Player().getCurSelectedSubGun(), 0);
    EXPECT_TRUE(log.Contains("EquipeGun(23)")) << log.All();
}

TEST_F(WeaponCatalogueTest, EquipeCurSelectedGunFallsBackToTheMainSlot) {
    Player().setCurSelectedMainGun(0);
    Player().setCurSelectedSubGun(5);
    // Weapon 3 is in neither slot (they hold 0 and 5), so the main slot's weapon is taken. Weapon
    // 5 below matches the secondary slot and is kept.
    Player().setCurSelectedGun(3);
    Wm().EquipeCurSelectedGun();
    EXPECT_EQ(Player().getCurSelectedGun(), 0);
    Player().setCurSelectedGun(5);
    Wm().EquipeCurSelectedGun();
    EXPECT_EQ(Player().getCurSelectedGun(), 5);
}

TEST_F(WeaponCatalogueTest, EquipSniperGivesTheSecondarySlotTheFirstOwnedSniper) {
    Player().setCurSelectedSubGun(5);
    // Weapon 0 is owned from the start and would otherwise be a candidate, so it is taken away to
    // leave 3 and 7, of which 3 comes first.
    Wm().GetWeapon(0)->setActive(false, false);
    Wm().GetWeapon(3)->setActive(true, false);
    Wm().GetWeapon(7)->setActive(true, false);
    Wm().EquipSniperWp();
    EXPECT_EQ(Player().getCurSelectedSubGun(), 3);
    Wm().GetWeapon(1)->setActive(true, false);
    Wm().EquipSniperWp();  // already a sniper weapon there
    EXPECT_EQ(Player().getCurSelectedSubGun(), 3);
}

// The knife class includes index 55, far past the last catalogue entry, 22. Such an entry has no
// weapon to equip, so the slot keeps weapon 5.
TEST_F(WeaponCatalogueTest, EquipKnifeSkipsTableEntriesBeyondTheCatalogue) {
    Player().setCurSelectedSubGun(5);
    Wm().EquipKnifeWp();
    EXPECT_EQ(Player().getCurSelectedSubGun(), 5);
}

TEST_F(WeaponCatalogueTest, LookupsOutsideTheCatalogueAreAbsent) {
    EXPECT_EQ(Wm().GetWeapon(23), nullptr);
    EXPECT_EQ(Wm().GetWeapon(-1), nullptr);
    EXPECT_EQ(Wm().GetWeapon(55), nullptr);
    // A direct write skips the setter, so the lookup itself has to check the range, and its
    // callers must be ready for null.
    Player().curSelectedGun = 40;  // written directly, as other subsystems may
    EXPECT_EQ(Wm().GetCurSelectWeapon(), nullptr);
    Player().curSelectedGun = 5;
    EXPECT_EQ(Wm().GetCurSelectWeapon(), Wm().GetWeapon(5));
}

TEST_F(WeaponCatalogueTest, ClassTests) {
    EXPECT_TRUE(WeaponManagerR::isSniper(7));
    EXPECT_TRUE(WeaponManagerR::isJuji(7));
    EXPECT_FALSE(WeaponManagerR::isSniper(4));
    // The class tests look at the index alone: 55 counts as a knife although GetWeapon(55) is
    // null.
    EXPECT_TRUE(WeaponManagerR::isKnife(55));
    EXPECT_TRUE(WeaponManagerR::CheckBMainGun(3));
    EXPECT_FALSE(WeaponManagerR::CheckBMainGun(5));
    Player().setCurSelectedSubGun(5);
    EXPECT_TRUE(Wm().CheckCurGunEquiped(5));
    EXPECT_TRUE(Wm().CheckCurGunEquiped(0));
    EXPECT_FALSE(Wm().CheckCurGunEquiped(6));
    // Setting the secondary slot did not change the gun in hand, which is still weapon 0 from the
    // first start.
    EXPECT_TRUE(Wm().isJujiCurSelectGun());
    EXPECT_TRUE(Wm().isMainGunCurSelectGun());
}

TEST_F(WeaponCatalogueTest, WeaponTemplatesLinkByIndex) {
    std::vector<std::shared_ptr<const eng::Template>> first(23);
    // Distinct non-null handles without building real templates: aliasing constructors over one owner.
    const auto owner = std::make_shared<int>(0);
    // Counting from 1 keeps the first handle from being null. The addresses are made up, so these
    // handles may be compared but never dereferenced.
    for (size_t i = 0; i < first.size(); ++i)
        first[i] = std::shared_ptr<const eng::Template>(owner, reinterpret_cast<const eng::Template*>(i + 1));
    Wm().SetWeaponsPref(first);
    // Two handles, 10 and 11, are linked to weapons 0 and 1: position in the array decides, not
    // where a handle came from.
    const std::vector<std::shared_ptr<const eng::Template>> shorter(first.begin() + 10, first.begin() + 12);
    Wm().SetWeaponsPref(shorter);
    EXPECT_EQ(Wm().GetWeapon(0)->pref, first[10]);
    EXPECT_EQ(Wm().GetWeapon(1)->pref, first[11]);
    EXPECT_EQ(Wm().GetWeapon(2)->pref, first[2]) << "entries past a shorter array keep their link";
    LogCapture log;
    // Thirty null handles clear all 23 links; the 7 beyond the catalogue are ignored and the
    // mismatch is logged.
    Wm().SetWeaponsPref(std::vector<std::shared_ptr<const eng::Template>>(30));
    EXPECT_EQ(Wm().GetWeapon(22)->pref, nullptr);
    EXPECT_TRUE(log.Contains("30 weapon templates for 23")) << log.All();
}

}  // namespace
