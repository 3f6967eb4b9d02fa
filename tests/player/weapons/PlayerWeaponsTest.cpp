// The weapon root: which entry comes up, the timed switch, cycling over carried weapons, drops and
// the bounds of weaponOrder.

#include "WeaponTestSupport.h"
#include "core/PlayerR.h"
#include "core/WeaponR.h"
#include "engine/anim/Animation.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "player/FPSPlayer.h"
#include "player/Ironsights.h"
#include "player/PlayerRManager.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponBehavior.h"

namespace weapontest {
namespace {

// Drives the weapon root through its SelectWeapon coroutine, the mouse wheel and the player's
// health, then checks which entry is current, active and carried. Entry 0 is the empty hands and
// catalogue weapon n sits at entry n + 1. What the profile owns or has in its slots is set before
// BuildRig, because the root works out what it carries while the rig is built. Tests that need the
// timed switch call Settle first, as an early selection completes at once. After a switch they let
// its hold time pass before they fire or turn the wheel again.
constexpr int kM4 = 4;
constexpr int kPistol = 9;

int ActiveEntries(const PlayerWeapons& root) {
    int active = 0;
    // Null entries are skipped, so an unset slot counts as inactive instead of being dereferenced.
    for (const auto& entry : root.weaponOrder)
        if (entry && entry->activeSelf()) ++active;
    return active;
}

// This matches the object that carries a one-shot clip, whatever the clip is. It therefore proves
// a switch sound only while nothing else has played.
bool SwitchSoundPlayed() { return eng::GameObject::Find("One shot audio") != nullptr; }

class PlayerWeaponsTest : public WeaponTest {
protected:
    // The coroutine runs up to its first wait inside this call, so callers can check the first
    // effects without stepping a frame.
    void Select(int entry) { rig.weapons->StartCoroutine("SelectWeapon", entry); }
};

TEST_F(PlayerWeaponsTest, TheSelectedCatalogueWeaponComesUpAtEntryPlusOne) {
    // Catalogue weapon 3 comes up as entry 4, and the sights must point at that same object.
    BuildRig(3);
    ASSERT_EQ(rig.weapons->weaponOrder.size(), 21u) << "the empty hands and the 20 catalogue weapons";
    EXPECT_EQ(rig.weapons->currentWeapon, 4);
    EXPECT_EQ(ActiveEntries(*rig.weapons), 1);
    EXPECT_EQ(rig.sights->gunObj.Get(), rig.weapons->weaponOrder[4].Get());
    for (int i = 0; i < 21; ++i) EXPECT_EQ(Weapon(i).weaponNumber, i);
}

TEST_F(PlayerWeaponsTest, AWeaponNotCarriedStartsWithTheEmptyHands) {
    BuildRig(8);  // the grenade slot is not carried by the live player
    EXPECT_EQ(rig.weapons->currentWeapon, 0);
    EXPECT_TRUE(Weapon(0).unarmed);
}

TEST_F(PlayerWeaponsTest, InTheFirstSecondsASelectionIsImmediateAndSilent) {
    BuildRig(kM4);
    Select(kPistol + 1);
    EXPECT_EQ(rig.weapons->currentWeapon, kPistol + 1) << "no lowering in the first 2 s";
    EXPECT_FALSE(SwitchSoundPlayed());
    EXPECT_FALSE(rig.cameraClips->IsPlaying("CameraSwitch"));
}

TEST_F(PlayerWeaponsTest, LaterASwitchLowersPlaysAndBlocksFiring) {
    BuildRig(kM4);
    Settle();
    Hold(true);  // holding fire does not block a switch
    Select(kPistol + 1);
    // The old weapon stays current while it is lowered. The new one comes up within the next 0.25
    // s, yet switching stays true beyond that.
    EXPECT_EQ(rig.weapons->currentWeapon, kM4 + 1);
    EXPECT_FLOAT_EQ(rig.sights->switchMove, -0.4f);
    EXPECT_TRUE(SwitchSoundPlayed());
    EXPECT_TRUE(rig.cameraClips->IsPlaying("CameraSwitch"));
    // The trigger is released before the ammunition count is taken, so the taps below account for
    // any change in it.
    Hold(false);
    Run(0.25f);
    EXPECT_EQ(rig.weapons->currentWeapon, kPistol + 1);
    EXPECT_FLOAT_EQ(rig.sights->switchMove, 0.0f);
    EXPECT_EQ(ActiveEntries(*rig.weapons), 1);
    EXPECT_TRUE(rig.weapons->switching);

    const int start = Current().bulletsLeft();
    Run(0.5f);  // 0.75 s into the switch
    Tap();
    EXPECT_EQ(Current().bulletsLeft(), start) << "the switch holds fire for 0.87 s";
    Run(0.1f);
    Tap();
    EXPECT_EQ(Current().bulletsLeft(), start - 1);
}

TEST_F(PlayerWeaponsTest, TheRootCarriesWhatTheProfileOwnsAndCyclesOverOnlyThose) {
    // Input has to be installed before the wheel is turned through its state further down.
    eng::Input::Install();
    PlayerR* profile = PlayerRManager::GetPlayer();
    profile->curSelectedMainGun = 0;
    profile->curSelectedSubGun = kM4;
    ASSERT_TRUE(Record(0).active && Record(kM4).active) << "a first start owns weapons 0 and 4";
    BuildRig(kM4);
    for (int gun = 0; gun < 20; ++gun)
        EXPECT_EQ(Weapon(gun + 1).haveWeapon, gun == 0 || gun == kM4) << "weapon " << gun;
    Settle();
    // Starting at entry 5, a step forward passes 6 to 20, wraps, skips the empty hands at 0 and
    // lands on 1. The next step goes from 1 to 5, and the third wraps to 1 again.
    const int visits[] = {0 + 1, kM4 + 1, 0 + 1};
    for (int expected : visits) {
        eng::Input::state().MouseWheel(1.0f);
        Run(1.0f);  // past the switch
        EXPECT_EQ(rig.weapons->currentWeapon, expected);
    }
    // Backwards from entry 1 the search wraps past the start and comes down from entry 20 to 5.
    eng::Input::state().MouseWheel(-1.0f);
    Run(1.0f);
    EXPECT_EQ(rig.weapons->currentWeapon, kM4 + 1);
}

TEST_F(PlayerWeaponsTest, AGunTriedForThisProcessIsCarriedWithoutBeingOwned) {
    PlayerR* profile = PlayerRManager::GetPlayer();
    profile->curSelectedMainGun = 0;
    // The slot alone makes entry 7 carried, while the ownership flag of record 6 stays false.
    profile->curSelectedSubGun = 6;  // put in both slots by the try-gun offer, not bought
    ASSERT_FALSE(Record(6).active);
    BuildRig(6);
    EXPECT_EQ(rig.weapons->currentWeapon, 6 + 1);
    EXPECT_TRUE(Weapon(6 + 1).haveWeapon);
    EXPECT_FALSE(Record(6).active) << "carrying it does not buy it";
}

TEST_F(PlayerWeaponsTest, NextAndPreviousSkipWeaponsNotCarried) {
    eng::Input::Install();
    // Owning weapons 5 and 6 makes entries 6 and 7 carried. Entry 6 is then taken away after the
    // build, which leaves a gap between 5 and 7 for both directions to jump.
    for (int gun : {kM4 + 1, kM4 + 2}) Record(gun).active = true;
    BuildRig(kM4);
    Settle();
    Weapon(kM4 + 2).haveWeapon = false;  // entry 6 is not carried
    eng::Input::state().MouseWheel(1.0f);
    Run(0.3f);
    EXPECT_EQ(rig.weapons->currentWeapon, kM4 + 3);
    Run(1.0f);  // the switch is over
    eng::Input::state().MouseWheel(-1.0f);
    Run(0.3f);
    EXPECT_EQ(rig.weapons->currentWeapon, kM4 + 1);
}

TEST_F(PlayerWeaponsTest, EntriesOutsideTheListAreRefusedWithAReport) {
    BuildRig(kM4);
    testsupport::LogCapture log;
    // Valid entries run from 0 to 20, so 21 is the first one past the end and -1 the last one
    // before the start.
    Select(21);
    rig.weapons->DropIndicatedWeapon(-1);
    EXPECT_EQ(rig.weapons->currentWeapon, kM4 + 1);
    EXPECT_EQ(rig.weapons->WeaponAt(21), nullptr);
    EXPECT_EQ(rig.weapons->WeaponAt(-1), nullptr);
    EXPECT_TRUE(log.Contains("SelectWeapon(21) is outside weaponOrder (21 entries)")) << log.All();
    EXPECT_TRUE(log.Contains("DropIndicatedWeapon(-1)")) << log.All();
}

TEST_F(PlayerWeaponsTest, AtDeathTheWeaponInHandIsDroppedOnceAndTheHandsComeUp) {
    BuildRig(kM4);
    Settle();
    const int carried = rig.weapons->totalWeapons;
    // Half a point of health checks that the limit is zero itself and not a value rounded down to
    // it.
    PlayerRManager::GetPlayer()->blood = 0.5f;  // alive: above 0
    Run(0.5f);
    EXPECT_FALSE(rig.weapons->deadDropped);
    EXPECT_TRUE(Weapon(kM4 + 1).haveWeapon);
    EXPECT_EQ(rig.weapons->currentWeapon, kM4 + 1);
    PlayerRManager::GetPlayer()->blood = 0.0f;
    Run(0.5f);
    EXPECT_TRUE(rig.weapons->deadDropped);
    EXPECT_FALSE(Weapon(kM4 + 1).haveWeapon);
    EXPECT_EQ(rig.weapons->totalWeapons, carried - 1);
    EXPECT_EQ(rig.weapons->currentWeapon, 0);
    // Health is still 0 during this second, so without the deadDropped latch the total could fall
    // again.
    Run(1.0f);
    EXPECT_EQ(rig.weapons->totalWeapons, carried - 1) << "dropped once";
}

TEST_F(PlayerWeaponsTest, TheBackupWeaponIsNeitherDroppableNorCounted) {
    // Ownership is set for the whole catalogue so that the two exceptions alone shape the total:
    // 20 - 1 - 1 = 18. The empty hands add nothing.
    for (int gun = 0; gun < 20; ++gun) Record(gun).active = true;  // a profile that owns them all
    BuildRig(kM4);
    const WeaponBehavior& backup = Weapon(rig.weapons->backupWeapon);
    EXPECT_FALSE(backup.droppable);
    EXPECT_FALSE(backup.addsToTotalWeaps);
    EXPECT_EQ(rig.weapons->totalWeapons, 18) << "20 catalogue weapons less the grenade slot and the backup";
}

TEST_F(PlayerWeaponsTest, TheRootFollowsTheCamera) {
    BuildRig(kM4);
    rig.camera->transform()->localPosition = {0.1f, 0.2f, 0.0f};
    Frames(1);
    // World positions are compared, because the root and the camera may have different parents and
    // their local positions need not match.
    const glm::vec3 gap = rig.root->transform()->position() - rig.camera->transform()->position();
    EXPECT_LT(glm::length(gap), 1e-5f);
}

}  // namespace
}  // namespace weapontest
