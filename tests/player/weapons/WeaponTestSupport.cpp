/*
 * Builds the world in which weapon tests run and gives them the means to drive it. SetUp resets
 * the engine, the store and the static game state, then installs physics and new managers.
 * BuildRig assembles the player on that base, and its first frame starts the components. From
 * there a test sets the static fire flag through Hold or Tap, advances time with Frames, Run or
 * Settle, and reads the outcome from the weapon records or from the HitRecorder on a target.
 * Engine and flag outlive a fixture object, so TearDown clears them too.
 */
#include "WeaponTestSupport.h"

#include "app/GameSetup.h"
#include "core/GameR.h"
#include "engine/anim/Animation.h"
#include "engine/physics/components/BoxCollider.h"
#include "engine/physics/components/CapsuleCollider.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/RegisterPhysics.h"
#include "engine/physics/components/Rigidbody.h"
#include "engine/physics/components/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/store/KeyValueStore.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/FireBtnClick.h"
#include "player/Ironsights.h"
#include "player/PlayerRManager.h"
#include "player/PlayerWeapons.h"
#include "player/SmoothMouseLook.h"
#include "player/WeaponBehavior.h"
#include "screens/PlayUI.h"

namespace weapontest {

// Binds the message name to the method, so damage sent by name to the object arrives here without
// the sender knowing this type.
ENG_DESCRIBE(HitRecorder) { d.Message("ApplyDamage", &HitRecorder::ApplyDamage); }

// A head hit raises both counters, so headHits never exceeds hits. After a body hit and then a
// head hit, hits is 2, headHits is 1 and lastHead is true.
void HitRecorder::ApplyDamage(bool bHitHead) {
    ++hits;
    if (bHitHead) ++headHits;
    lastHead = bHitHead;
}

namespace {
// The camera clips the weapons play; content gives them curves, the tests only need them to exist.
void AddCameraClips(eng::Animation& clips) {
    for (const char* name :
         {"CameraSwitch", "CameraReloadPistol", "CameraReloadMP5", "CameraReloadAK47", "CameraReloadSingle",
          "CameraMeleeSwingLeft", "CameraMeleeSwingRight", "CameraLand"})
        clips.AddClip(std::make_shared<eng::AnimationClip>(name, 0.5f));
}
}  // namespace

// The order matters: component types are registered before a template is loaded, and the reset
// comes before physics is installed and the layer rules are set.
void WeaponTest::SetUp() {
    eng::SetLogToStderr(false);
    RegisterGame();
    eng::RegisterPhysics();
    eng::RegisterComponent<HitRecorder>();
    eng::SetDataDir(GAME_DATA_DIR);
    eng::Engine::Reset();
    eng::Store().Close();
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without a physics
    // world.
    ASSERT_TRUE(eng::Physics::Install("bullet"));
    eng::Physics::IgnoreLayerCollision(11, 12);  // the player and its shells, as FPSPlayer sets at start
    eng::Physics::IgnoreLayerCollision(12, 12);
    // New managers replace those of the previous test, so changes to weapon, prop or mode records
    // do not carry over.
    GameR::weaponManager = std::make_unique<WeaponManagerR>();
    GameR::propManager = std::make_unique<PropManagerR>();
    GameR::modeManager = std::make_unique<ModeManagerR>();
    GameR::gameManager = std::make_unique<GameManagerR>();
    GameR::SetGameState(GameState::GAMEPLAY);
    FireBtnClick::bPressedFireBtn = false;
    PlayerRManager::GetPlayer()->blood = 100.0f;
}

void WeaponTest::TearDown() {
    FireBtnClick::bPressedFireBtn = false;
    eng::Engine::Reset();
    eng::Store().Close();
    eng::SetLogToStderr(true);
}

// The selection is written first, because the weapon root reads it when it starts in the frame at
// the end of this method.
Rig& WeaponTest::BuildRig(int gun) {
    PlayerRManager::GetPlayer()->curSelectedGun = gun;
    // A box 1 high centred at y = -0.5 puts the floor's top face at y = 0, the height from which
    // target feet are measured.
    MakeWall({0.0f, -0.5f, 0.0f}, {60.0f, 1.0f, 60.0f}, 0);

    rig.player = eng::GameObject::Create("PlayerObj");
    rig.player->tag = "Player";
    rig.player->SetLayer(11);
    rig.player->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    auto* body = rig.player->AddComponent<eng::Rigidbody>();
    // A kinematic body is not moved by gravity or contacts, so the player stays where the test
    // puts it.
    body->isKinematic = true;
    rig.player->AddComponent<eng::CapsuleCollider>()->height = 1.8f;
    rig.walker = rig.player->AddComponent<FPSRigidBodyWalker>();
    rig.walker->enabled = false;
    rig.walker->grounded = true;
    rig.walker->canRun = false;  // the walker runs only while the desktop sprint key is held
    rig.walker->capsule = rig.player->GetComponent<eng::CapsuleCollider>();
    rig.fps = rig.player->AddComponent<FPSPlayer>();
    rig.fps->enabled = false;
    rig.fps->useAxisInput = true;

    eng::GameObject* view = eng::GameObject::Create("CameraRoot");
    view->transform()->SetParent(rig.player->transform(), false);
    // With the player at y = 1.0 this puts the view at 1.9. The camera and the weapon root both
    // hang from this node and share its rotation.
    view->transform()->localPosition = {0.0f, 0.9f, 0.0f};
    view->AddComponent<SmoothMouseLook>()->enabled = false;
    rig.camera = eng::GameObject::Create("MainCamera");
    rig.camera->tag = "FPSCamera";
    rig.camera->transform()->SetParent(view->transform(), false);
    rig.camera->AddComponent<eng::Camera>();
    rig.cameraClips = rig.camera->AddComponent<eng::Animation>();
    rig.cameraClips->playAutomatically = false;
    AddCameraClips(*rig.cameraClips);

    rig.root = eng::Instantiate(eng::LoadTemplate("templates/WeaponRoot.json"), view->transform());
    EXPECT_NE(rig.root, nullptr) << "templates/WeaponRoot.json did not load";
    // GoogleTest's ASSERT macros need a void function, so a failed load is reported with EXPECT
    // and the null root is guarded here.
    rig.weapons = rig.root ? rig.root->GetComponent<PlayerWeapons>() : nullptr;
    rig.sights = rig.player->AddComponent<Ironsights>();
    // The sights need the weapon root and the camera, so both are linked before the first frame
    // runs.
    rig.sights->weaponObj = rig.root;
    rig.sights->CameraObj = rig.camera;
    Frames(1);
    return rig;
}

WeaponBehavior& WeaponTest::Weapon(int entry) const {
    WeaponBehavior* w = rig.weapons->WeaponAt(entry);
    EXPECT_NE(w, nullptr) << "no weapon at entry " << entry;
    return *w;
}

WeaponBehavior& WeaponTest::Current() const { return Weapon(rig.weapons->currentWeapon); }

// Takes the catalogue number, while Weapon takes the weaponOrder entry, which is one higher:
// Record(3) belongs to Weapon(4).
WeaponR& WeaponTest::Record(int gun) const { return *GameR::weaponManager->GetWeapon(gun); }

eng::GameObject* WeaponTest::MakeTarget(const glm::vec3& feet, bool withBody) {
    eng::GameObject* target = eng::GameObject::Create("Gangster");
    target->transform()->SetPosition(feet);
    target->AddComponent<HitRecorder>();
    // Gravity is off so that a target with a body does not drop before it is shot.
    if (withBody) target->AddComponent<eng::Rigidbody>()->useGravity = false;
    eng::GameObject* torso = eng::GameObject::Create("Body");
    torso->tag = "GangsterBody";
    torso->transform()->SetParent(target->transform(), false);
    torso->transform()->localPosition = {0.0f, 0.9f, 0.0f};
    torso->AddComponent<eng::BoxCollider>()->size = {0.6f, 1.2f, 0.4f};
    eng::GameObject* head = eng::GameObject::Create("Head");
    head->tag = "GangsterHead";
    head->transform()->SetParent(target->transform(), false);
    head->transform()->localPosition = {0.0f, 1.7f, 0.0f};
    head->AddComponent<eng::SphereCollider>()->radius = 0.2f;
    return target;
}

eng::GameObject* WeaponTest::MakeWall(const glm::vec3& centre, const glm::vec3& size, int layer) {
    eng::GameObject* wall = eng::GameObject::Create("Wall");
    wall->SetLayer(layer);
    wall->transform()->SetPosition(centre);
    wall->AddComponent<eng::BoxCollider>()->size = size;
    return wall;
}

void WeaponTest::Frames(int count) {
    for (int i = 0; i < count; ++i) eng::Engine::Frame(1.0 / 60.0);
}

// Adding 0.5 rounds to the nearest frame: 0.33 s is 19.8 frames and runs 20, where plain
// truncation would run 19.
void WeaponTest::Run(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

void WeaponTest::Settle() {
    while (eng::Time::timeSinceLevelLoad() <= PlayerWeapons::kSceneSettleSeconds + 0.05f) Frames(1);
}

// Sets the flag without running a frame; it stays set until the next Hold or Tap.
void WeaponTest::Hold(bool held) { FireBtnClick::bPressedFireBtn = held; }

void WeaponTest::Tap() {
    Hold(true);
    Frames(1);
    Hold(false);
    // The released frame lets the weapon see the button up, so a following Tap is a new press and
    // not a longer hold.
    Frames(1);
}

}  // namespace weapontest
