// View turning by touches, the camera kick's placement and landing dip, the head bob's breathing,
// and the world recentring.

#include <algorithm>
#include <cmath>

#include "BodyTestSupport.h"
#include "core/GameR.h"
#include "engine/scene/Scene.h"
#include "player/CameraKick.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/Ironsights.h"
#include "player/Joystick.h"
#include "player/MoveR.h"
#include "player/SmoothMouseLook.h"
#include "player/WorldRecenter.h"

namespace {

using bodytest::BodyTest;

// Checks how touches turn the view and how the camera's height responds to landing, breathing and
// a recentred world. Tests that need touches call Make, which builds the floor, the controls and
// the rig, then runs two frames. Others build only the rig they need. The camera results are read
// from CameraKick and compared with the walker's own height, so the tests let the walker settle or
// hold its state still before they measure.
class ViewTest : public BodyTest {
protected:
    SmoothMouseLook* look = nullptr;
    eng::GameObject* player = nullptr;

    void Make() {
        Floor();
        TouchControls();
        player = Rig();
        look = eng::GameObject::FindWithTag("FPSCamera")->GetComponent<SmoothMouseLook>();
        Frames(2);
    }
    /// Degrees of turn a drag of `pixels` gives at the start settings (time scale 1, field of view 60).
    static Joystick* GamePlayRMoveStick() {
        // Looks the stick up at each call, so it works only once Make has run.
        return eng::GameObject::Find("Games")->GetComponent<MoveR>()->leftJoystick.Get();
    }
    // The turn is linear in pixels, so the turns of several fingers can be added up. It is built
    // from the tuning constants, so a change to one of them moves the expected value too.
    static float TurnFor(float pixels) {
        return pixels * SmoothMouseLook::kDragScale * GameR::sensitivityValue * 60.0f *
               SmoothMouseLook::kFieldOfViewScale;
    }
};

TEST_F(ViewTest, ClampAngleWrapsOneTurnAndClamps) {
    // Whole turns go first, then the limits apply. 720.5 must lose two turns to give 0.5; after a
    // single one, 360.5 would be clamped to 360.
    const struct {
        float angle, min, max, expected;
    } cases[] = {{370, -360, 360, 10}, {-370, -360, 360, -10}, {720.5f, -360, 360, 0.5f},
                 {100, -85, 85, 85},   {-100, -85, 85, -85},   {45, -85, 85, 45}};
    for (const auto& c : cases)
        EXPECT_NEAR(SmoothMouseLook::ClampAngle(c.angle, c.min, c.max), c.expected, 1e-4f) << c.angle;
}

TEST_F(ViewTest, OnlyFingersThatBeganRightOfTheMoveZoneTurnTheView) {
    Make();
    TouchDown(1, {100, 200});  // in the move zone: it takes the stick
    Frames(1);
    TouchMove(1, {150, 200});
    Frames(1);
    TouchMove(1, {420, 200});  // dragged across to the right: still the stick's finger
    Frames(1);
    EXPECT_FLOAT_EQ(look->rotationX, 0.0f);
    EXPECT_EQ(GamePlayRMoveStick()->touchID, 1);

    TouchDown(2, {200, 400});  // above the move zone but left of its edge: not the right part
    Frames(1);
    EXPECT_FLOAT_EQ(look->rotationX, 0.0f);

    TouchDown(3, {600, 200});
    TouchDown(4, {700, 300});
    Frames(1);
    TouchMove(3, {620, 200});
    TouchMove(4, {720, 300});
    // This finger moves 130 px against 20 px for each of the others, so counting it would show
    // clearly in the sum.
    TouchMove(2, {330, 400});
    Frames(1);
    // Both right-hand fingers turn the view in the same frame; the left one does not.
    EXPECT_NEAR(look->rotationX, 2.0f * TurnFor(20.0f), 1e-3f);
}

TEST_F(ViewTest, PitchStopsAtTheLimitsAndThePublishedPitchToo) {
    Make();
    TouchDown(3, {600, 100});
    Frames(1);
    // Twenty upward drags of 50 px, one a frame, push the pitch into its limit; the small drags
    // further down keep it there.
    for (int i = 0; i < 20; ++i) {
        TouchMove(3, {600, 100.0f + 50.0f * static_cast<float>(i + 1)});
        Frames(1);
    }
    EXPECT_FLOAT_EQ(look->rotationY, 85.0f);
    look->recoilY = 12.0f;  // the weapon's climb never lifts the published pitch past the limit
    TouchMove(3, {600, 1105});
    Frames(1);
    EXPECT_FLOAT_EQ(look->inputY, 85.0f);
    look->recoilY = -20.0f;
    TouchMove(3, {600, 1110});
    Frames(1);
    // The recoil is added to the pitch of 85 before the limit applies: 85 + 12 is cut to 85, while
    // 85 - 20 gives 65.
    EXPECT_FLOAT_EQ(look->inputY, 65.0f);
}

TEST_F(ViewTest, TheCameraFollowsTheBodyAtTheBobHeight) {
    Make();
    Seconds(1.0f);
    const glm::vec3 body = player->transform()->position();
    const glm::vec3 camera = eng::GameObject::Find("FPSCamera")->transform()->position();
    const CameraKick* kick = eng::GameObject::FindWithTag("MainCamera")->GetComponent<CameraKick>();
    EXPECT_NEAR(camera.y - body.y, kick->dampOriginY, 1e-3f);
    // The margin of 0.02 leaves room for the breathing of a standing player, which reaches 0.015.
    EXPECT_NEAR(kick->dampOriginY, player->GetComponent<FPSRigidBodyWalker>()->midPos, 0.02f);
}

TEST_F(ViewTest, AFallOfAtLeast125DipsTheGunForALandTime) {
    Floor();
    eng::GameObject* p = Rig(3.0f);
    Ironsights* sights = p->AddComponent<Ironsights>();
    const CameraKick* kick = eng::GameObject::FindWithTag("MainCamera")->GetComponent<CameraKick>();
    const FPSRigidBodyWalker* walker = p->GetComponent<FPSRigidBodyWalker>();
    while (!walker->falling) Frames(1);
    // Short frames pin the landing time down to 0.01 s, and the assert ends the loop if the walker
    // never lands.
    while (walker->falling) {
        Frames(1, 1.0 / 100.0);
        ASSERT_LT(eng::Time::time(), 5.0f);
    }
    const float landed = eng::Time::time();
    float lowest = 0.0f, lowestAt = landed;
    while (eng::Time::time() < landed + 0.5f) {
        Frames(1, 1.0 / 100.0);
        if (kick->landValue < lowest) {
            lowest = kick->landValue;
            lowestAt = eng::Time::time();
        }
    }
    EXPECT_LT(lowest, -2.0f);
    // The dip is deepest about 0.175 s after the landing, give or take four frames, and must be
    // completely over by 0.5 s.
    EXPECT_NEAR(lowestAt - landed, 0.175f, 0.04f);
    EXPECT_FLOAT_EQ(kick->landValue, 0.0f);
    EXPECT_FLOAT_EQ(sights->jumpAmt, 0.0f);
}

TEST_F(ViewTest, StandingStillTheCameraBreathes) {
    for (bool swimming : {false, true}) {
        // Each pass needs a new world. The sampling loop runs to a clock time of 8 s, so the
        // second pass also depends on the clock starting again here.
        SetUp();
        Make();
        FPSRigidBodyWalker* walker = player->GetComponent<FPSRigidBodyWalker>();
        Seconds(1.0f);
        walker->enabled = false;  // hold the walker's state still
        walker->swimming = swimming;
        const CameraKick* kick = eng::GameObject::FindWithTag("MainCamera")->GetComponent<CameraKick>();
        float low = 10.0f, high = -10.0f;
        while (eng::Time::time() < 8.0f) {
            Frames(1, 1.0 / 60.0);
            // Taking off the walker's height leaves only the breathing, which swings equally far
            // above and below it.
            low = std::min(low, kick->dampOriginY - walker->midPos);
            high = std::max(high, kick->dampOriginY - walker->midPos);
        }
        const float amount = swimming ? 0.05f : 0.015f;
        EXPECT_NEAR(high, amount, amount * 0.1f) << swimming;
        EXPECT_NEAR(low, -amount, amount * 0.1f) << swimming;
        TearDown();
    }
    // The last pass tore the fixture down, so it is set up once more for the framework's own
    // TearDown.
    SetUp();
}

TEST_F(ViewTest, AStrayPlayerIsMovedBackWithTheSceneButNotTheScreenImages) {
    Floor();
    player = Rig();
    player->AddComponent<WorldRecenter>();
    eng::GameObject* crate = eng::GameObject::Create("Crate");
    crate->transform()->SetPosition({705, 0, 3});
    eng::GameObject* flash = eng::GameObject::Create("Flash");
    flash->SetLayer(14);
    flash->transform()->SetPosition({0.5f, 0.5f, 1000});
    Frames(1);
    player->transform()->SetPosition({701, 0.8f, 0});
    Frames(1);
    EXPECT_NEAR(glm::length(player->transform()->position()), 0.0f, 0.05f);
    // The crate shifts by the player's own offset: 705 - 701 = 4.
    EXPECT_NEAR(crate->transform()->position().x, 4.0f, 0.05f);
    EXPECT_NEAR(flash->transform()->position().z, 1000.0f, 1e-3f);
}

}  // namespace
