// The weapon content: the root template loads cleanly, every catalogue weapon has its object, clips
// and tuning, and each one in turn is switched to, fired at a target, reloaded and aimed.

#include "WeaponTestSupport.h"
#include "core/GameR.h"
#include "engine/anim/Animation.h"
#include "engine/render/MeshRenderer.h"
#include "player/FPSPlayer.h"
#include "player/Ironsights.h"
#include "player/PlayerRManager.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponBehavior.h"
#include "screens/PlayUI.h"

namespace weapontest {
namespace {

// Runs through the catalogue's twenty weapons to check their content and their handling, then
// repeats a shot and a reload on the full player rig. The first tests build the support rig with
// gun 4 in hand and inspect each weapon object. The next switches from gun to gun on one rig and
// one target, so hits, view and zoom carry over and are compared with values taken just before
// each shot or reset by hand. The slot below is left out of the gun checks because its object is
// unarmed.
constexpr int kGrenadeSlot = 8;

TEST_F(WeaponTest, TheWeaponRootTemplateLoadsWithoutErrors) {
    // Opened before the rig is built, so that errors logged while the template loads are caught.
    testsupport::LogCapture log;
    BuildRig(4);
    EXPECT_EQ(log.Errors(), 0) << log.All();
}

TEST_F(WeaponTest, EveryCatalogueWeaponHasItsObjectAndClips) {
    BuildRig(4);
    // Entry 0 comes before the twenty catalogue weapons, which is why gun n is looked up as n + 1.
    ASSERT_EQ(static_cast<int>(rig.weapons->weaponOrder.size()), 1 + 20);
    for (int gun = 0; gun < 20; ++gun) {
        SCOPED_TRACE(Record(gun).spriteName);
        const WeaponBehavior& w = Weapon(gun + 1);
        if (gun == kGrenadeSlot) {
            EXPECT_TRUE(w.unarmed);
            EXPECT_FALSE(w.haveWeapon);
            continue;
        }
        // Gun 4 was put in hand by BuildRig, so it is carried even if its record is not active.
        EXPECT_EQ(w.haveWeapon, Record(gun).active || gun == 4) << "carried: owned, or in hand";
        EXPECT_NE(w.bulletMask, 0);
        EXPECT_FLOAT_EQ(w.reloadTime, Record(gun).RELOAD);
        EXPECT_TRUE(w.fireSnd && w.reloadSnd && w.noammoSnd && w.readySnd);
        EXPECT_TRUE(w.shellTemplateRB && w.shellTemplateMesh && w.shellEjectPosition);
        ASSERT_TRUE(w.weaponMesh);
        const eng::Animation* model = w.weaponMesh->GetComponent<eng::Animation>();
        ASSERT_NE(model, nullptr);
        for (const char* clip : {"Fire", "Reload", "Ready"}) EXPECT_NE(model->GetClip(clip), nullptr) << clip;
        // The gun in hand is drawn from its parts, each with a mesh of its own.
        const eng::Transform* parts = w.weaponMesh->transform();
        // The first name that exists decides the result. If a "Receiver" is there without a mesh,
        // the check fails and "Slide" is not tried; if no name is found, it fails too.
        auto drawn = [&](std::initializer_list<const char*> names) {
            for (const char* name : names)
                if (const eng::Transform* t = parts->Find(name))
                    return t->gameObject()->GetComponent<eng::MeshRenderer>() != nullptr;
            return false;
        };
        EXPECT_TRUE(drawn({"Receiver", "Slide"}));
        EXPECT_TRUE(drawn({"Barrel"}));
        EXPECT_TRUE(drawn({"Grip"}));
        EXPECT_TRUE(drawn({"Magazine", "Pump"}));
        const eng::Animation* pose = w.GetComponent<eng::Animation>();
        ASSERT_NE(pose, nullptr);
        EXPECT_NE(pose->GetClip(w.PistolSprintAnim ? "PistolSprinting" : "RifleSprinting"), nullptr);
        const bool sniperClass = WeaponManagerR::isSniper(gun);
        // Reads as "a sniper weapon must be semi-automatic". Other weapons pass with either
        // setting.
        EXPECT_EQ(w.semiAuto || !sniperClass, true) << "sniper weapons fire one shot per press";
    }
}

TEST_F(WeaponTest, EveryCatalogueWeaponSwitchesFiresReloadsAndAims) {
    BuildRig(4);
    Settle();
    eng::GameObject* target = MakeTarget({0.0f, 1.0f, 10.0f});
    const HitRecorder* rec = target->GetComponent<HitRecorder>();
    for (int gun = 0; gun < 20; ++gun) {
        if (gun == kGrenadeSlot) continue;
        SCOPED_TRACE(Record(gun).spriteName);
        // The profile takes the catalogue number and the coroutine the weapon entry, one higher.
        // Both are set so that they name the same gun.
        PlayerRManager::GetPlayer()->curSelectedGun = gun;
        rig.weapons->StartCoroutine("SelectWeapon", gun + 1);
        Run(0.3f);
        ASSERT_EQ(rig.weapons->currentWeapon, gun + 1);
        WeaponBehavior& w = Current();
        EXPECT_EQ(w.bulletsPerClip, Record(gun).bulletsPerClip);
        // Waits for the longer of the general switch time and the weapon's own ready time, since
        // the gun is current before it can fire.
        Run(std::max(PlayerWeapons::kSwitchSeconds, w.readyTime + 0.3f));

        // The target is shared by all guns and its count keeps growing, so each shot is measured
        // from here.
        const int hits = rec->hits;
        const int start = w.bulletsLeft();
        // Without the rig's camera kick nothing returns the recoil of the last weapon; level the view.
        rig.camera->transform()->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        Tap();
        EXPECT_EQ(w.bulletsLeft(), start - 1);
        EXPECT_EQ(Record(gun).bullets, start - 1);
        // Each projectile counts as a hit of its own. A weapon with a projectileCount of 8 must
        // add 8, so its whole spread has to land on the target at 10 m.
        EXPECT_EQ(rec->hits, hits + w.projectileCount);

        const int spares = w.ammo();
        // Lets the fire interval run out, so the reload press can be taken within the 0.1 s that
        // follows.
        Run(w.fireRate + 0.05f);
        PlayUI::bReload = true;
        Run(0.1f);
        EXPECT_TRUE(rig.sights->reloading);
        Run(w.reloadTime + 0.1f);
        EXPECT_EQ(w.bulletsLeft(), w.bulletsPerClip);
        EXPECT_EQ(w.ammo(), spares - 1);

        rig.fps->zoomed = true;
        // The field of view moves to its target over time, which the wait and the tolerance of 1
        // allow for.
        Run(0.6f);
        EXPECT_NEAR(rig.sights->newFov, w.zoomFOV, 1.0f);
        // Cleared so that the next gun is not drawn and fired while zoomed.
        rig.fps->zoomed = false;
    }
}

}  // namespace
}  // namespace weapontest

namespace weapontest {
namespace {

// The whole player rig of the mission scenes (its walker and camera live), with the content's weapons.
TEST_F(WeaponTest, TheMissionRigFiresAndReloadsThroughItsOwnParts) {
    // A floor for the live walker: 1 m thick and centred at -0.5, so its top lies at height 0.
    MakeWall({0.0f, -0.5f, 0.0f}, {60.0f, 1.0f, 60.0f}, 0);
    // Chosen before the rig is instantiated, and expected in hand below as entry 5.
    PlayerRManager::GetPlayer()->curSelectedGun = 4;
    testsupport::LogCapture log;
    eng::GameObject* rigRoot = eng::Instantiate(eng::LoadTemplate("templates/PlayerRig.json"));
    ASSERT_NE(rigRoot, nullptr);
    Settle();
    eng::GameObject* root = eng::GameObject::Find("WeaponRoot");
    ASSERT_NE(root, nullptr);
    PlayerWeapons* weapons = root->GetComponent<PlayerWeapons>();
    ASSERT_EQ(weapons->currentWeapon, 5);
    WeaponBehavior& w = *weapons->CurrentWeapon();
    // Taken from the weapon itself, so the test follows the camera the weapon was really wired to.
    // The name check then confirms which one that is.
    const eng::Transform* cam = w.mainCamTransform.Get();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->gameObject()->name, "MainCamera");
    // Placed from the camera's actual position and direction, 8 m ahead. The feet go 0.9 m below
    // the line of sight, as in the body shot elsewhere with the camera at 1.9 m and the feet at
    // 1.0 m.
    eng::GameObject* target =
        MakeTarget(cam->position() + cam->forward() * 8.0f - glm::vec3(0.0f, 0.9f, 0.0f));
    Run(0.1f);
    const int start = w.bulletsLeft();
    Tap();
    EXPECT_EQ(w.bulletsLeft(), start - 1);
    EXPECT_EQ(target->GetComponent<HitRecorder>()->hits, 1);
    Run(w.fireRate + 0.05f);
    PlayUI::bReload = true;
    // The extra 0.3 s covers the time until the press is taken up as well as the reload itself.
    Run(w.reloadTime + 0.3f);
    EXPECT_EQ(w.bulletsLeft(), w.bulletsPerClip);
    EXPECT_EQ(log.Errors(), 0) << log.All();
}

}  // namespace
}  // namespace weapontest
