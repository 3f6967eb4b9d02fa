// Forces in every mode, blasts and their falloff, frozen rotation, gravity, drag, kinematic bodies,
// spring joints and sleep.

#include "PhysicsTestScene.h"

namespace eng::physics::test {
namespace {

class BodyMotionTest : public PhysicsScene {
protected:
    /// A 2 kg ball floating in space (gravity off).
    Made Floating(glm::vec3 at = {0, 0, 0}) {
        // The later numbers rest on this mass and radius: an impulse of 10 gives 5 m/s, and the
        // moment of inertia is 0.4 * 2 * 0.5 * 0.5 = 0.2.
        const Made ball = Add(At(BodyType::Dynamic, at, 2.0f), Sphere(0.5f));
        world->SetUseGravity(ball.body, false);
        // Without this, spin would fade a little in every step and the exact angular speeds
        // expected below would not hold.
        world->SetAngularDrag(ball.body, 0.0f);
        return ball;
    }
};

TEST_F(BodyMotionTest, ForceModesChangeVelocityByTheirOwnLaw) {
    const struct {
        ForceMode mode;
        float expectedSpeed;  // after one 0.02 s step of a push of 10 on a 2 kg body
    } rows[] = {{ForceMode::Force, 10.0f / 2 * kStep},
                {ForceMode::Acceleration, 10.0f * kStep},
                {ForceMode::Impulse, 10.0f / 2},
                {ForceMode::VelocityChange, 10.0f}};
    for (const auto& row : rows) {
        const Made ball = Floating();
        world->AddForce(ball.body, {10, 0, 0}, row.mode);
        world->Step(kStep);
        EXPECT_NEAR(world->GetLinearVelocity(ball.body).x, row.expectedSpeed, 1e-4f)
            << static_cast<int>(row.mode);
        // Nothing is pushed this time: a force that was not cleared after the first step would
        // raise the speed again.
        world->Step(kStep);
        EXPECT_NEAR(world->GetLinearVelocity(ball.body).x, row.expectedSpeed, 1e-4f)
            << "forces last one step";
        // The next ball starts at the same place, so this one has to go or the two would overlap
        // and push each other.
        world->DestroyBody(ball.body);
    }
}

TEST_F(BodyMotionTest, OffCentreForcesTurnTheBodyAndTorquesSpinIt) {
    const Made pushed = Floating();
    world->AddForceAtPosition(pushed.body, {0, 0, 10}, {0.5f, 0, 0}, ForceMode::Impulse);
    world->Step(kStep);
    // The lever arm takes nothing from the linear part: 10 / 2 = 5 m/s, as for a push through the
    // centre.
    EXPECT_NEAR(world->GetLinearVelocity(pushed.body).z, 5.0f, 1e-4f);
    EXPECT_LT(world->GetAngularVelocity(pushed.body).y, -1.0f)
        << "r x F = (0.5,0,0) x (0,0,10) points down y";

    const Made central = Floating({5, 0, 0});
    // The point of attack is the body's own centre, so the arm is zero and no spin may appear.
    world->AddForceAtPosition(central.body, {0, 0, 10}, {5, 0, 0}, ForceMode::Impulse);
    world->Step(kStep);
    EXPECT_NEAR(glm::length(world->GetAngularVelocity(central.body)), 0.0f, 1e-5f);

    const Made spun = Floating({10, 0, 0});
    // VelocityChange leaves the inertia out, so 3 means 3 rad/s; the impulse after it adds 0.2 /
    // 0.2 = 1 to reach 4.
    world->AddTorque(spun.body, {0, 3, 0}, ForceMode::VelocityChange);
    world->Step(kStep);
    EXPECT_NEAR(world->GetAngularVelocity(spun.body).y, 3.0f, 1e-4f);
    // A ball of 2 kg and radius 0.5 has I = 0.2: an impulse of 0.2 gives 1 rad/s.
    world->AddTorque(spun.body, {0, 0.2f, 0}, ForceMode::Impulse);
    world->Step(kStep);
    EXPECT_NEAR(world->GetAngularVelocity(spun.body).y, 4.0f, 1e-3f);
}

TEST_F(BodyMotionTest, ExplosionFallsOffLinearlyWithTheDistanceOfTheNearestPoint) {
    const struct {
        float gap;  // from the blast to the ball's surface
        float expectedSpeed;
    } rows[] = {{0.0f, 50.0f}, {2.5f, 37.5f}, {5.0f, 25.0f}, {9.0f, 5.0f}, {10.5f, 0.0f}};
    for (const auto& row : rows) {
        // Half a metre is the ball's radius, so its surface lies exactly `gap` from the blast. The
        // speed is 100 * (1 - gap / 10) / 2: a gap of 2.5 leaves 75 of the impulse and 37.5 m/s,
        // and a gap of 10.5 is out of reach.
        const Made ball = Floating({row.gap + 0.5f, 0, 0});
        world->AddExplosionForce(ball.body, 100.0f, {0, 0, 0}, 10.0f, 0.0f, ForceMode::Impulse);
        world->Step(kStep);
        const glm::vec3 v = world->GetLinearVelocity(ball.body);
        EXPECT_NEAR(v.x, row.expectedSpeed, 1e-3f) << "gap " << row.gap;
        EXPECT_NEAR(v.y, 0.0f, 1e-4f);
        world->DestroyBody(ball.body);
    }
}

TEST_F(BodyMotionTest, ExplosionUpwardsModifierLiftsAndRadiusZeroReachesEverywhere) {
    const Made lifted = Floating({3.5f, 0, 0});
    // The push is aimed at the surface point nearest the real blast, (3, 0, 0), from the lowered
    // origin (0, -3, 0), which gives the direction (3, 3). Aiming at the centre, 3.5 m out, would
    // not give equal parts. The gap of 3 leaves a factor of 0.7, hence 35 m/s.
    world->AddExplosionForce(lifted.body, 100.0f, {0, 0, 0}, 10.0f, 3.0f, ForceMode::Impulse);
    const Made far = Floating({0, 0, 100.5f});
    // A radius of 0 switches the falloff off: at a gap of 100 m the full impulse still arrives,
    // 100 / 2 = 50 m/s.
    world->AddExplosionForce(far.body, 100.0f, {0, 0, 0}, 0.0f, 0.0f, ForceMode::Impulse);
    world->Step(kStep);
    const glm::vec3 v = world->GetLinearVelocity(lifted.body);
    EXPECT_NEAR(v.x, v.y, 1e-3f) << "pushed away from a point 3 m below the blast: 45 degrees up";
    EXPECT_NEAR(glm::length(v), 50.0f * 0.7f, 1e-2f) << "the falloff still uses the real distance";
    EXPECT_NEAR(world->GetLinearVelocity(far.body).z, 50.0f, 1e-3f);
}

TEST_F(BodyMotionTest, FrozenAxesDoNotTurn) {
    const Made ball = Floating();
    // Only y is locked, so the x torque below must still act; that shows the lock works per axis
    // and does not stop all turning.
    world->SetFreezeRotation(ball.body, glm::bvec3(false, true, false));
    world->AddTorque(ball.body, {0, 5, 0}, ForceMode::VelocityChange);
    world->AddTorque(ball.body, {5, 0, 0}, ForceMode::VelocityChange);
    world->AddForceAtPosition(ball.body, {0, 0, 10}, {0.5f, 0, 0}, ForceMode::Impulse);  // would turn about y
    Run(10);
    const glm::vec3 spin = world->GetAngularVelocity(ball.body);
    EXPECT_NEAR(spin.y, 0.0f, 1e-5f);
    EXPECT_NEAR(spin.x, 5.0f, 1e-3f);
    world->SetFreezeRotation(ball.body, glm::bvec3(true));
    // Read without a step in between: the spin is gone as soon as the axes are frozen.
    EXPECT_NEAR(glm::length(world->GetAngularVelocity(ball.body)), 0.0f, 1e-6f) << "freezing drops the spin";
    const glm::quat before = world->GetRotation(ball.body);
    Run(10);
    // The dot product of two unit quaternions is 1 when they describe the same orientation.
    EXPECT_NEAR(glm::dot(before, world->GetRotation(ball.body)), 1.0f, 1e-5f);
}

TEST_F(BodyMotionTest, GravityFollowsTheWorldSettingAndTheBodySwitch) {
    const Made falling = DynamicSphere({0, 10, 0}, 0.5f);
    const Made floating = DynamicSphere({5, 10, 0}, 0.5f);
    world->SetUseGravity(floating.body, false);
    // Fifty steps of 0.02 s make one second, so the speed gained equals the acceleration in
    // number.
    Run(50);
    EXPECT_NEAR(world->GetLinearVelocity(falling.body).y, -9.81f, 1e-3f);
    EXPECT_NEAR(world->GetPosition(floating.body).y, 10.0f, 1e-5f);
    // Gravity is changed with the bodies already in motion: the falling ball keeps its y speed and
    // gains 2 m/s along z in the next second, while the other still ignores it.
    world->SetGravity({0, 0, 2});
    Run(50);
    EXPECT_NEAR(world->GetLinearVelocity(falling.body).z, 2.0f, 1e-3f);
    EXPECT_NEAR(world->GetLinearVelocity(floating.body).z, 0.0f, 1e-6f);
    world->SetUseGravity(floating.body, true);
    Run(50);
    EXPECT_NEAR(world->GetLinearVelocity(floating.body).z, 2.0f, 1e-3f);
}

TEST_F(BodyMotionTest, DragSlowsByItsRateAndSpinIsCapped) {
    const Made ball = Floating();
    world->SetDrag(ball.body, 1.0f);
    world->SetLinearVelocity(ball.body, {10, 0, 0});
    Run(50);
    // Every step divides the speed by 1 + drag * step = 1.02, which leaves about 3.715 m/s after
    // fifty. The continuous law, 10 / e = 3.679, would miss the tolerance.
    EXPECT_NEAR(world->GetLinearVelocity(ball.body).x, 10.0f * std::pow(1.0f / 1.02f, 50.0f), 1e-3f);
    world->SetMaxAngularVelocity(ball.body, 2.0f);
    world->SetAngularVelocity(ball.body, {0, 30, 0});
    world->Step(kStep);
    EXPECT_NEAR(world->GetAngularVelocity(ball.body).y, 2.0f, 1e-4f);
}

TEST_F(BodyMotionTest, KinematicBodyReachesItsTargetsPushesAndIgnoresForces) {
    Ground();
    const Made pusher = Add(At(BodyType::Kinematic, {-3, 0.5f, 0}), Box({0.5f, 0.5f, 0.5f}));
    const Made crate = DynamicBox({0, 0.5f, 0}, {0.5f, 0.5f, 0.5f});
    // Must leave no trace; the exact end position checked after the loop would show any drift.
    world->AddForce(pusher.body, {1000, 0, 0}, ForceMode::Impulse);
    for (int i = 1; i <= 100; ++i) {
        // Targets 0.04 m apart at 0.02 s a step make 2 m/s, and the hundredth is -3 + 4 = 1.
        world->MovePosition(pusher.body, {-3 + i * 0.04f, 0.5f, 0});  // 2 m/s
        world->Step(kStep);
    }
    EXPECT_NEAR(world->GetPosition(pusher.body).x, 1.0f, 1e-4f) << "exactly at its last target";
    EXPECT_NEAR(world->GetLinearVelocity(pusher.body).x, 2.0f, 1e-3f);
    // With half extents of 0.5 the touching centres are 1 m apart, so the crate should be near x =
    // 2; the bound leaves 0.1 for contact slack.
    EXPECT_GT(world->GetPosition(crate.body).x, 1.9f) << "pushed ahead";

    // Read as motion, this 11 m jump would be 550 m/s.
    world->SetPose(pusher.body, {-10, 0.5f, 0}, glm::quat{1, 0, 0, 0});
    world->Step(kStep);
    EXPECT_NEAR(glm::length(world->GetLinearVelocity(pusher.body)), 0.0f, 1e-5f) << "a teleport is no motion";

    // Turning 0.1 rad within one 0.02 s step is 5 rad/s.
    world->MoveRotation(pusher.body, glm::angleAxis(0.1f, glm::vec3(0, 1, 0)));
    world->Step(kStep);
    EXPECT_NEAR(world->GetAngularVelocity(pusher.body).y, 5.0f, 1e-3f);

    // Raised clear of the ground first, so that it has room to fall: ten steps give about -1.96
    // m/s.
    world->SetPose(pusher.body, {-10, 5, 0}, glm::quat{1, 0, 0, 0});
    world->SetKinematic(pusher.body, false);
    Run(10);
    EXPECT_LT(world->GetLinearVelocity(pusher.body).y, -1.0f) << "dynamic again, it falls";
}

TEST_F(BodyMotionTest, SpringToAWorldPointHangsTheBodyAtItsRestStretch) {
    const Made ball = DynamicSphere({0, 0, 0}, 0.25f);
    SpringJointDesc spring;
    spring.body = ball.body;
    // The ball starts 5 m below the anchor, 3 m beyond the slack length, so it is first pulled up
    // and then swings.
    spring.connectedAnchor = {0, 5, 0};
    spring.spring = 50.0f;
    spring.damper = 5.0f;
    spring.maxDistance = 2.0f;
    ASSERT_TRUE(world->CreateSpringJoint(spring));
    // Fifteen seconds, enough for the damper to bring the swing to rest near y = 2.804.
    Run(750);
    // Slack up to 2 m, then 50 N/m holds 1 kg: 9.81 / 50 more.
    EXPECT_NEAR(world->GetPosition(ball.body).y, 5.0f - 2.0f - 9.81f / 50.0f, 1e-2f);
    EXPECT_NEAR(glm::length(world->GetLinearVelocity(ball.body)), 0.0f, 1e-2f);
}

TEST_F(BodyMotionTest, SpringIsSlackInsideItsBandAndPullsTwoBodiesTogether) {
    const Made a = Floating({0, 0, 0});
    const Made b = Floating({6, 0, 0});
    SpringJointDesc spring;
    spring.body = a.body;
    spring.connectedBody = b.body;
    spring.spring = 20.0f;
    spring.damper = 2.0f;
    spring.minDistance = 1.0f;
    spring.maxDistance = 4.0f;
    const JointId joint = world->CreateSpringJoint(spring);
    // At 6 m the pair is 2 m beyond the maximum, so one step must already draw both inwards, a
    // towards +x and b towards -x.
    world->Step(kStep);
    EXPECT_GT(world->GetLinearVelocity(a.body).x, 0.0f);
    EXPECT_LT(world->GetLinearVelocity(b.body).x, 0.0f);
    Run(1000);
    const float apart = world->GetPosition(b.body).x - world->GetPosition(a.body).x;
    // Inside the band from 1 to 4 m the spring does nothing, so the test asks for a range and not
    // for one resting distance.
    EXPECT_LE(apart, 4.01f);
    EXPECT_GE(apart, 1.0f);
    world->DestroyJoint(joint);
    EXPECT_FALSE(world->IsValid(joint));

    LogCapture log;
    // A minimum of 5 above the maximum of 4 leaves no band, so creation is refused and the log
    // says why.
    spring.minDistance = 5.0f;
    EXPECT_FALSE(world->CreateSpringJoint(spring));
    EXPECT_TRUE(log.Contains("max distance"));
}

TEST_F(BodyMotionTest, RestingBodyFallsAsleepAndAForceWakesIt) {
    Ground();
    const Made box = DynamicBox({0, 0.5f, 0}, {0.5f, 0.5f, 0.5f});
    Run(200);
    EXPECT_TRUE(world->IsSleeping(box.body));
    world->AddForce(box.body, {0, 5, 0}, ForceMode::VelocityChange);
    // Checked before the step: adding the force wakes the body by itself.
    EXPECT_FALSE(world->IsSleeping(box.body));
    world->Step(kStep);
    // About 5 - 0.196 = 4.8 m/s for 0.02 s lifts the box some 0.096 m, to roughly 0.596.
    EXPECT_GT(world->GetPosition(box.body).y, 0.55f);
    world->Sleep(box.body);
    EXPECT_TRUE(world->IsSleeping(box.body));
    const float height = world->GetPosition(box.body).y;
    world->Step(kStep);
    EXPECT_EQ(world->GetPosition(box.body).y, height) << "asleep in mid air until woken";
    world->WakeUp(box.body);
    world->Step(kStep);
    // It sinks at once, so sleep also dropped the upward speed of about 4.8 m/s; had that been
    // kept, the box would rise here.
    EXPECT_LT(world->GetPosition(box.body).y, height);
}

TEST_F(BodyMotionTest, MassChangesTheEffectOfImpulsesAndBadValuesAreRefused) {
    const Made ball = Floating();
    world->SetMass(ball.body, 4.0f);
    world->AddForce(ball.body, {8, 0, 0}, ForceMode::Impulse);
    world->Step(kStep);
    // 8 / 4 = 2 m/s; the old mass of 2 would give 4.
    EXPECT_NEAR(world->GetLinearVelocity(ball.body).x, 2.0f, 1e-4f);
    LogCapture log;
    world->SetMass(ball.body, -1.0f);
    EXPECT_EQ(world->GetMass(ball.body), 4.0f);
    EXPECT_TRUE(log.Contains("mass -1"));
    world->SetDrag(ball.body, NAN);
    // A refused value leaves the old one in place. Had NaN been stored, this would fail, as NaN
    // equals nothing.
    EXPECT_EQ(world->GetDrag(ball.body), 0.0f);
    EXPECT_TRUE(log.Contains("SetDrag"));
}

}  // namespace
}  // namespace eng::physics::test
