// The view model: field of view at the hip and aimed, the ready delay before aiming, idle breathing,
// and the HUD's sniper scope that the scoped weapons enter and leave.

#include <cmath>

#include "WeaponTestSupport.h"
#include "core/GameR.h"
#include "engine/render/Camera.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/Ironsights.h"
#include "player/PlayerRManager.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponBehavior.h"
#include "screens/PlayUI.h"

namespace weapontest {
namespace {

// Builds a weapon rig, sets aim, reload or climb flags by hand, steps simulated time and reads the
// outcome from the cameras and the sights component. IronsightsTest covers the continuous view,
// where a flag picks a target field of view and the cameras glide to it. ScopeTest adds a HUD to
// the same rig and covers the scope, an on/off state with timed exits and returns. The rig has to
// exist before the weapon camera or the HUD is attached, because both hook into its objects.
// Catalogue numbers are one below the weapon root's entry numbers, so weapon 4 is entry 5.
constexpr int kM4 = 4;
constexpr int kSniper = 0;

class IronsightsTest : public WeaponTest {
protected:
    void BuildWithWeaponCamera(int gun) {
        BuildRig(gun);
        eng::GameObject* weaponCam = eng::GameObject::Create("WeaponCamera");
        weaponCam->transform()->SetParent(rig.camera->transform(), false);
        rig.sights->WeapCameraObj = weaponCam->AddComponent<eng::Camera>();
    }
    float MainFov() const { return rig.camera->GetComponent<eng::Camera>()->fieldOfView; }
    float WeaponFov() const { return rig.sights->WeapCameraObj->fieldOfView; }
};

TEST_F(IronsightsTest, AimingSettlesTheCamerasAndLeavingRestoresThem) {
    BuildWithWeaponCamera(kM4);
    Settle();
    // Setting the zoom here gives known end points: the main camera goes from 60 to 55 and the
    // weapon camera from 40 to 35.
    Current().zoomFOV = 55.0f;
    rig.fps->zoomed = true;
    Run(1.0f);
    EXPECT_NEAR(MainFov(), 55.0f, 0.05f);
    EXPECT_NEAR(WeaponFov(), 35.0f, 0.1f);
    EXPECT_FLOAT_EQ(rig.sights->FovSmoothSpeed, 0.09f);
    EXPECT_TRUE(rig.walker->zoomSpeed) << "aimed, the walker slows";
    rig.fps->zoomed = false;
    Run(1.5f);
    EXPECT_NEAR(MainFov(), 60.0f, 0.05f);
    EXPECT_NEAR(WeaponFov(), 40.0f, 0.1f);
    EXPECT_FLOAT_EQ(rig.sights->FovSmoothSpeed, 0.18f);
    EXPECT_FALSE(rig.walker->zoomSpeed);
}

TEST_F(IronsightsTest, AimingRightAfterASwitchWaitsForTheReadyTime) {
    BuildWithWeaponCamera(kM4);
    Settle();
    // Entry 6 is catalogue weapon 5, so Current() below reads the ready time and zoom of the new
    // weapon, not of the M4.
    rig.weapons->StartCoroutine("SelectWeapon", kM4 + 2);
    rig.fps->zoomed = true;
    Run(0.3f);
    rig.fps->zoomed = true;  // the switch cleared the aim; the player aims again at once
    Frames(2);
    // nextFov is the target and not the smoothed camera value, so it can be compared exactly
    // without waiting for the glide.
    EXPECT_FLOAT_EQ(rig.sights->nextFov, rig.sights->defaultFov) << "still inside the ready time";
    Run(Current().readyTime);
    EXPECT_FLOAT_EQ(rig.sights->nextFov, Current().zoomFOV);
}

TEST_F(IronsightsTest, AReloadKeepsTheHipView) {
    BuildWithWeaponCamera(kM4);
    Settle();
    rig.sights->reloading = true;
    rig.fps->zoomed = true;
    Run(0.2f);
    EXPECT_FLOAT_EQ(rig.sights->nextFov, rig.sights->defaultFov);
}

TEST_F(IronsightsTest, StandingStillTheGunBreathes) {
    BuildWithWeaponCamera(kM4);
    Settle();
    float largest = 0.0f;
    // The horizontal sway sin(1.25t)/800 has a period of about 5.03 s, and its absolute value
    // peaks about every 2.5 s. The loop has to span such a peak, or the lower bound of 0.9/800
    // after it would not be reached.
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        const float t = eng::Time::time();
        EXPECT_NEAR(rig.sights->idleX, std::sin(1.25f * t) / 800.0f, 1e-6f);
        EXPECT_NEAR(rig.sights->idleY, std::sin(1.5f * t) / 800.0f, 1e-6f);
        largest = std::max(largest, std::abs(rig.sights->idleX));
    }
    EXPECT_GT(largest, 0.9f / 800.0f);
    EXPECT_LE(largest, 1.0f / 800.0f);
}

TEST_F(IronsightsTest, ClimbingWithTheGunLoweredForbidsShooting) {
    BuildWithWeaponCamera(kM4);
    Settle();
    rig.walker->climbing = true;
    rig.walker->lowerGunForClimb = true;
    Run(0.1f);
    EXPECT_FALSE(Current().canShoot);
    EXPECT_FLOAT_EQ(rig.sights->climbMove, -0.4f);
    // lowerGunForClimb stays true, which shows that the end of the climb alone raises the gun and
    // allows firing again.
    rig.walker->climbing = false;
    Run(0.1f);
    EXPECT_TRUE(Current().canShoot);
    EXPECT_FLOAT_EQ(rig.sights->climbMove, 0.0f);
}

class ScopeTest : public WeaponTest {
protected:
    // Needs a finished BuildRig, since it reads rig.root and rig.weapons. The selection is an
    // entry less one: with the M4 in hand, entry 5 becomes gun 4.
    PlayUI& Hud() {
        eng::GameObject* hud = eng::GameObject::Create("HUD");
        PlayUI* ui = hud->AddComponent<PlayUI>();
        ui->weaponObj = rig.root;
        // The HUD reloads the profile from the store when it wakes; keep the weapon in hand selected.
        PlayerRManager::GetPlayer()->curSelectedGun = rig.weapons->currentWeapon - 1;
        return *ui;
    }
};

TEST_F(ScopeTest, OnlySniperWeaponsEnterTheScope) {
    BuildRig(kM4);
    PlayUI& ui = Hud();
    ui.HideWp();
    EXPECT_FALSE(ui.bSight);

    PlayerRManager::GetPlayer()->curSelectedGun = kSniper;
    // No Settle came before, so the switch takes effect at once and Current() is already the
    // sniper weapon in the next checks.
    rig.weapons->StartCoroutine("SelectWeapon", kSniper + 1);
    ui.cameraFovSValue = 0.0f;
    ui.HideWp();
    EXPECT_TRUE(ui.bSight);
    EXPECT_FLOAT_EQ(Current().zoomFOV, GameR::fovmin) << "slider at 0";
    EXPECT_FALSE(Current().weaponMesh->activeSelf());
    ui.ShowWp();
    EXPECT_FALSE(ui.bSight);
    EXPECT_FLOAT_EQ(Current().zoomFOV, 60.0f);
    EXPECT_TRUE(Current().weaponMesh->activeSelf());
}

TEST_F(ScopeTest, AScopedShotLeavesTheScopeAndComesBack) {
    BuildRig(kSniper);
    Settle();
    PlayUI& ui = Hud();
    ui.HideWp();
    ASSERT_TRUE(ui.bSight);
    const int start = Current().bulletsLeft();
    Tap();
    ASSERT_EQ(Current().bulletsLeft(), start - 1);
    EXPECT_TRUE(ui.bShooting);
    Run(0.45f);
    EXPECT_FALSE(ui.bSight) << "out after 0.4 s";
    // The total is now 0.45 s plus the fire interval, which is 0.25 s past the return at the
    // interval plus 0.2 s.
    Run(Record(kSniper).FRATES);
    EXPECT_TRUE(ui.bSight) << "back after the fire rate + 0.2 s";
    EXPECT_FALSE(ui.bShooting);
}

TEST_F(ScopeTest, WithAQuickFireRateTheReturnComesFirstAndTheScopeEndsOff) {
    // The return is due at 0.1 + 0.2 = 0.3 s, before the exit at 0.4 s. The two timers run
    // independently, so the later one decides the final state.
    Record(kSniper).FRATES = 0.1f;
    BuildRig(kSniper);
    Settle();
    PlayUI& ui = Hud();
    ui.HideWp();
    ui.ShowWpFromSniper();
    Run(0.35f);
    EXPECT_TRUE(ui.bSight) << "re-entered at 0.3 s";
    Run(0.1f);
    EXPECT_FALSE(ui.bSight) << "left at 0.4 s";
}

TEST_F(ScopeTest, AReloadLeavesTheScope) {
    BuildRig(kSniper);
    Settle();
    PlayUI& ui = Hud();
    Tap();
    // Waits out the fire interval, so the scope is entered with the shot finished and a round
    // missing from the magazine.
    Run(Current().fireRate + 0.1f);
    ui.HideWp();
    ASSERT_TRUE(ui.bSight);
    // The reload request is a static flag, so it is raised on the class and picked up during the
    // frames that follow.
    PlayUI::bReload = true;
    Run(0.1f);
    EXPECT_TRUE(rig.sights->reloading);
    EXPECT_FALSE(ui.bSight);
    EXPECT_FALSE(rig.fps->zoomed);
}

}  // namespace
}  // namespace weapontest
