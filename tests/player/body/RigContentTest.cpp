// The player rig and touch control templates as the game ships them: they load cleanly, carry the
// names, tags and clips the game looks up, match their generator, and drive the player on Bullet.

#include <cstdlib>
#include <string>

#include "BodyTestSupport.h"
#include "engine/anim/Animation.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "player/CameraKick.h"
#include "player/CameraSliderClick.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/FireBtnClick.h"
#include "player/Joystick.h"
#include "player/PlayerWeapons.h"
#include "player/SmoothMouseLook.h"

namespace {

using bodytest::BodyTest;

class RigContentTest : public BodyTest {
protected:
    // Runs no frames, so the caller must do so before reading anything set up at start. The names
    // are given here because the paths passed to At begin with them.
    void LoadRig() {
        Floor();
        Build(R"({"objects": [
          {"name": "Games", "tag": "Games", "components": [{"type": "MoveR"}, {"type": "ArmR"}]},
          {"template": "templates/TouchControls.json", "name": "TouchControls"},
          {"name": "Boot", "components": [{"type": "GamePlayR"}]},
          {"template": "templates/PlayerRig.json", "name": "PlayerRig"}]})");
    }
    /// The object at "Root/child/path", inactive ones included.
    static eng::Transform* At(const std::string& path) {
        // Splits at the first slash: "PlayerRig/WeaponCamera/WeaponRoot" becomes the root
        // "PlayerRig" and the child path "WeaponCamera/WeaponRoot". The path must contain a slash.
        // A miss fails the test but still returns null, so check the result before using it.
        const size_t slash = path.find('/');
        eng::GameObject* root = eng::GameObject::Find(path.substr(0, slash));
        eng::Transform* t = root ? root->transform()->Find(path.substr(slash + 1)) : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return t;
    }
};

TEST_F(RigContentTest, TheGeneratedContentIsInSync) {
    // The macro is a string literal, so the command is joined at compile time. It needs python3 on
    // the machine; any exit status other than 0 fails the test.
    const std::string command =
        "python3 " GAME_DATA_DIR "/../tools/gen_player_rig.py --check --out " GAME_DATA_DIR;
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

TEST_F(RigContentTest, TheRigCarriesTheNamesTagsAndClipsTheGameLooksUp) {
    // Created before the rig loads, so that errors from loading and from the first two frames are
    // both counted.
    bodytest::Lines lines;
    LoadRig();
    Frames(2);
    EXPECT_EQ(lines.Errors(), 0) << lines.All();
    eng::GameObject* player = eng::GameObject::FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->name, "PlayerObj");
    EXPECT_NE(player->GetComponent<FPSRigidBodyWalker>(), nullptr);
    EXPECT_TRUE(player->GetComponent<FPSPlayer>()->useAxisInput);

    eng::GameObject* view = eng::GameObject::FindWithTag("FPSCamera");
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->GetComponent<SmoothMouseLook>(), nullptr);
    eng::Camera* camera = eng::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject()->name, "MainCamera");
    EXPECT_EQ(camera->transform()->parent(), view->transform());
    EXPECT_NE(camera->GetComponent<CameraKick>(), nullptr);
    const eng::Animation* clips = camera->GetComponent<eng::Animation>();
    ASSERT_NE(clips, nullptr);
    // The clips are fetched by name, so a renamed clip would load without trouble and only be
    // missed when it is played.
    for (const char* name :
         {"CameraLand", "CameraSwitch", "CameraReloadPistol", "CameraReloadMP5", "CameraReloadAK47",
          "CameraReloadSingle", "CameraMeleeSwingLeft", "CameraMeleeSwingRight"})
        EXPECT_NE(clips->GetClip(name), nullptr) << name;

    eng::Transform* root = At("PlayerRig/WeaponCamera/WeaponRoot");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->gameObject()->GetComponent<PlayerWeapons>(), nullptr);
    // Compares the object itself and not its name, which proves that the template's reference was
    // resolved to this rig's weapon root.
    EXPECT_EQ(player->GetComponent<FPSPlayer>()->weaponObj.Get(), root->gameObject());

    eng::Transform* knob = At("TouchControls/MoveStick/StickKnob");
    ASSERT_NE(knob, nullptr);
    EXPECT_EQ(knob->gameObject()->GetComponent<Joystick>()->bg.Get(), At("TouchControls/MoveStick/StickBg"));
    EXPECT_NE(At("TouchControls/FireBtn")->gameObject()->GetComponent<FireBtnClick>(), nullptr);
    EXPECT_NE(At("TouchControls/ZoomSlider"), nullptr);
    for (const char* bar : {"ArmTop", "ArmBottom", "ArmLeft", "ArmRight"})
        At(std::string("TouchControls/Canvas/Crosshair/") + bar);
}

TEST_F(RigContentTest, ThePlayerWalksByTheStickAndTurnsByADrag) {
    LoadRig();
    // Lets the player settle on the floor, so the start position is not taken during the drop.
    Seconds(1.0f);
    eng::GameObject* player = eng::GameObject::FindWithTag("Player");
    const glm::vec3 start = player->transform()->position();
    // The frame after the touch lets the stick take hold before the finger moves 100 pixels up.
    TouchDown(1, {140, 150});
    Frames(1);
    TouchMove(1, {140, 250});  // full forward
    Seconds(1.0f);
    EXPECT_GT(player->transform()->position().z - start.z, 2.5f);

    // A second finger on the right side drags from x 600 to 700 in steps of 10, while the first
    // still holds the stick forward.
    TouchDown(2, {600, 240});
    Frames(1);
    for (int i = 0; i < 10; ++i) {
        TouchMove(2, {600.0f + 10.0f * static_cast<float>(i + 1), 240});
        Frames(1);
    }
    // The view is smoothed and the body follows it, so both need time to catch up.
    Seconds(0.5f);
    // The body faces where the view turned.
    const glm::vec3 forward = player->transform()->forward();
    // The player starts out facing along z with x near 0, so a positive x means a turn to the
    // right.
    EXPECT_GT(forward.x, 0.05f);
    TouchUp(1);
    TouchUp(2);
    // Lets the controls see both fingers lifted before the scene is torn down.
    Frames(2);
}

}  // namespace
