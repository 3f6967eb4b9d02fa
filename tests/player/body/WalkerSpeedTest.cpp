// The walker's steady speeds, measured on the shipped player rig over a floor of ordinary friction:
// the capsule must not lose speed to the floor it is pressed on.

#include <glm/geometric.hpp>
#include <memory>

#include "BodyTestSupport.h"
#include "core/GameR.h"
#include "core/WeaponManagerR.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/scene/Scene.h"
#include "player/FPSRigidBodyWalker.h"
#include "screens/PlayUI.h"

namespace {

using bodytest::BodyTest;

constexpr int kFinger = 3;
constexpr glm::vec2 kStickCentre{150.0f, 150.0f};

class WalkerSpeedTest : public BodyTest {
protected:
    /// Horizontal speed averaged over `seconds` of steady movement.
    static float MeasuredSpeed(const eng::Transform& body, float seconds) {
        const glm::vec3 from = body.position();
        const float start = eng::Time::time();
        Frames(static_cast<int>(seconds / 0.02f + 0.5f));
        const glm::vec3 delta = body.position() - from;
        return glm::length(glm::vec2(delta.x, delta.z)) / (eng::Time::time() - start);
    }
};

TEST_F(WalkerSpeedTest, SteadySpeedsHoldTheWalkerFiguresWithinOnePercent) {
    const struct {
        const char* name;
        glm::vec2 stick;  // stick units: x right, y forward
        bool sprint;
        bool crouch;
        float expected;  // m/s with the default tuning
    } cases[] = {
        {"walk", {0.0f, 1.0f}, false, false, 4.0f},
        {"backwards", {0.0f, -1.0f}, false, false, 4.0f * 0.6f},
        {"strafe", {1.0f, 0.0f}, false, false, 4.0f * 0.8f},
        {"crouched", {0.0f, 1.0f}, false, true, 4.0f * 0.55f},
        {"sprint", {0.0f, 1.0f}, true, false, 9.0f},
    };
    TearDown();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        GameR::weaponManager = std::make_unique<WeaponManagerR>();
        Floor(0.0f, 200.0f);
        TouchControls();
        const std::vector<eng::GameObject*> rig = Build(R"({"objects": [
          {"template": "templates/PlayerRig.json", "name": "PlayerRig"}]})");
        ASSERT_FALSE(rig.empty());
        eng::GameObject* player = eng::GameObject::FindWithTag("Player");
        ASSERT_NE(player, nullptr);
        Seconds(0.6f);  // standing at full height
        if (c.crouch) {
            PlayUI::bCrouch = true;
            Step();
            PlayUI::bCrouch = false;
        }
        TouchDown(kFinger, kStickCentre);
        Frames(1);
        TouchMove(kFinger, kStickCentre + c.stick * 100.0f);
        if (c.sprint) eng::Input::state().KeyDown(eng::KeyCode::LeftShift);
        Seconds(1.5f);  // speed and its factors have settled
        const float speed = MeasuredSpeed(*player->transform(), 1.0f);
        EXPECT_NEAR(speed, c.expected, c.expected * 0.01f);
        const FPSRigidBodyWalker* walker = player->GetComponent<FPSRigidBodyWalker>();
        EXPECT_EQ(walker->crouched, c.crouch);
        EXPECT_EQ(walker->canRun, c.sprint);
        if (c.sprint) eng::Input::state().KeyUp(eng::KeyCode::LeftShift);
        TouchUp(kFinger);
        Frames(1);
        TearDown();
    }
    SetUp();
}

}  // namespace
