// The player's health, damage, pain, death, healing, the HUD's one-shot commands and the zoom
// command, on the body rig without the weapon content.

#include <memory>

#include "BodyTestSupport.h"
#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/Rigidbody.h"
#include "engine/render/ScreenImage.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/HealthText.h"
#include "player/Ironsights.h"
#include "player/PlayerRManager.h"
#include "player/PlayerWeapons.h"
#include "player/SmoothMouseLook.h"
#include "player/WeaponBehavior.h"
#include "screens/OverUI.h"
#include "screens/PlayUI.h"

namespace {

using bodytest::BodyTest;

// Asks the holder on each use, so no test keeps a reference across an engine reset.
PlayerR& Profile() { return *PlayerRManager::GetPlayer(); }

// A player standing on a floor, with the pain flash and the health label but no weapons. Tests
// call its methods directly or send it messages, then read the shared profile.
class FPSPlayerTest : public BodyTest {
protected:
    eng::GameObject* player = nullptr;
    FPSPlayer* fps = nullptr;

    void SetUp() override {
        BodyTest::SetUp();
        GameR::gameManager = std::make_unique<GameManagerR>();
        Floor();
        player =
            Rig(0.0f,
                R"({"painFadeObj": "templates/PainFade.json", "healthGuiObj": "templates/HealthGui.json"})");
        fps = player->GetComponent<FPSPlayer>();
        // Three separate clips let OneShotsOf tell the sounds apart, and each is short enough to
        // end within the one second the pain test waits.
        fps->painLittle = eng::AudioClip::Create("painLittle", 0.3);
        fps->painBig = eng::AudioClip::Create("painBig", 0.3);
        fps->die = eng::AudioClip::Create("die", 0.5);
        // Lets the components start, which creates the health label and sets the layer pairs that
        // tests read.
        Frames(2);
    }
    // Visible() can hold other screen images too, so the flashes are picked out by object name.
    static int Flashes() {
        int n = 0;
        for (const eng::ScreenImage* image : eng::ScreenImage::Visible())
            if (image->gameObject()->name == "PainFade") ++n;
        return n;
    }
};

// Either number can make the sound big. 31 from 100 leaves 69 and is big through the damage alone;
// 11 from 50 is a small hit but leaves 39; 10 from 50 leaves 40 and stays little.
TEST_F(FPSPlayerTest, PainSoundFollowsTheDamageAndTheHealthLeft) {
    const struct {
        float blood, damage;
        bool big;
    } cases[] = {{100, 30, false}, {100, 31, true}, {70, 29, false},
                 {70, 31, true},   {50, 11, true},  {50, 10, false}};
    for (const auto& c : cases) {
        Profile().blood = c.blood;
        // Ends the wait between pain sounds, or the hit could stay silent like the second one in
        // the quick-hits test.
        fps->gotHitTimer = -1.0f;
        fps->ApplyDamage(c.damage);
        EXPECT_EQ(OneShotsOf(fps->painBig), c.big ? 1 : 0) << c.blood << " - " << c.damage;
        EXPECT_EQ(OneShotsOf(fps->painLittle), c.big ? 0 : 1) << c.blood << " - " << c.damage;
        // One second outlasts the 0.3 s clips, so the next case counts from zero.
        Seconds(1.0f);  // the one-shots end
    }
}

// The hits are one frame apart, well inside the wait between pain sounds. Health still drops for
// both: 100 - 5 - 5 = 90.
TEST_F(FPSPlayerTest, TwoQuickHitsBothFlashButOnlyTheFirstHurtsAloud) {
    fps->ApplyDamage(5.0f);
    Frames(1);
    fps->ApplyDamage(5.0f);
    EXPECT_FLOAT_EQ(Profile().blood, 90.0f);
    EXPECT_EQ(Flashes(), 2);
    EXPECT_EQ(OneShotsOf(fps->painLittle), 1);
    // The wait runs from the first hit, one frame of 0.02 s ago, so the 0.03 allows for that frame
    // and some rounding.
    EXPECT_GE(fps->gotHitTimer, eng::Time::time() + 0.5f - 0.03f);
}

TEST_F(FPSPlayerTest, TheKillingHitEndsTheMissionOnceAndLaterHitsChangeNothing) {
    Profile().blood = 10.0f;
    fps->ApplyDamage(15.0f);
    // 10 - 15 is held at 0 and does not go negative.
    EXPECT_FLOAT_EQ(Profile().blood, 0.0f);
    EXPECT_TRUE(GameR::gameManager->bGameOver);
    EXPECT_FALSE(GameR::gameManager->bWin);
    EXPECT_EQ(OverUI::lastReason, 0);
    EXPECT_EQ(OneShotsOf(fps->die), 1);
    EXPECT_FALSE(FPSPlayer::IsAlive());

    // A value the first death did not leave behind, so a second end of the mission would show.
    OverUI::lastReason = -1;
    GameR::tmpgameState = GameState::GAMEPLAY;  // even back in play, the dead take no more damage
    fps->ApplyDamage(5.0f);
    EXPECT_FLOAT_EQ(Profile().blood, 0.0f);
    EXPECT_EQ(OverUI::lastReason, -1);
    EXPECT_EQ(OneShotsOf(fps->die), 1);
}

TEST_F(FPSPlayerTest, DamageOutsidePlayIsDropped) {
    for (int state : {GameState::PAUSE, GameState::QGAMEOVER, GameState::MENU}) {
        GameR::tmpgameState = state;
        fps->ApplyDamage(30.0f);
        EXPECT_FLOAT_EQ(Profile().blood, 100.0f) << state;
    }
    // The whole hit is dropped, its flash as well as its damage.
    EXPECT_EQ(Flashes(), 0);
}

// 100 - 12.5 - 10 = 77.5. If the int were not converted to the float the method takes, the second
// message would be lost and 87.5 would remain.
TEST_F(FPSPlayerTest, ApplyDamageArrivesByMessageFromEnemiesWithAFloatOrAnInt) {
    player->SendMessage("ApplyDamage", 12.5f);
    player->SendMessage("ApplyDamage", 10);
    EXPECT_FLOAT_EQ(Profile().blood, 77.5f);
}

// The limit stops healing at 100 but does not pull higher health down: 90 + 30 gives 100, while
// 150 stays 150. At 0 the player is dead and the heal has no effect.
TEST_F(FPSPlayerTest, HealingAddsUpTo100AndNeverRevives) {
    const struct {
        float blood, heal, after;
    } cases[] = {{60, 30, 90}, {90, 30, 100}, {100, 25, 100}, {150, 25, 150}, {0, 50, 0}};
    for (const auto& c : cases) {
        Profile().blood = c.blood;
        player->SendMessage("HealPlayer", c.heal);
        EXPECT_FLOAT_EQ(Profile().blood, c.after) << c.blood << " + " << c.heal;
    }
}

// No frame runs between the hits, so the label's colour has to follow the health at once. The
// change comes at exactly 40, not at 41, and 25 is already red.
TEST_F(FPSPlayerTest, TheHealthLabelTurnsYellowThenRed) {
    HealthText* label = fps->healthGuiObjInstance->GetComponent<HealthText>();
    ASSERT_NE(label, nullptr);
    const glm::vec4 start = label->TextColor();
    fps->ApplyDamage(59.0f);  // 41 left
    EXPECT_EQ(label->TextColor(), start);
    fps->ApplyDamage(1.0f);  // 40
    const glm::vec4 yellow = label->TextColor();
    EXPECT_NE(yellow, start);
    fps->ApplyDamage(15.0f);  // 25
    EXPECT_NE(label->TextColor(), yellow);
    EXPECT_FLOAT_EQ(label->TextColor().r, 1.0f);
    EXPECT_FLOAT_EQ(label->TextColor().g, 0.0f);
}

TEST_F(FPSPlayerTest, TheFlashFadesOutAndFreesItsTexture) {
    // Counted before the hit, since other live textures may exist; only the difference matters.
    const int textures = eng::Texture2D::LiveCount();
    fps->ApplyDamage(5.0f);
    // Each flash makes a texture of its own, so it must also free it when it ends.
    EXPECT_EQ(eng::Texture2D::LiveCount(), textures + 1);
    Frames(1);
    ASSERT_EQ(Flashes(), 1);
    EXPECT_LT(eng::ScreenImage::Visible().front()->color.a, 1.0f);
    Seconds(0.8f);
    EXPECT_EQ(Flashes(), 0);
    EXPECT_EQ(eng::Texture2D::LiveCount(), textures);

    fps->ApplyDamage(5.0f);  // a flash cut short by the scene going still frees its texture
    // Destroying the object skips the rest of the fade, so the texture has to be freed by the
    // destruction itself. The frame after it lets the destruction take effect.
    eng::Destroy(eng::ScreenImage::Visible().front()->gameObject());
    Frames(1);
    EXPECT_EQ(eng::Texture2D::LiveCount(), textures);
}

TEST_F(FPSPlayerTest, StartIgnoresThePlayerLayerPairs) {
    for (auto [a, b] :
         {std::pair{11, 12}, {12, 12}, {11, 9}, {9, 13}, {8, 13}, {8, 12}, {8, 11}, {8, 10}, {8, 9}})
        EXPECT_TRUE(eng::Physics::GetIgnoreLayerCollision(a, b)) << a << "," << b;
    // Layer 11 is the player's own. The pair with layer 0 must keep colliding, so the ignored
    // pairs may not spread to it.
    EXPECT_FALSE(eng::Physics::GetIgnoreLayerCollision(11, 0));
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
}

// The profile outlives the scene, so its pointer has to be cleared when the player object goes, or
// it would dangle.
TEST_F(FPSPlayerTest, TheLivePlayerIsTheProfilesPlayerObjectUntilItGoes) {
    EXPECT_EQ(Profile().playerController, player);
    eng::Destroy(player);
    Frames(1);
    EXPECT_EQ(Profile().playerController, nullptr);
}

/// The HUD's commands set before a physics step (a scripted press in the input phase) reach the walker
/// even when the player's component comes first on the object.
TEST_F(FPSPlayerTest, HudCommandsSetBetweenStepsAreSeenBeforeTheyAreCleared) {
    // The reset takes away the fixture's rig, so player and fps must not be used from here on. The
    // new player lists FPSPlayer before the walker, the reverse of Rig, because that order could
    // clear a command before the walker reads it.
    eng::Engine::Reset();
    eng::Physics::Install("bullet");
    GameR::tmpgameState = GameState::GAMEPLAY;
    Profile().blood = 100.0f;
    Floor();
    eng::GameObject* p =
        Build(R"({"objects": [{"name": "P", "tag": "Player", "transform": {"position": [0, 0.67, 0]},
        "components": [{"type": "FPSPlayer"}, {"type": "Rigidbody", "fields": {"freezeRotation": true}},
                       {"type": "CapsuleCollider", "fields": {"height": 1.32, "radius": 0.33}},
                       {"type": "FPSRigidBodyWalker"}]}]})")
            .front();
    FPSRigidBodyWalker* walker = p->GetComponent<FPSRigidBodyWalker>();
    // The body starts 0.01 above the floor and needs time to settle before it can jump.
    Seconds(1.0f);
    PlayUI::bJump = true;
    Step();
    EXPECT_TRUE(walker->jumping);
    // Lets the jump end, so that the crouch starts from the ground.
    Seconds(1.0f);
    PlayUI::bCrouch = true;
    Step();
    EXPECT_TRUE(walker->crouched);
    EXPECT_FALSE(PlayUI::bJump || PlayUI::bCrouch || PlayUI::bZoom);

    PlayUI::bCrouch = true;  // a command in a frame without a physics step waits for the frame's update
    // The command toggles: the walker was crouched, so standing up again proves that the command
    // was seen. A frame of 1 ms is meant to be too short to bring on the next 20 ms physics step.
    Frames(1, 0.001);
    EXPECT_FALSE(walker->crouched);
}

}  // namespace

namespace {

using bodytest::BodyTest;

/// The zoom command of the HUD lasts one physics step; the aim it gives depends on the sights' mode.
class ZoomCommandTest : public BodyTest {
protected:
    FPSPlayer* fps = nullptr;
    WeaponBehavior* weapon = nullptr;

    // Builds a weapon root with one owned gun and then the player, joined by weaponObj. The link
    // and the sights are set before any frame runs, so the components find them when they start.
    void Make(int zoomMode, bool canZoom) {
        Floor();
        Build(R"({"objects": [{"name": "Root", "components": [{"type": "PlayerWeapons",
              "fields": {"weaponOrder": ["@Root/Gun"]}}],
              "children": [{"name": "Gun", "components": [{"type": "WeaponBehavior",
                            "fields": {"haveWeapon": true}}]}]}]})");
        fps = Rig()->GetComponent<FPSPlayer>();
        fps->weaponObj = eng::GameObject::Find("Root");
        Ironsights* sights = fps->gameObject()->AddComponent<Ironsights>();
        sights->zoomMode = zoomMode;
        Seconds(1.0f);
        weapon = eng::GameObject::Find("Root")
                     ->transform()
                     ->Find("Gun")
                     ->gameObject()
                     ->GetComponent<WeaponBehavior>();
        // Set after the second of start-up, on the gun the running game already uses.
        weapon->canZoom = canZoom;
    }
    // Waits for a physics step and not just a frame, because a step is what uses up the command.
    void Press() {
        PlayUI::bZoom = true;
        Step();
    }
};

// In toggle and both modes the first press turns the aim on and the second turns it off. In hold
// mode the aim follows one step late: false after the press, true after the next step, and false
// again right after the second press. A weapon that cannot zoom never aims.
TEST_F(ZoomCommandTest, APressTogglesTheAimInToggleAndBothModesAndAimsOneStepInHoldMode) {
    const struct {
        int mode;
        bool canZoom;
        bool afterPress, afterNextStep, afterSecondPress;
    } cases[] = {{zoomType::toggle, true, true, true, false},
                 {zoomType::both, true, true, true, false},
                 {zoomType::hold, true, true, false, true},
                 {zoomType::both, false, false, false, false}};
    for (const auto& c : cases) {
        // The test framework sets up once per test, so each case makes its own fresh world here
        // and takes it down at the end of the loop.
        SetUp();
        Make(c.mode, c.canZoom);
        Press();
        EXPECT_EQ(fps->zoomed, c.afterPress) << c.mode << c.canZoom;
        Step();
        EXPECT_EQ(fps->zoomed, c.afterNextStep) << c.mode << c.canZoom;
        // Gives the one-step aim of hold mode time to end before the second press.
        Seconds(0.5f);
        Press();
        EXPECT_EQ(fps->zoomed, c.afterSecondPress) << c.mode << c.canZoom;
        TearDown();
    }
    // Leaves a world standing for the framework's own TearDown, which still follows.
    SetUp();
}

}  // namespace

namespace {

using bodytest::BodyTest;

/// Something the player can use: counts the use messages it gets.
class UseCounter : public eng::Component {
    ENG_COMPONENT(UseCounter);
    int pickUps = 0;
    int activations = 0;
    void PickUpItem() { ++pickUps; }
    void ActivateObject() { ++activations; }
};

// Messages are found by these strings, so they must match the names the player's use key sends.
ENG_DESCRIBE(UseCounter) {
    d.Message("PickUpItem", &UseCounter::PickUpItem);
    d.Message("ActivateObject", &UseCounter::ActivateObject);
}

class DesktopKeysTest : public BodyTest {
protected:
    FPSPlayer* fps = nullptr;
    eng::GameObject* player = nullptr;

    void SetUp() override {
        BodyTest::SetUp();
        // Has to come before the lever test builds its scene, which names this type in JSON.
        eng::RegisterComponent<UseCounter>();
        Floor();
        // The keys are given as fields of the player. "@FPSCamera" refers to another object of the
        // same scene, which a restart then switches off.
        player = Rig(0.0f, R"({"pauseGame": "tab", "enterBulletTime": "q", "restartScene": "v", "use": "e",
                                "levelLoadFadeObj": "templates/LevelLoadFade.json", "children": ["@FPSCamera"]})");
        fps = player->GetComponent<FPSPlayer>();
        Seconds(1.0f);
    }
    // The second frame lets the release be seen, so that the next Tap counts as a new press.
    static void Tap(eng::KeyCode key) {
        eng::Input::state().KeyDown(key);
        Frames(1);
        eng::Input::state().KeyUp(key);
        Frames(1);
    }
};

TEST_F(DesktopKeysTest, PauseTogglesTheTimeScaleAndSlowMotionEasesBothWays) {
    Tap(eng::KeyCode::Tab);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.0f);
    Tap(eng::KeyCode::Tab);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);

    Tap(eng::KeyCode::Q);
    EXPECT_TRUE(fps->bulletTimeActive);
    Frames(5);  // 3 per real second
    // Seven frames have run since the key went down, two in Tap and five here: 1 - 3 * 0.02 * 7 =
    // 0.58.
    EXPECT_NEAR(eng::Time::timeScale(), 1.0f - 3.0f * 0.02f * 7.0f, 0.02f);
    // Thirty more frames could take off another 1.8, so the scale must stop at bulletTimeSpeed and
    // not run past it.
    Frames(30);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), fps->bulletTimeSpeed);
    Tap(eng::KeyCode::Q);
    Frames(30);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
}

// One use sends both messages to the object, so each counter reaches 1 although the key is held
// for ten frames.
TEST_F(DesktopKeysTest, TheUseKeyReachesAUsableObjectInFrontOnce) {
    eng::GameObject* box =
        Build(R"({"objects": [{"name": "Lever", "tag": "Usable", "transform": {"position": [0, 1.6, 1.2]},
        "components": [{"type": "BoxCollider", "fields": {"size": [0.5, 0.8, 0.5]}}, {"type": "UseCounter"}]}]})")
            .front();
    eng::Input::state().KeyDown(eng::KeyCode::E);
    Frames(10);  // held: one use only
    eng::Input::state().KeyUp(eng::KeyCode::E);
    Frames(1);
    const UseCounter* counter = box->GetComponent<UseCounter>();
    EXPECT_EQ(counter->pickUps, 1);
    EXPECT_EQ(counter->activations, 1);
    // Same object, same place: only the tag has changed, so the use must depend on it.
    box->tag = "Untagged";
    Tap(eng::KeyCode::E);
    EXPECT_EQ(counter->pickUps, 1);
}

TEST_F(DesktopKeysTest, RestartFadesOutSwitchesTheChildrenOffAndStopsTheWalker) {
    bodytest::Lines lines;
    eng::Input::state().KeyDown(eng::KeyCode::V);
    Step();
    EXPECT_TRUE(fps->restarting);
    EXPECT_FALSE(eng::GameObject::Find("FPSCamera")->GetComponent<SmoothMouseLook>()->enabled);
    Step();
    // With rotation no longer frozen, the body can tip over.
    EXPECT_FALSE(player->GetComponent<eng::Rigidbody>()->freezeRotation);
    EXPECT_NE(eng::GameObject::Find("LevelLoadFade"), nullptr);
}

}  // namespace
