// The rigid-body walker on a real Bullet world: ground, falls, jumps, crouch, the obstacle test,
// speed factors, drowning and platforms.

#include <cmath>

#include "BodyTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/physics/components/CapsuleCollider.h"
#include "engine/physics/components/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/PlayerRManager.h"
#include "screens/PlayUI.h"

namespace {

using bodytest::BodyTest;

constexpr int kFinger = 7;

float Blood() { return PlayerRManager::GetPlayer()->blood; }

class WalkerTest : public BodyTest {
protected:
    eng::GameObject* player = nullptr;
    FPSRigidBodyWalker* walker = nullptr;

    void Make(float feet = 0.0f, const std::string& walkerFields = "{}") {
        TouchControls();
        player = Rig(feet, R"({"useAxisInput": true})", walkerFields);
        walker = player->GetComponent<FPSRigidBodyWalker>();
    }
    /// Holds the move stick `offset` (stick units, 1 = 100 px) from where the finger went down.
    void Stick(glm::vec2 offset) {
        if (!held) {
            TouchDown(kFinger, {150, 150});
            Frames(1);
            held = true;
        }
        TouchMove(kFinger, glm::vec2(150, 150) + offset * 100.0f);
        Frames(1);
    }
    void Release() {
        TouchUp(kFinger);
        Frames(1);
        held = false;
    }
    glm::vec3 Position() const { return player->transform()->position(); }
    bool held = false;
};

TEST_F(WalkerTest, StandsOnTheFloorWithTheStartHeights) {
    Floor();
    Make();
    Seconds(1.0f);
    EXPECT_TRUE(walker->grounded);
    EXPECT_FALSE(walker->falling);
    EXPECT_NEAR(walker->standingCamHeight, 0.6384f, 1e-4f);
    EXPECT_NEAR(walker->crouchingCamHeight, 0.3192f, 1e-4f);
    EXPECT_NEAR(walker->crouchingCapsuleHeight, 0.95f, 1e-4f);
    EXPECT_NEAR(walker->jumpSpeed, 3.0f, 1e-5f);
    EXPECT_NEAR(player->GetComponent<eng::CapsuleCollider>()->height, 1.52f, 1e-4f);
    EXPECT_NEAR(Position().y, 0.76f, 0.05f);  // capsule centre: half its height above the floor
    EXPECT_FLOAT_EQ(Blood(), 100.0f);
}

TEST_F(WalkerTest, FallingDamageIsTwiceTheFallBeyondTheThreshold) {
    // The fall is measured from the body's height at the first airborne step to where it rests on the
    // ground it lands on, so it includes the centimetre the body starts above the floor.
    const struct {
        float drop;
        float minDamage, maxDamage;
    } cases[] = {{5.45f, 0.0f, 0.0f}, {6.0f, 12.0f, 12.1f}, {9.0f, 18.0f, 18.1f}};
    for (const auto& c : cases) {
        SetUp();
        Floor();
        Make(c.drop);
        Seconds(3.0f);
        EXPECT_TRUE(walker->grounded) << c.drop;
        const float damage = 100.0f - Blood();
        EXPECT_GE(damage, c.minDamage) << c.drop;
        EXPECT_LE(damage, c.maxDamage) << c.drop;
        TearDown();
    }
    SetUp();
    Make();
    walker->CalculateFallingDamage(6.0f);
    EXPECT_FLOAT_EQ(Blood(), 88.0f);
}

TEST_F(WalkerTest, WalksWithTheStickAndDiagonalsAreScaled) {
    Floor();
    Make();
    Seconds(0.6f);
    Stick({0.0f, 1.0f});
    Seconds(1.0f);
    EXPECT_NEAR(walker->inputY, 1.0f, 1e-4f);
    EXPECT_NEAR(walker->speed, walker->walkSpeed, 0.11f);
    EXPECT_NEAR(player->GetComponent<eng::Rigidbody>()->velocity().z, 4.0f, 0.3f);
    EXPECT_FLOAT_EQ(walker->limitStrafeSpeed, 1.0f);

    Stick({0.6f, 0.6f});
    Frames(2);
    EXPECT_FLOAT_EQ(walker->limitStrafeSpeed, 0.7071f);

    Stick({1.0f, 0.0f});  // pure strafing ramps down to 0.8 at 1 per second
    Seconds(0.1f);
    EXPECT_LT(walker->speedAmtX, 0.95f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(walker->speedAmtX, 0.8f);
    Release();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(walker->inputX, 0.0f);
}

TEST_F(WalkerTest, AWallInFrontStopsOnlyForwardInput) {
    Floor();
    Build(R"({"objects": [{"name": "Wall", "transform": {"position": [0, 1, 2.0]},
              "components": [{"type": "BoxCollider", "fields": {"size": [6, 2, 0.2]}}]}]})");
    Make();
    Seconds(0.6f);
    Stick({0.0f, 1.0f});
    Seconds(2.0f);
    EXPECT_LT(Position().z, 1.9f - 0.33f + 0.01f);
    EXPECT_FLOAT_EQ(walker->inputY, 0.0f);  // pushing into it does nothing
    const float atWall = Position().z;

    Stick({0.0f, -1.0f});  // backing away is still free
    Seconds(1.0f);
    EXPECT_LT(walker->inputY, -0.9f);
    EXPECT_LT(Position().z, atWall - 1.0f);

    Stick({1.0f, 0.0f});  // and so is strafing along it
    Seconds(0.5f);
    EXPECT_GT(Position().x, 0.5f);
}

TEST_F(WalkerTest, JumpNeedsTheHopDelayAfterALanding) {
    Floor();
    Make();
    Seconds(1.0f);
    const float rest = Position().y;
    PlayUI::bJump = true;  // a command set before the step (a scripted press) is still seen
    Step();
    EXPECT_TRUE(walker->jumping);
    EXPECT_FALSE(PlayUI::bJump);  // the player cleared it after the walker read it
    float peak = rest;
    while (walker->jumping) {
        Frames(1);
        peak = std::max(peak, Position().y);
        ASSERT_LT(eng::Time::time(), 5.0f);
    }
    // sqrt(2 x 3 x 15) = 9.49 m/s against the world's gravity and the walker's own 15.
    EXPECT_NEAR(peak - rest, 9.4868f * 9.4868f / (2.0f * (9.81f + 15.0f)), 0.2f);
    EXPECT_TRUE(walker->grounded);

    PlayUI::bJump = true;  // within 0.35 s of the landing
    Step();
    EXPECT_FALSE(walker->jumping);
    Seconds(0.4f);
    PlayUI::bJump = true;
    Step();
    EXPECT_TRUE(walker->jumping);
}

TEST_F(WalkerTest, CrouchWaitsForHeadroomAndTheCameraRisesAtItsRate) {
    Floor();
    Make();
    Seconds(1.0f);
    PlayUI::bCrouch = true;
    Step();
    EXPECT_TRUE(walker->crouched);
    Seconds(0.5f);
    EXPECT_NEAR(walker->midPos, walker->crouchingCamHeight, 1e-4f);
    EXPECT_NEAR(player->GetComponent<eng::CapsuleCollider>()->height, 0.95f, 1e-4f);

    eng::GameObject* ceiling =
        Build(R"({"objects": [{"name": "Ceiling", "transform": {"position": [0, 1.7, 0]},
        "components": [{"type": "BoxCollider", "fields": {"size": [4, 0.4, 4]}}]}]})")
            .front();
    Frames(2);
    PlayUI::bCrouch = true;  // no room to stand
    Step();
    EXPECT_TRUE(walker->crouched);

    eng::Destroy(ceiling);
    Frames(2);
    PlayUI::bCrouch = true;
    Step();
    EXPECT_FALSE(walker->crouched);
    const float from = walker->midPos;
    Seconds(0.1f);
    EXPECT_NEAR(walker->midPos - from, 1.57f * 0.1f, 0.035f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(walker->midPos, walker->standingCamHeight);
}

TEST_F(WalkerTest, DrowningHurtsEveryInterval15SecondsAfterDivingAndSurfacingGasps) {
    Floor();
    Make();
    FPSPlayer* fps = player->GetComponent<FPSPlayer>();
    fps->gasp = eng::AudioClip::Create("gasp", 0.5);
    Seconds(1.0f);
    walker->holdingBreath = true;
    walker->diveStartTime = eng::Time::time();
    Seconds(14.9f);
    EXPECT_FLOAT_EQ(Blood(), 100.0f);
    EXPECT_TRUE(walker->drowning);  // past two thirds of the breath
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Blood(), 93.0f);
    Seconds(1.6f);
    EXPECT_FLOAT_EQ(Blood(), 93.0f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Blood(), 86.0f);

    walker->holdingBreath = false;
    Frames(1);
    EXPECT_EQ(OneShotsOf(fps->gasp), 1);
    EXPECT_FALSE(walker->drowning);
    Frames(3);
    EXPECT_EQ(OneShotsOf(fps->gasp), 1);
}

TEST_F(WalkerTest, RidesAPlatformOnLayer15AndSlidesOffSteepSlopes) {
    Build(R"({"objects": [{"name": "Platform", "layer": 15, "transform": {"position": [0, -0.5, 0]},
              "components": [{"type": "Rigidbody", "fields": {"isKinematic": true}},
                             {"type": "BoxCollider", "fields": {"size": [6, 1, 6]}}]}]})");
    Make();
    Seconds(1.0f);
    EXPECT_TRUE(walker->parentState);
    ASSERT_NE(player->transform()->parent(), nullptr);
    EXPECT_EQ(player->transform()->parent()->gameObject()->name, "Platform");
}

TEST_F(WalkerTest, ASlopeSteeperThanTheLimitIsTooSteep) {
    Build(R"({"objects": [{"name": "Ramp", "transform": {"position": [0, 0, 0], "rotation": [50, 0, 0]},
              "components": [{"type": "BoxCollider", "fields": {"size": [10, 1, 10]}}]}]})");
    Make(1.0f);
    Seconds(0.2f);
    EXPECT_TRUE(walker->rayTooSteep);
}

TEST_F(WalkerTest, TheSprintKeyRunsUntilTheStaminaIsSpent) {
    Floor(0.0f, 200.0f);
    TouchControls();
    player = Rig(0.0f, R"({"useAxisInput": true, "sprint": "left shift"})");
    walker = player->GetComponent<FPSRigidBodyWalker>();
    FPSPlayer* fps = player->GetComponent<FPSPlayer>();
    fps->catchBreath = eng::AudioClip::Create("catchBreath", 0.5);
    Seconds(0.6f);
    Stick({0.0f, 1.0f});
    eng::Input::state().KeyDown(eng::KeyCode::LeftShift);
    Seconds(1.5f);
    EXPECT_TRUE(walker->sprintActive);
    EXPECT_TRUE(walker->canRun);
    EXPECT_NEAR(walker->speed, walker->sprintSpeed, 0.11f);
    EXPECT_LT(walker->staminaForSprintAmt, 4.0f);
    Seconds(4.0f);  // five seconds of stamina
    EXPECT_FALSE(walker->canRun);
    EXPECT_FALSE(walker->sprintActive);
    EXPECT_EQ(OneShotsOf(fps->catchBreath), 1);
    EXPECT_NEAR(walker->speed, walker->walkSpeed, 0.11f);
    eng::Input::state().KeyUp(eng::KeyCode::LeftShift);
    Frames(1);
}

TEST_F(WalkerTest, ClimbingRisesWithTheStickAndTheViewPitch) {
    Floor();
    Make();
    Seconds(1.0f);
    walker->climbing = true;
    Stick({0.0f, 1.0f});
    Seconds(0.5f);
    // Level view: clamp(4 x 0 / 48 + 1) = 1 m/s, which the climb sets as the vertical velocity and the
    // steering adds once more as its vertical change; gravity is off.
    EXPECT_NEAR(walker->verticalSpeedAmt, 1.0f, 1e-4f);
    EXPECT_NEAR(player->GetComponent<eng::Rigidbody>()->velocity().y, 2.0f, 0.05f);
    EXPECT_FALSE(player->GetComponent<eng::Rigidbody>()->useGravity);
    Release();
    Seconds(0.2f);
    EXPECT_NEAR(player->GetComponent<eng::Rigidbody>()->velocity().y, 0.0f, 0.05f);
}

TEST_F(WalkerTest, DeathStopsSteeringAndTurningAndDropsTheView) {
    Floor();
    Make();
    Seconds(1.0f);
    PlayerRManager::GetPlayer()->blood = 0.0f;
    Stick({0.0f, 1.0f});
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(walker->inputY, 0.0f);  // no input is read once dead
    EXPECT_FALSE(player->GetComponent<eng::Rigidbody>()->freezeRotation);
    EXPECT_FALSE(eng::GameObject::FindWithTag("FPSCamera")->GetComponent<eng::Component>()->enabled);
    EXPECT_NEAR(walker->midPos, walker->crouchingCamHeight, 1e-4f);
}

}  // namespace
