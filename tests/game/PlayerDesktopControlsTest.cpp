// The desktop controls of a mission through the whole game, driven by input scripts as the runner
// plays them: the movement keys walk, the mouse turns the view while its right button is held, and
// the command keys reach the player as the HUD's buttons do.

#include <algorithm>
#include <memory>

#include "GameTestSupport.h"
#include "core/AsyncSceneLoad.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/scene/Scene.h"
#include "game/GameSetup.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/FireBtnClick.h"
#include "player/PlayerRManager.h"
#include "player/PlayerWeapons.h"
#include "player/SmoothMouseLook.h"
#include "player/WeaponBehavior.h"
#include "screens/PlayUI.h"

using gametest::GameTest;

namespace {

class DesktopControlsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(InstallPlatform("null"));
        BootMenu();
        ASSERT_TRUE(AsyncSceneLoad::Begin("testmap"));
        for (int i = 0; i < 120 && eng::SceneManager::ActiveSceneName() != "testmap"; ++i) Frames(1);
        ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "testmap");
        Frames(150);  // settled on the floor, the weapon in hand ready
        body = eng::GameObject::FindWithTag("Player");
        ASSERT_NE(body, nullptr);
        ASSERT_NE(SmoothMouseLook::smoothMouseLook.Get(), nullptr);
    }

    /// Plays `script` as the input backend for `frames` frames.
    static void Play(const char* script, int frames) {
        std::string error;
        auto parsed = eng::InputScript::Parse(script, "desktop.txt", error);
        ASSERT_TRUE(parsed) << error;
        eng::Input::SetBackend(std::make_unique<eng::ScriptedInputBackend>(std::move(*parsed)));
        Frames(frames);
    }

    glm::vec3 Position() const { return body->transform()->position(); }
    static float Yaw() { return SmoothMouseLook::smoothMouseLook->rotationX; }
    static float Pitch() { return SmoothMouseLook::smoothMouseLook->rotationY; }
    PlayerWeapons* Weapons() const {
        for (eng::GameObject* root : eng::SceneManager::RootObjects())
            if (PlayerWeapons* w = root->GetComponentInChildren<PlayerWeapons>()) return w;
        return nullptr;
    }

    eng::GameObject* body = nullptr;
};

}  // namespace

TEST_F(DesktopControlsTest, TheMovementKeysWalkAndTheMouseLooksOnlyWithTheRightButtonHeld) {
    const glm::vec3 start = Position();
    Play("press w 1.5\nwaitframes 5", 100);
    const glm::vec3 forward = Position();
    EXPECT_GT(forward.z - start.z, 2.0f) << "w walks forward";
    EXPECT_NEAR(forward.y, start.y, 0.2f);
    Play("press d 1\nwaitframes 5", 70);
    EXPECT_GT(Position().x - forward.x, 1.0f) << "d strafes right";
    Play("press s 1\nwaitframes 5", 70);
    EXPECT_LT(Position().z - forward.z, -0.5f) << "s walks back";

    // A mouse move alone turns nothing: the cursor is for the HUD.
    const float yaw = Yaw(), pitch = Pitch();
    Play("mouse move 200 0\nwaitframes 2\nmouse move 0 100", 10);
    EXPECT_FLOAT_EQ(Yaw(), yaw);
    EXPECT_FLOAT_EQ(Pitch(), pitch);
    // Held right button: right turns the yaw up, up raises the pitch; walking while looking.
    Play(
        "mouse button 1 down\nkey w down\nmouse move 200 0\nwaitframes 2\nmouse move 0 100\nwaitframes 30\n"
        "key w up\nmouse button 1 up",
        40);
    EXPECT_GT(Yaw() - yaw, 5.0f);
    EXPECT_GT(Pitch() - pitch, 2.0f);
}

TEST_F(DesktopControlsTest, TheCommandKeysFireReloadJumpCrouchZoomAndSwitch) {
    const PlayerR* profile = PlayerRManager::player.get();
    ASSERT_NE(profile, nullptr);
    // Fire: the left button while looking holds the fire button until it is let go.
    const int shots = profile->shootCount;
    Play("mouse button 1 down\nmouse button 0 down\nwaitframes 60\nmouse button 0 up\nmouse button 1 up", 62);
    EXPECT_GT(profile->shootCount, shots);
    Frames(2);
    EXPECT_FALSE(FireBtnClick::bPressedFireBtn);

    PlayerWeapons* weapons = Weapons();
    ASSERT_NE(weapons, nullptr);
    WeaponBehavior* weapon = weapons->CurrentWeapon();
    ASSERT_NE(weapon, nullptr);
    const int magazine = weapon->bulletsLeft(), spare = weapon->ammo();
    ASSERT_LT(magazine, weapon->bulletsPerClip);
    Play("press r 0.1", 60 * 5);
    EXPECT_EQ(weapon->bulletsLeft(), weapon->bulletsPerClip) << "r reloads";
    EXPECT_EQ(weapon->ammo(), spare - 1);

    const float groundY = Position().y;
    float highest = groundY;
    Play("press space 0.1", 1);
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        highest = std::max(highest, Position().y);
    }
    EXPECT_GT(highest - groundY, 0.3f) << "space jumps";
    Frames(60);

    FPSRigidBodyWalker* walker = body->GetComponent<FPSRigidBodyWalker>();
    Play("press left ctrl 0.1", 30);
    EXPECT_TRUE(walker->crouched) << "left ctrl crouches";
    Play("press left ctrl 0.1", 30);
    EXPECT_FALSE(walker->crouched) << "and stands up again";

    const FPSPlayer* player = body->GetComponent<FPSPlayer>();
    if (weapon->canZoom) {
        Play("press z 0.1", 10);
        EXPECT_TRUE(player->zoomed) << "z raises the sights";
        Play("press z 0.1", 10);
        EXPECT_FALSE(player->zoomed);
    }

    const int inHand = weapons->currentWeapon;
    Play("press h 0.1", 120);
    EXPECT_EQ(weapons->currentWeapon, 0) << "h holsters";
    Play("mouse wheel 1", 120);
    EXPECT_EQ(weapons->currentWeapon, inHand) << "the wheel takes the next weapon carried";
}
