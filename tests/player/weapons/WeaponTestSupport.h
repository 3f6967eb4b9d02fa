#pragma once
// Shared set-up of the weapon tests: an empty in-memory store, the catalogues, the Bullet world, and
// a player rig (body, camera with its clips, the content's weapon root) on a floor, with targets.

#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <string>

#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"

class FPSPlayer;
class FPSRigidBodyWalker;
class Ironsights;
class PlayerWeapons;
class WeaponBehavior;
class WeaponR;
namespace eng {
class Animation;
class Camera;
}  // namespace eng

namespace weapontest {

/// Records every "ApplyDamage" that reaches a target, as an enemy's damage handler would.
class HitRecorder : public eng::Component {
    ENG_COMPONENT(HitRecorder);
    void ApplyDamage(bool bHitHead);
    int hits = 0;
    int headHits = 0;
    bool lastHead = false;
};

struct Rig {
    eng::GameObject* player = nullptr;
    eng::GameObject* camera = nullptr;     // "MainCamera" (tagged "FPSCamera"), child of the view root
    eng::GameObject* root = nullptr;       // the weapon root from templates/WeaponRoot.json
    FPSRigidBodyWalker* walker = nullptr;  // disabled: tests set its state by hand
    FPSPlayer* fps = nullptr;              // disabled likewise
    Ironsights* sights = nullptr;
    PlayerWeapons* weapons = nullptr;
    eng::Animation* cameraClips = nullptr;
};

class WeaponTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Builds the rig with catalogue weapon `gun` in hand (the profile's selection) and runs the first
    /// frame, in which the weapon root starts and draws it.
    Rig& BuildRig(int gun);
    /// The behaviour of weaponOrder entry `entry` (catalogue weapon entry - 1).
    WeaponBehavior& Weapon(int entry) const;
    WeaponBehavior& Current() const;
    WeaponR& Record(int gun) const;

    /// A target with a "GangsterBody" box and a "GangsterHead" sphere, standing at `feet`.
    static eng::GameObject* MakeTarget(const glm::vec3& feet, bool withBody = false);
    /// A static box of scenery on `layer`.
    static eng::GameObject* MakeWall(const glm::vec3& centre, const glm::vec3& size, int layer);

    /// Runs frames on a fixed 60 Hz clock for `seconds` of game time.
    static void Run(float seconds);
    static void Frames(int count);
    /// Runs until the scene is past its first 2 s, where switches lower and reloads run.
    static void Settle();
    /// One tap of the fire button: held for one frame, then released for one.
    static void Tap();
    static void Hold(bool held);

    Rig rig;
};

}  // namespace weapontest
