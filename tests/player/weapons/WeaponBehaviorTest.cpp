// The weapon in hand: the fire gate, shots on real physics, the ammunition in its own catalogue
// record, reloads and their cancels, recoil and the burst counter.

#include <cmath>

#include "WeaponTestSupport.h"
#include "core/GameR.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/components/Rigidbody.h"
#include "engine/store/KeyValueStore.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/Ironsights.h"
#include "player/PlayerRManager.h"
#include "player/PlayerWeapons.h"
#include "player/SmoothMouseLook.h"
#include "player/WeaponBehavior.h"
#include "screens/PlayUI.h"

namespace weapontest {
namespace {

// Drives a weapon through simulated input and checks its ammunition, timing, hits, recoil and
// sounds. Most tests build a rig with one catalogue gun, call Settle so that the opening hold on
// fire and reload is over, then press with Tap, Hold or the static PlayUI::bReload and advance
// time with Run or Frames. Results are read from the weapon, its catalogue record, the key-value
// store and the rig's parts. Loops over several guns call TearDown and SetUp themselves, because
// records and profile change as the weapons are used.
constexpr int kM4 = 4;  // automatic rifle, entry 5
constexpr int kAK47 = 5;
constexpr int kMP5 = 6;                               // automatic, no smoke point
constexpr int kPistol = 9;                            // semi-automatic, pistol pose
constexpr glm::vec3 kHeadShotFeet{0.0f, 0.2f, 8.0f};  // the head in front of the camera at 1.9 m
constexpr glm::vec3 kBodyShotFeet{0.0f, 1.0f, 8.0f};  // the body there instead

// Reads the saved number of magazines, not the one in the record. The default of -1 keeps a value
// that was never stored apart from a stored 0.
int StoredClips(int gun) {
    return eng::Store().GetInt(WeaponR::kClipsKey + GameR::weaponManager->GetWeapon(gun)->spriteName, -1);
}

// Takes the second AudioSource on the weapon root, where the dry click is heard. The order of the
// sources matters, and there must be at least two.
eng::AudioSource* SecondSource(const Rig& rig) { return rig.root->GetComponents<eng::AudioSource>()[1]; }

TEST_F(WeaponTest, AmmunitionIsReadFromAndWrittenToTheWeaponsOwnRecord) {
    BuildRig(kM4);
    Settle();
    // The profile's selection moves to another weapon while the M4 stays in hand.
    PlayerRManager::GetPlayer()->curSelectedGun = kAK47;
    // Remembered before the shot, to show that the newly selected weapon does not pay for it.
    const int ak47Bullets = Record(kAK47).bullets;
    Tap();
    EXPECT_EQ(Current().bulletsLeft(), 29);
    EXPECT_EQ(Record(kM4).bullets, 29);
    EXPECT_EQ(Record(kAK47).bullets, ak47Bullets);

    Record(kM4).clips = 9;  // the HUD bought magazines for the weapon in hand
    // SetAmmo carries the record into the weapon. AddAmmo goes the other way, so 9 + 2 = 11 has to
    // appear in both the record and the store.
    Current().SetAmmo();
    EXPECT_EQ(Current().ammo(), 9);
    Current().AddAmmo(2);  // a pickup
    EXPECT_EQ(Record(kM4).clips, 11);
    EXPECT_EQ(StoredClips(kM4), 11);
}

TEST_F(WeaponTest, EnablingTakesMagazineAndFireRateFromTheRecord) {
    // Set before the rig is built, because the weapon reads the record when it is enabled.
    Record(kM4).bullets = 0;  // stored empty
    BuildRig(kM4);
    const WeaponBehavior& w = Current();
    // Catalogue numbers start at 0 and weapon entries for them at 1, so gun 4 is entry 5.
    EXPECT_EQ(rig.weapons->currentWeapon, kM4 + 1);
    EXPECT_EQ(w.bulletsPerClip, 30);
    EXPECT_EQ(w.bulletsLeft(), 30) << "a stored empty magazine comes back full";
    EXPECT_EQ(Record(kM4).bullets, 30);
    EXPECT_EQ(w.ammo(), Record(kM4).clips);
    EXPECT_FLOAT_EQ(w.fireRate, Record(kM4).FRATES);
}

TEST_F(WeaponTest, SemiAutomaticFiresOncePerPress) {
    BuildRig(kPistol);
    Settle();
    const int start = Current().bulletsLeft();
    // A full second of holding costs one shot. The release has to last a frame so that the weapon
    // sees it before the next press.
    Hold(true);
    Run(1.0f);
    EXPECT_EQ(Current().bulletsLeft(), start - 1);
    Hold(false);
    Frames(1);
    Hold(true);
    Frames(1);
    EXPECT_EQ(Current().bulletsLeft(), start - 2);
    EXPECT_EQ(PlayerRManager::GetPlayer()->shootCount, 2);
}

TEST_F(WeaponTest, AutomaticFiresAtItsFireRate) {
    BuildRig(kM4);
    Settle();
    Hold(true);
    Run(1.0f);  // 0.1 s between shots
    Hold(false);
    // One second at 0.1 s per shot gives about ten. The margin of one each way allows for shots
    // landing on frame boundaries.
    const int fired = 30 - Current().bulletsLeft();
    EXPECT_GE(fired, 9);
    EXPECT_LE(fired, 11);
}

TEST_F(WeaponTest, FireRecoversAfterSprintByPose) {
    const struct {
        int gun;
        float recovery;
    } cases[] = {{kPistol, 0.3f}, {kM4, 0.6f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gun);
        // The test framework runs these once per test, not per row, so each gun gets its fresh
        // world by hand. The rig has to be built again afterwards.
        TearDown();
        SetUp();
        BuildRig(c.gun);
        Settle();
        rig.walker->sprintActive = true;
        rig.walker->inputY = 1.0f;
        Frames(2);
        ASSERT_FALSE(Current().canShoot) << "sprinting lowers the gun";
        rig.walker->sprintActive = false;
        rig.walker->inputY = 0.0f;
        const int start = Current().bulletsLeft();
        // The first tap comes 0.1 s before the recovery ends and must be refused: at 0.2 s for the
        // pistol, at 0.5 s for the rifle. The second comes 0.1 s later and must fire.
        Run(c.recovery - 0.1f);
        Tap();
        EXPECT_EQ(Current().bulletsLeft(), start) << "still recovering";
        Run(0.1f);
        Tap();
        EXPECT_EQ(Current().bulletsLeft(), start - 1);
    }
}

TEST_F(WeaponTest, ShotRaysHitHeadAndBodyCollidersOnce) {
    BuildRig(kPistol);
    Settle();
    eng::GameObject* target = MakeTarget(kHeadShotFeet);
    Tap();
    const HitRecorder* rec = target->GetComponent<HitRecorder>();
    // The target has a head and a body collider, yet one shot must count as one hit.
    EXPECT_EQ(rec->hits, 1);
    EXPECT_TRUE(rec->lastHead);

    // Raising the feet from 0.2 m to 1.0 m brings the body up to the line of fire where the head
    // was.
    target->transform()->SetPosition(kBodyShotFeet);
    Run(0.5f);
    Tap();
    EXPECT_EQ(rec->hits, 2);
    EXPECT_FALSE(rec->lastHead);
    EXPECT_EQ(PlayerRManager::GetPlayer()->shoothited, 0) << "hits are the receiver's to count";
}

TEST_F(WeaponTest, ScenerySurvivesHitsAndRigidBodiesArePushed) {
    BuildRig(kPistol);
    Settle();
    // Centred at the camera's height of 1.9 m, so the level shot meets it.
    eng::GameObject* crate = MakeWall({0.0f, 1.9f, 6.0f}, {1.0f, 1.0f, 1.0f}, 0);
    auto* body = crate->AddComponent<eng::Rigidbody>();
    // Without gravity the crate stays in the line of fire, and its motion comes from the hit.
    body->useGravity = false;
    Frames(1);
    // Opened just before the shot, so messages from building the rig are not counted.
    testsupport::LogCapture log;
    Tap();
    Run(0.05f);
    EXPECT_GT(body->velocity().z, 0.0f) << "the hit pushes along the shot";
    EXPECT_EQ(log.Errors(), 0) << log.All();
    EXPECT_TRUE(log.Contains("Hit: Wall"));
}

TEST_F(WeaponTest, OnlyALivingPlayerShootsOrReloads) {
    BuildRig(kPistol);
    Settle();
    WeaponBehavior& pistol = Current();
    // At death the weapon root drops the weapon in hand; here it already has, so the pistol stays in
    // hand and only its own checks stand between a dead player and a shot or a reload.
    rig.weapons->deadDropped = true;
    const int start = pistol.bulletsLeft();
    // Less than one point of blood still counts as alive, so the check must not round the value
    // down to a whole number.
    PlayerRManager::GetPlayer()->blood = 0.5f;  // alive: above 0
    Tap();
    EXPECT_EQ(pistol.bulletsLeft(), start - 1);
    Run(0.5f);
    PlayerRManager::GetPlayer()->blood = 0.0f;
    Tap();
    EXPECT_EQ(pistol.bulletsLeft(), start - 1);
    // The magazine is one shot short by now, so being dead is what holds this reload back.
    PlayUI::bReload = true;
    Run(0.3f);
    EXPECT_FALSE(rig.sights->reloading);
    PlayerRManager::GetPlayer()->blood = 0.5f;
    // Pressed again, so the result does not depend on whether the dead player's press was kept or
    // dropped.
    PlayUI::bReload = true;
    Run(0.3f);
    EXPECT_TRUE(rig.sights->reloading) << "the same press reloads for the living";
}

TEST_F(WeaponTest, ReloadCostsAWholeMagazineAndStoresTheSpares) {
    BuildRig(kM4);
    Settle();
    // Leaves 29 of 30 rounds, so that the reload has something to replace.
    Tap();
    const int spares = Current().ammo();
    PlayUI::bReload = true;
    Run(0.15f);  // the press waits for the fire interval
    EXPECT_FALSE(PlayUI::bReload) << "the press was taken";
    EXPECT_TRUE(rig.sights->reloading);
    EXPECT_TRUE(rig.cameraClips->IsPlaying("CameraReloadAK47")) << "entries 5 and 6 take the AK47 clip";
    Run(Current().reloadTime + 0.1f);
    EXPECT_FALSE(rig.sights->reloading);
    EXPECT_EQ(Current().bulletsLeft(), 30);
    EXPECT_EQ(Current().ammo(), spares - 1) << "the 29 shots left went with the old magazine";
    EXPECT_EQ(StoredClips(kM4), spares - 1);
}

TEST_F(WeaponTest, HudReloadInTheFirstSecondsIsKeptUntilItCanRun) {
    BuildRig(kM4);
    Run(PlayerWeapons::kSwitchSeconds + 0.05f);  // the draw at the start holds fire this long
    Tap();                                       // a shot in the first seconds of the scene
    ASSERT_EQ(Current().bulletsLeft(), 29);
    PlayUI::bReload = true;
    Run(1.0f);
    EXPECT_TRUE(PlayUI::bReload) << "the press waits";
    EXPECT_FALSE(rig.sights->reloading);
    Settle();
    // Settle ends the waiting time, and the kept press then gets two frames to be taken up.
    Frames(2);
    EXPECT_FALSE(PlayUI::bReload);
    EXPECT_TRUE(rig.sights->reloading);
}

TEST_F(WeaponTest, EmptyMagazineReloadsByItself) {
    BuildRig(kM4);
    Settle();
    // One round is left, so the tap empties the magazine. No reload is pressed in this test, and
    // the one that follows must come from the weapon itself.
    Current().bulletsLeft(1);
    const int spares = Current().ammo();
    Tap();
    Run(0.2f);
    EXPECT_TRUE(rig.sights->reloading);
    Run(Current().reloadTime);
    EXPECT_EQ(Current().bulletsLeft(), 30);
    EXPECT_EQ(Current().ammo(), spares - 1);
}

TEST_F(WeaponTest, SprintCancelsAReloadByHowFarItGot) {
    const struct {
        float part;  // of the reload time when the sprint starts
        bool completes;
    } cases[] = {{0.7f, true}, {0.3f, false}};
    // Past most of the reload the new magazine counts: 30 rounds and one spare fewer. Early on
    // nothing is spent: 29 rounds and the same spares. The limit lies between 0.3 and 0.7 of the
    // reload time, and these rows do not pin it down further.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        TearDown();
        SetUp();
        BuildRig(kM4);
        Settle();
        Tap();
        const int spares = Current().ammo();
        PlayUI::bReload = true;
        Run(0.15f);
        ASSERT_TRUE(rig.sights->reloading);
        Run(Current().reloadTime * c.part);
        // Sprinting takes both the flag and forward input here, as in the recovery test.
        rig.walker->sprintActive = true;
        rig.walker->inputY = 1.0f;
        Frames(2);
        EXPECT_FALSE(rig.sights->reloading);
        if (c.completes) {
            EXPECT_EQ(Current().bulletsLeft(), 30);
            EXPECT_EQ(Current().ammo(), spares - 1);
            EXPECT_EQ(StoredClips(kM4), spares - 1) << "the early magazine is stored at once";
        } else {
            EXPECT_EQ(Current().bulletsLeft(), 29);
            EXPECT_EQ(Current().ammo(), spares);
            const eng::Animation* model = Current().weaponMesh->GetComponent<eng::Animation>();
            EXPECT_LT(model->GetState("Reload")->speed, 0.0f) << "the reload clip plays back";
        }
        // Waits another whole reload time, so a reload still running in the background would show
        // by taking a magazine.
        Run(Current().reloadTime);
        EXPECT_EQ(Current().ammo(), c.completes ? spares - 1 : spares) << "nothing more happens later";
    }
}

TEST_F(WeaponTest, RecoilIncreaseGrowsTheViewClimbOverABurst) {
    eng::Random::SetSource([] { return 0u; });  // every draw at its bottom: up = 1.5 x kickUpAmt
    BuildRig(kM4);
    Settle();
    const WeaponBehavior& w = Current();
    ASSERT_TRUE(w.useRecoilIncrease);
    // The mouse look sits on the camera's parent, not on the camera itself.
    SmoothMouseLook* look = rig.camera->transform()->parent()->gameObject()->GetComponent<SmoothMouseLook>();
    // The factor shared by all shots of the burst. Each step below is this climb divided by 6 and
    // scaled by the shot's own growth.
    const float climb = 1.5f * w.kickUp * 1.75f * 0.125f * w.viewClimbUp;
    std::vector<float> steps;
    float last = look->recoilY;
    Hold(true);
    // Moves one frame at a time and takes a drop in the magazine as the sign of a shot, so each
    // step holds the climb since the shot before. The loop ends after six shots, which needs a
    // weapon that goes on firing while held.
    while (steps.size() < 6) {
        const int before = w.bulletsLeft();
        Frames(1);
        if (w.bulletsLeft() != before) {
            steps.push_back(look->recoilY - last);
            last = look->recoilY;
        }
    }
    Hold(false);
    // The first shot climbs 1.2 / 6 = 0.2 of the factor. The fifth and sixth use 2 and 3 to the
    // power 1.2, about 2.30 and 3.74, so the sixth climbs some 1.6 times as far as the fifth
    // whatever viewKickIncrease is.
    EXPECT_NEAR(steps[0], 1.2f / 6.0f * climb, 1e-4f);
    EXPECT_NEAR(steps[4], std::pow(2.0f, 1.2f) / w.viewKickIncrease / 6.0f * climb, 1e-4f);
    EXPECT_NEAR(steps[5], std::pow(3.0f, 1.2f) / w.viewKickIncrease / 6.0f * climb, 1e-4f);
    // The source is shared by the whole engine, so the fixed one must not outlive the test.
    eng::Random::SetSource({});
}

TEST_F(WeaponTest, BurstCounterEndsAQuarterSecondAfterTheLastShot) {
    for (int gun : {kMP5, kM4}) {  // without and with a smoke point
        SCOPED_TRACE(gun);
        TearDown();
        SetUp();
        BuildRig(gun);
        Settle();
        Hold(true);
        // Long enough for at least three shots at these fire rates. The 0.3 s after the release
        // then passes the quarter second that clears the counter.
        Run(0.35f);
        Hold(false);
        EXPECT_GE(Current().bulletsJustFired, 3);
        Run(0.3f);
        EXPECT_EQ(Current().bulletsJustFired, 0);
    }
}

TEST_F(WeaponTest, DryClickOncePerPressWhenNothingIsLeft) {
    BuildRig(kPistol);
    Settle();
    Current().bulletsLeft(0);
    // The spares must go as well, since an empty magazine with spares left reloads by itself.
    Current().ammo(0);
    eng::AudioSource* second = SecondSource(rig);
    Hold(true);
    Frames(2);
    EXPECT_TRUE(second->isPlaying());
    // Outlasts the click, so a source still playing at this point would mean a second one.
    Run(0.3f);
    EXPECT_FALSE(second->isPlaying()) << "held: no second click";
    Hold(false);
    Frames(2);
    Hold(true);
    Frames(2);
    EXPECT_TRUE(second->isPlaying());
    Hold(false);
}

TEST_F(WeaponTest, UnderwaterAWeaponThatCannotFireClicksOnce) {
    BuildRig(kPistol);
    Settle();
    Current().fireableUnderwater = false;
    rig.walker->holdingBreath = true;
    const int start = Current().bulletsLeft();
    Hold(true);
    Frames(1);
    EXPECT_TRUE(SecondSource(rig)->isPlaying());
    // The flag is set by the refused press, stays up while fire is held and falls on release,
    // which is what limits the click to one per press.
    EXPECT_TRUE(Current().waterFireState);
    Run(0.3f);
    EXPECT_EQ(Current().bulletsLeft(), start);
    Hold(false);
    Frames(1);
    EXPECT_FALSE(Current().waterFireState);
}

TEST_F(WeaponTest, MeleeSwingsHitWithoutUsingTheMagazine) {
    BuildRig(kPistol);
    Settle();
    WeaponBehavior& knife = Current();
    // A swing delay above zero turns the pistol into a melee weapon for this test. The 2 m range
    // then reaches the target 1.5 m away.
    knife.meleeSwingDelay = 0.4f;
    knife.range = 2.0f;
    eng::GameObject* target = MakeTarget({0.0f, 1.0f, 1.5f});
    const int start = knife.bulletsLeft();
    // Read before the swing, because the swing flips it. The old value picks the camera clip: true
    // plays the right swing, false the left.
    const bool side = knife.swingSide;
    Tap();
    EXPECT_EQ(target->GetComponent<HitRecorder>()->hits, 1);
    EXPECT_EQ(knife.bulletsLeft(), start);
    EXPECT_NE(knife.swingSide, side);
    EXPECT_TRUE(rig.cameraClips->IsPlaying(side ? "CameraMeleeSwingRight" : "CameraMeleeSwingLeft"));
    // A swing spends no round but still counts as a shot in the profile.
    EXPECT_EQ(PlayerRManager::GetPlayer()->shootCount, 1);
}

TEST_F(WeaponTest, ZoomedKickIsSmallerThanCrouchedMovingKick) {
    eng::Random::SetSource([] { return 0u; });
    BuildRig(kPistol);
    Settle();
    WeaponBehavior& w = Current();
    rig.fps->zoomed = true;
    w.WeaponKick();
    EXPECT_FLOAT_EQ(w.kickUpAmt, w.kickUp * 1.0f);
    rig.fps->zoomed = false;
    rig.walker->crouched = true;
    // WeaponKick is called directly with no frame in between, so the weapon's own update cannot
    // overwrite the sideways input first.
    w.horizontal = 0.5f;
    w.WeaponKick();
    EXPECT_FLOAT_EQ(w.kickUpAmt, w.kickUp * 2.75f);
    eng::Random::SetSource({});
}

}  // namespace
}  // namespace weapontest
