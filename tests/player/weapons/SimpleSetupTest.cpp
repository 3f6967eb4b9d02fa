// The simple player setup: binding, stick movement on a character controller, shots through the
// screen centre on real physics, reloads through the model relay, grenades, the scope and damage.

#include "WeaponTestSupport.h"
#include "audio_effects/EffectsManagerR.h"
#include "audio_effects/GameSoundResPlayR.h"
#include "core/GamePlayR.h"
#include "core/GameR.h"
#include "core/GameResR.h"
#include "core/GameStringR.h"
#include "core/WeaponManagerR.h"
#include "engine/anim/Animation.h"
#include "engine/physics/components/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/store/KeyValueStore.h"
#include "player/FPSPlayer.h"
#include "player/Joystick.h"
#include "player/MoveR.h"
#include "player/PlayerRManager.h"
#include "player/SniperAnim.h"
#include "screens/OverUI.h"
#include "screens/PlayUI.h"
#include "screens/ShowMessage.h"

namespace weapontest {
namespace {

// Assembles by hand the scene the simple setup expects, with a floor, the shared game parts, a
// body with camera and weapon model, and PlayerRManager on the body. It then calls the setup's
// methods directly. Build creates everything and runs one frame, and Bind then connects the setup
// to the controller and the selected weapon. Some tests stop after Build because the links or the
// damage they check do not need binding. Results are read from the process-wide profile and
// managers, from the scene and from SoundListener, which counts the sounds asked for instead of
// playing them.
constexpr int kM4 = 4;
constexpr int kSniper = 0;
constexpr int kGrenade = 8;

/// Answers the sound messages the setup sends to its own object.
class SoundListener : public eng::Component {
    ENG_COMPONENT(SoundListener);
    void ShootSound() { ++shots; }
    void ShootEmptySound() { ++empties; }
    int shots = 0;
    int empties = 0;
};

ENG_DESCRIBE(SoundListener) {
    // The strings are the names under which messages reach the methods. A name that differs from
    // the one the setup sends would leave its counter at 0.
    d.Message("ShootSound", &SoundListener::ShootSound);
    d.Message("ShootEmptySound", &SoundListener::ShootEmptySound);
}

class SimpleSetupTest : public WeaponTest {
protected:
    void SetUp() override {
        // The base fixture goes first, then the component type that exists just for these tests is
        // registered. lastShown is static, so a text from an earlier test would otherwise still be
        // there for the checks that expect it empty.
        WeaponTest::SetUp();
        eng::RegisterComponent<SoundListener>();
        ShowMessage::lastShown.clear();
    }

    /// Floor, the "Games" parts, the controller body with the camera and the model, and the setup.
    void Build(int gun) {
        // The gun is selected before the setup exists, so its first frame already sees the weapon
        // under test.
        PlayerRManager::GetPlayer()->curSelectedGun = gun;
        MakeWall({0.0f, -0.5f, 0.0f}, {60.0f, 1.0f, 60.0f}, 0);
        eng::GameObject* games = eng::GameObject::Create("Games");
        games->tag = "Games";
        auto* move = games->AddComponent<MoveR>();
        // The mover stays disabled and serves as the holder through which the setup reaches the
        // stick.
        move->enabled = false;
        stick = games->AddComponent<Joystick>();
        stick->enabled = false;  // the tests place the stick by hand
        move->leftJoystick = stick;
        // The static GamePlayR links are filled before the setup is added below, because the fire
        // effect is taken from these resources during Build.
        GamePlayR::move = move;
        GamePlayR::effectsManager = games->AddComponent<EffectsManagerR>();
        auto* res = games->AddComponent<GameResR>();
        res->bloodOutEffectRed = eng::LoadTemplate("templates/ImpactBlood.json");
        res->hitWallEffect = eng::LoadTemplate("templates/ImpactBrick.json");
        eng::GameObject* fire = eng::GameObject::Create("FireFx");
        fire->AddComponent<eng::ParticleSystem>()->playOnAwake = false;
        res->fireEffect = fire;
        GamePlayR::gameRes = res;
        games->AddComponent<GameSoundResPlayR>();

        body = eng::GameObject::Create("Body");
        body->tag = "PlayerObj";
        body->transform()->SetPosition({0.0f, 1.0f, 0.0f});
        auto* cc = body->AddComponent<eng::CharacterController>();
        cc->height = 1.8f;
        cc->radius = 0.4f;
        camera = eng::GameObject::Create("MainCamera");
        camera->transform()->SetParent(body->transform(), false);
        // The body stands at 1.0 m, so the camera is at 1.7 m in the world. The 0.7 m offset is
        // what the setup later keeps as ccHeight.
        camera->transform()->localPosition = {0.0f, 0.7f, 0.0f};
        // 200 differs from the 1000 the setup assigns, so the far plane test can tell that the
        // setup wrote it.
        camera->AddComponent<eng::Camera>()->farClipPlane = 200.0f;
        // The model in hand is the weapon model root itself: shots are sent to it, draws broadcast.
        guns = eng::GameObject::Create("v_awp");
        guns->transform()->SetParent(camera->transform(), false);
        model = guns;
        auto* clips = model->AddComponent<eng::Animation>();
        clips->playAutomatically = false;
        // The clips last 0.5 s each, which sets the waits in the tests: a reload is checked 0.7 s
        // after it starts.
        for (const char* name : {"draw", "shoot1", "reload", "deploy", "pullpin", "throw"})
            clips->AddClip(std::make_shared<eng::AnimationClip>(name, 0.5f));
        model->AddComponent<SniperAnim>();
        // The muzzle must be in the hierarchy before the setup's first frame, as it is looked up
        // by this name and the fire effect is then hung on it.
        eng::GameObject* muzzle = eng::GameObject::Create("shootPos");
        muzzle->transform()->SetParent(model->transform(), false);
        muzzle->transform()->localPosition = {0.0f, 0.0f, 0.5f};

        // The setup sits on the player's body, so the models' "setShoot" reaches it upwards and its
        // "draw" and "reload" reach the models below.
        body->AddComponent<SoundListener>();
        // The references are assigned right after the component is added and before the frame
        // below, so its first update finds them set.
        setup = body->AddComponent<PlayerRManager>();
        setup->gunObject = guns;
        setup->playerController = camera;
        setup->bomb = eng::LoadTemplate("templates/ShellRB.json");  // any object with a rigid body
        Frames(1);
    }

    // Until this runs, setup->weapon() is null. The glm quaternion takes w first, so the argument
    // is no rotation. The extra frame lets the binding settle.
    void Bind() {
        setup->InitPlayer(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        Frames(1);
    }
    SoundListener& Sounds() const { return *setup->GetComponent<SoundListener>(); }
    // Looks the weapon up again at each call, so it follows both curSelectedGun and a rebuilt
    // catalogue. A kept reference would dangle once the manager is replaced.
    WeaponR& Gun() const { return *GameR::weaponManager->GetCurSelectWeapon(); }

    eng::GameObject* body = nullptr;
    eng::GameObject* camera = nullptr;
    eng::GameObject* guns = nullptr;
    eng::GameObject* model = nullptr;
    Joystick* stick = nullptr;
    PlayerRManager* setup = nullptr;
};

TEST_F(SimpleSetupTest, BindingFindsTheControllerAndDrawsTheWeapon) {
    Build(kM4);
    eng::GameObject* sight = eng::GameObject::Create("Scope");
    // The overlay is created after Build, and binding is what finds it by tag and hides it.
    sight->tag = "Sight";
    Bind();
    EXPECT_EQ(setup->controller.Get(), body->GetComponent<eng::CharacterController>());
    EXPECT_EQ(PlayerRManager::GetPlayer()->playerController, camera);
    EXPECT_EQ(PlayerRManager::CurrentManager(), setup);
    EXPECT_NEAR(setup->ccHeight, 0.7f, 1e-4f);
    EXPECT_FALSE(sight->activeSelf()) << "the scope overlay starts hidden";
    EXPECT_EQ(PlayerRManager::sightObject.Get(), sight);
    // One frame after binding the weapon is still being drawn, so firing is not yet allowed.
    EXPECT_FALSE(setup->enableShoot);
}

/// The setup's handles into process-wide objects find them again after the registry rebuilds the
/// catalogue or the holder replaces the profile; the profile's view handle reads null once the view
/// object is gone.
TEST_F(SimpleSetupTest, HandlesFollowARebuiltCatalogueAndProfileAndDropADestroyedView) {
    Build(kM4);
    EXPECT_EQ(setup->weapon(), nullptr) << "unbound";
    Bind();
    EXPECT_EQ(setup->weapon(), GameR::weaponManager->GetWeapon(kM4));

    // Assigning the new manager frees the old one with its weapons. A stored raw pointer would now
    // dangle, so the handles must look their target up again.
    GameR::weaponManager = std::make_unique<WeaponManagerR>();
    EXPECT_EQ(setup->weaponManager(), GameR::weaponManager.get());
    EXPECT_EQ(setup->weapon(), GameR::weaponManager->GetWeapon(kM4));

    const MoveR* move = eng::GameObject::Find("Games")->GetComponent<MoveR>();
    PlayerRManager::player = std::make_unique<PlayerR>();
    EXPECT_EQ(move->player(), PlayerRManager::player.get());

    PlayerR& profile = *PlayerRManager::GetPlayer();
    // The profile is new and has lost the view that Bind stored, so the view is set again before
    // its object is destroyed.
    profile.playerController = camera;
    eng::Destroy(camera);
    // Destruction is deferred, and the frame lets it complete before the handle is read.
    Frames(1);
    EXPECT_EQ(profile.playerController.Get(), nullptr);
}

TEST_F(SimpleSetupTest, TheStickMovesPastItsDeadZoneAndTheSpeedRamps) {
    Build(kM4);
    Bind();
    const glm::vec3 start = body->transform()->position();
    // Small on both axes, so neither counts as a push and the speed must stay exactly 0.
    stick->position = {0.1f, 0.1f};
    Run(0.5f);
    EXPECT_FLOAT_EQ(PlayerRManager::GetPlayer()->moveSpeed, 0.0f);
    EXPECT_NEAR(body->transform()->position().z, start.z, 1e-3f);

    stick->position = {0.0f, 0.2f};
    Run(0.3f);
    // 0.3 s at 10 per second gives 3.0. The tolerance of 0.2 covers a frame more or less.
    EXPECT_NEAR(PlayerRManager::GetPlayer()->moveSpeed, 3.0f, 0.2f) << "10 per second";
    Run(1.0f);
    // The ramp would reach 6 after 0.6 s and stops there, though 1.3 s have passed.
    EXPECT_FLOAT_EQ(PlayerRManager::GetPlayer()->moveSpeed, 6.0f);
    EXPECT_GT(body->transform()->position().z, start.z + 3.0f);
    setup->DoHide();
    Run(0.2f);
    // Hiding lowers the limit to 2.5, and a speed already above it comes down although the stick
    // is still pushed.
    EXPECT_FLOAT_EQ(PlayerRManager::GetPlayer()->moveSpeed, 2.5f);
    setup->DoNoHide();
    // No frame runs in between, so DoNoHide itself must put the camera back at its standing
    // height.
    EXPECT_NEAR(camera->transform()->position().y - body->transform()->position().y, setup->ccHeight, 1e-4f);
}

TEST_F(SimpleSetupTest, HipShotsGoThroughTheScreenCentreAndCountOnce) {
    Build(kM4);
    Bind();
    eng::GameObject* target = MakeTarget({0.0f, 0.0f, 6.0f});  // head at the camera's 1.7 m
    Gun().bullets = 10;
    // Binding leaves firing off, so it is switched on by hand instead of waiting for the draw to
    // finish.
    setup->setShoot(true);
    Frames(1);
    setup->shoot();
    const HitRecorder* rec = target->GetComponent<HitRecorder>();
    EXPECT_EQ(rec->hits, 1);
    EXPECT_TRUE(rec->lastHead);
    // The setup leaves shoothited alone and the enemy's own code adds to it. HitRecorder does not,
    // so the value stays 0, and counting in both places would double real hits.
    EXPECT_EQ(PlayerRManager::GetPlayer()->shoothited, 0) << "the enemy counts its hits";
    EXPECT_EQ(PlayerRManager::GetPlayer()->shootCount, 1);
    EXPECT_EQ(Gun().bullets, 9);
    EXPECT_EQ(Sounds().shots, 1);
    EXPECT_TRUE(model->GetComponent<eng::Animation>()->IsPlaying("shoot1"));
}

TEST_F(SimpleSetupTest, TheMuzzleIsFoundBeforeTheFireEffectIsPlacedOnIt) {
    Build(kM4);
    // There is no Bind here, so these links come from the setup's own start during Build.
    ASSERT_TRUE(setup->shootPos);
    EXPECT_EQ(setup->shootPos->gameObject()->name, "shootPos");
    ASSERT_TRUE(setup->fireEffect);
    EXPECT_EQ(setup->fireEffect->transform()->parent(), setup->shootPos.Get());
    EXPECT_FLOAT_EQ(camera->GetComponent<eng::Camera>()->farClipPlane, 1000.0f);
}

TEST_F(SimpleSetupTest, AReloadRightAfterAShotWaitsThenCompletesThroughTheModel) {
    Build(kM4);
    Bind();
    Gun().bullets = 0;
    Gun().clips = 3;
    // Pretends a shot was fired just now. The reload is refused after 0.3 s and accepted after 0.3
    // + 0.25 = 0.55 s.
    setup->beginShootTime = eng::Time::time();
    Run(0.3f);
    // ReloadGun returns true here as well as when the reload starts, so bReload is what tells the
    // two apart.
    EXPECT_TRUE(setup->ReloadGun(false));
    EXPECT_FALSE(setup->bReload) << "refused without a word";
    EXPECT_TRUE(ShowMessage::lastShown.empty());
    Run(0.25f);
    EXPECT_TRUE(setup->ReloadGun(false));
    EXPECT_TRUE(setup->bReload);
    EXPECT_TRUE(model->GetComponent<eng::Animation>()->IsPlaying("reload"));
    Run(0.7f);  // the model reports the end of its reload clip
    EXPECT_FALSE(setup->bReload);
    // The magazine is filled and one spare is used, 3 - 1 = 2. The new number is also written to
    // the store under the key that ends in the weapon's spriteName.
    EXPECT_EQ(Gun().bullets, Gun().bulletsPerClip);
    EXPECT_EQ(Gun().clips, 2);
    EXPECT_EQ(eng::Store().GetInt(WeaponR::kClipsKey + Gun().spriteName), 2);
    EXPECT_TRUE(setup->enableShoot);
}

TEST_F(SimpleSetupTest, WithoutSpareMagazinesTheReloadIsRefusedWithAMessage) {
    Build(kM4);
    Bind();
    Gun().bullets = 0;
    Gun().clips = 0;
    // With no spare left the result is still true, but unlike the wait after a shot this refusal
    // tells the player why.
    EXPECT_TRUE(setup->ReloadGun(false));
    EXPECT_EQ(ShowMessage::lastShown, GameStringR::noBullets);
    EXPECT_FALSE(setup->bReload);
}

TEST_F(SimpleSetupTest, ASecondGrenadeWithinTheCoolDownIsRefusedButCounted) {
    Build(kGrenade);
    Bind();
    PropR* grenades = GameR::propManager->getCurSelectedGrenades();
    // The pointer is read on the next line, so the test has to stop here if no grenade is
    // selected.
    ASSERT_NE(grenades, nullptr);
    const int count = grenades->count;
    ASSERT_GT(count, 0);
    const int bullets = Gun().bullets;
    setup->doShoot();
    EXPECT_EQ(grenades->count, count - 1);
    Run(1.1f);
    // The setup throws a copy of its bomb template, which Build loaded from ShellRB, so that is
    // the name to look for.
    EXPECT_FALSE(eng::GameObject::Find("ShellRB") == nullptr) << "thrown 1 s after the shot";
    Run(3.9f);
    setup->doShoot();  // 5 s after the first
    EXPECT_EQ(ShowMessage::lastShown, GameStringR::gCooling);
    // The refused throw uses no grenade, yet the shot count and the loaded rounds still move: two
    // calls give 2 shots and 2 rounds fewer, but one grenade less.
    EXPECT_EQ(grenades->count, count - 1);
    EXPECT_EQ(PlayerRManager::GetPlayer()->shootCount, 2);
    EXPECT_EQ(Gun().bullets, bullets - 2);
}

TEST_F(SimpleSetupTest, TheScopeIsOnlyForSniperWeapons) {
    Build(kM4);
    Bind();
    setup->DoSniper();
    EXPECT_FALSE(setup->bSight);
    // The selection changes without a new binding, so DoSniper must read the current weapon at the
    // time of the call.
    PlayerRManager::GetPlayer()->curSelectedGun = kSniper;
    setup->DoSniper();
    EXPECT_TRUE(setup->bSight);
    EXPECT_FLOAT_EQ(camera->GetComponent<eng::Camera>()->fieldOfView, GameR::fov);
    EXPECT_FALSE(guns->activeSelf());
    EXPECT_TRUE(setup->enableShoot);
    // The same call leaves the scope again. It restores the 60 degree view and shows the model,
    // which was inactive while scoped.
    setup->DoSniper();
    EXPECT_FALSE(setup->bSight);
    EXPECT_FLOAT_EQ(camera->GetComponent<eng::Camera>()->fieldOfView, 60.0f);
    EXPECT_TRUE(guns->activeSelf());
}

TEST_F(SimpleSetupTest, TheKnifeReachesTwoMetres) {
    Build(kM4);
    Bind();
    eng::GameObject* near = MakeTarget({0.0f, 0.0f, 1.5f});
    setup->DoKnifeShoot();
    EXPECT_EQ(near->GetComponent<HitRecorder>()->hits, 1);
    EXPECT_EQ(Sounds().shots, 1);
    // The same target moves from 1.5 m to 5 m, beyond the knife's reach, so its hit count stays at
    // 1 and the empty sound is asked for instead.
    near->transform()->SetPosition({0.0f, 0.0f, 5.0f});
    Run(0.1f);
    setup->DoKnifeShoot();
    EXPECT_EQ(near->GetComponent<HitRecorder>()->hits, 1);
    EXPECT_EQ(Sounds().empties, 1);
    EXPECT_EQ(PlayerRManager::GetPlayer()->shootCount, 0) << "the knife counts no shots";
}

TEST_F(SimpleSetupTest, DamageLowersHealthOnlyInTheQuickModes) {
    Build(kM4);
    // In level mode the call is ignored and health stays at 100.
    GameR::modeManager->curMode = GameMode::LevelMode;
    setup->ApplyDamage(30.0f);
    EXPECT_FLOAT_EQ(PlayerRManager::GetPlayer()->blood, 100.0f);
    GameR::modeManager->curMode = GameMode::ZombieMode;
    setup->ApplyDamage(30.0f);
    EXPECT_FLOAT_EQ(PlayerRManager::GetPlayer()->blood, 70.0f);
    // 70 - 80 would be -10, but health stops at 0, and reaching it ends the game as lost.
    setup->ApplyDamage(80.0f);
    EXPECT_FLOAT_EQ(PlayerRManager::GetPlayer()->blood, 0.0f);
    EXPECT_TRUE(GameR::gameManager->bGameOver);
    EXPECT_FALSE(GameR::gameManager->bWin);
    EXPECT_EQ(OverUI::lastReason, 0);
    setup->ApplyDamage(10.0f);
    EXPECT_FLOAT_EQ(PlayerRManager::GetPlayer()->blood, 0.0f) << "after the result screen opened";
}

TEST_F(SimpleSetupTest, BesideTheLivePlayerDamageIsTakenOnce) {
    GameR::modeManager->curMode = GameMode::ZombieMode;
    eng::GameObject* player = eng::GameObject::Create("PlayerObj");
    player->tag = "Player";
    player->AddComponent<FPSPlayer>();
    player->AddComponent<PlayerRManager>();
    Frames(1);
    // SendMessage reaches the handlers of all components on the object, and both of these could
    // take the damage. 90 shows one subtraction, where two would leave 80.
    player->SendMessage("ApplyDamage", 10.0f);
    EXPECT_FLOAT_EQ(PlayerRManager::GetPlayer()->blood, 90.0f);
}

}  // namespace
}  // namespace weapontest
