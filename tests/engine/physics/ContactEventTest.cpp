// Trigger and collision events per step (enter, stay, exit, both sides, contact data) and the layer table.

#include "PhysicsTestScene.h"

namespace eng::physics::test {
namespace {

using Type = ContactEventType;

// Reads the world's event list after each step and checks which contacts it reports, to which side
// and in which order. A touching pair appears once per collider, with the two roles swapped, so
// Seen filters by a collider and its partner, while Find takes the first event of a type for one
// collider. StepUntil advances the world until such an event appears and stops there, leaving that
// step's list ready to inspect. Events must be read before the next step, which brings a new list.
class ContactEventTest : public PhysicsScene {
protected:
    /// Types of this step's events seen by `collider` with `other`.
    std::vector<Type> Seen(ColliderId collider, ColliderId other) const {
        // The order of the list is kept, which matters when one step reports two events for the
        // same pair.
        std::vector<Type> types;
        for (const ContactEvent& event : world->Events()) {
            if (event.collider == collider && event.otherCollider == other) types.push_back(event.type);
        }
        return types;
    }
    const ContactEvent* Find(Type type, ColliderId collider) const {
        // The result points into the world's own list, so it is used up before the world steps
        // again. It is null when nothing matches.
        for (const ContactEvent& event : world->Events()) {
            if (event.type == type && event.collider == collider) return &event;
        }
        return nullptr;
    }
    /// Steps until `collider` sees `type` (at most `limit` steps); the number of steps taken, or -1.
    int StepUntil(Type type, ColliderId collider, int limit = 200) {
        // The world steps before the first look, so an event already in the list does not count.
        for (int i = 1; i <= limit; ++i) {
            world->Step(kStep);
            if (Find(type, collider)) return i;
        }
        return -1;
    }
};

TEST_F(ContactEventTest, LandingGivesEnterOnBothSidesWithImpactDataThenStayThenExit) {
    const Made ground = StaticBox({0, -0.5f, 0}, {10, 0.5f, 10}, 0, false, 2);
    const Made ball = DynamicSphere({0, 2, 0}, 0.5f, 0, 1);
    // This assertion also guards the dereference of Find's result just below, as a timeout ends
    // the test here.
    ASSERT_GT(StepUntil(Type::CollisionEnter, ball.collider), 0);

    const ContactEvent& mine = *Find(Type::CollisionEnter, ball.collider);
    EXPECT_EQ(mine.otherCollider, ground.collider);
    EXPECT_EQ(mine.otherBody, ground.body);
    EXPECT_EQ(mine.userId, 1u);
    EXPECT_EQ(mine.otherUserId, 2u);
    // The underside of the ball falls 1.5 m, which at 9.81 m/s² ends near 5.4 m/s, well past the
    // limit of 4.
    EXPECT_LT(mine.relativeVelocity.y, -4.0f) << "the speed it hit with, not the speed after the solver";
    ASSERT_FALSE(mine.contacts.empty());
    EXPECT_NEAR(mine.contacts[0].normal.y, 1.0f, 1e-3f) << "normal points from the ground to the ball";
    EXPECT_NEAR(mine.contacts[0].point.y, 0.0f, 0.1f);
    EXPECT_LE(mine.contacts[0].separation, 0.01f);

    const ContactEvent* theirs = Find(Type::CollisionEnter, ground.collider);
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(theirs->otherCollider, ball.collider);
    // The ground's copy of the event has both the normal and the relative velocity reversed.
    EXPECT_NEAR(theirs->contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(theirs->relativeVelocity.y, -mine.relativeVelocity.y, 1e-4f);

    for (int i = 0; i < 5; ++i) {
        world->Step(kStep);
        // Comparing whole vectors also catches a second event for the pair in the same step.
        EXPECT_EQ(Seen(ball.collider, ground.collider), std::vector<Type>{Type::CollisionStay});
        EXPECT_EQ(Seen(ground.collider, ball.collider), std::vector<Type>{Type::CollisionStay});
    }
    // Teleporting the ball away breaks the contact without any bounce. The next step reports the
    // exit, and the one after it has nothing left to report.
    world->SetPose(ball.body, {0, 5, 0}, glm::quat{1, 0, 0, 0});
    world->Step(kStep);
    EXPECT_EQ(Seen(ball.collider, ground.collider), std::vector<Type>{Type::CollisionExit});
    EXPECT_TRUE(Find(Type::CollisionExit, ball.collider)->contacts.empty());
    world->Step(kStep);
    EXPECT_TRUE(world->Events().empty());
}

TEST_F(ContactEventTest, BodyPassingThroughATriggerEntersStaysAndExitsOnce) {
    const Made trigger = StaticBox({0, 0, 0}, {1, 1, 1}, 0, true, 9);
    const Made ball = DynamicSphere({-3, 0, 0}, 0.25f);
    world->SetUseGravity(ball.body, false);
    // With gravity off the ball keeps to the x axis. It meets the trigger with its centre at
    // -1.25, after 0.35 s, and leaves at 1.25, after 0.85 s.
    world->SetLinearVelocity(ball.body, {5, 0, 0});
    std::vector<Type> sequence;
    for (int i = 0; i < 80; ++i) {
        world->Step(kStep);
        for (Type type : Seen(ball.collider, trigger.collider)) {
            // Repeats of the last type are folded, so many stays become one entry, while a second
            // enter or a flicker between types would lengthen the sequence.
            if (sequence.empty() || sequence.back() != type) sequence.push_back(type);
        }
        EXPECT_EQ(Seen(trigger.collider, ball.collider), Seen(ball.collider, trigger.collider))
            << "both sides hear it";
    }
    EXPECT_EQ(sequence, (std::vector<Type>{Type::TriggerEnter, Type::TriggerStay, Type::TriggerExit}));
    EXPECT_GT(world->GetPosition(ball.body).x, 3.0f) << "a trigger never stops a body";
    EXPECT_NEAR(world->GetLinearVelocity(ball.body).x, 5.0f, 1e-3f);
}

TEST_F(ContactEventTest, IgnoredLayerPairsNeitherTouchNorTrigger) {
    world->IgnoreLayerCollision(8, 9);
    world->IgnoreLayerCollision(9, 13);
    EXPECT_TRUE(world->GetIgnoreLayerCollision(9, 8)) << "the table is symmetric";
    Ground(0.0f, 9);
    const Made trigger = StaticBox({0, 1, 0}, {1, 0.5f, 1}, 13, true);
    const Made ball = DynamicSphere({0, 3, 0}, 0.25f, 8);
    const Made crossing =
        DynamicSphere({4, 3, 0}, 0.25f, 9);  // meets the ground, not the trigger on layer 13
    // This second trigger stands in the path of the crossing ball, whose layer 9 is ignored by
    // layer 13 but still collides with the ground on layer 9.
    StaticBox({4, 1, 0}, {1, 0.5f, 1}, 13, true);
    Run(100);
    EXPECT_LT(world->GetPosition(ball.body).y, -2.0f) << "fell through the ignored ground";
    EXPECT_NEAR(world->GetPosition(crossing.body).y, 0.25f, 0.02f);
    for (const ContactEvent& event : world->Events()) EXPECT_NE(event.otherCollider, trigger.collider);
    for (const ContactEvent& event : world->Events()) EXPECT_NE(event.collider, ball.collider);
}

TEST_F(ContactEventTest, IgnoringALayerPairMidContactEndsItAndUnignoringRestoresIt) {
    const Made ground = Ground(0.0f, 9);
    const Made box = DynamicBox({0, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, 8);
    Run(10);
    ASSERT_EQ(Seen(box.collider, ground.collider), std::vector<Type>{Type::CollisionStay});
    // The box has not moved, so the exit in the next step can only come from the change to the
    // table.
    world->IgnoreLayerCollision(8, 9);
    world->Step(kStep);
    EXPECT_EQ(Seen(box.collider, ground.collider), std::vector<Type>{Type::CollisionExit});
    Run(25);
    EXPECT_LT(world->GetPosition(box.body).y, 0.0f) << "fell through";
    world->IgnoreLayerCollision(8, 9, false);
    world->SetPose(box.body, {0, 0.6f, 0}, glm::quat{1, 0, 0, 0});
    // The box gathered speed while falling through, and SetPose is not relied on to clear it. From
    // rest it has only a 0.1 m gap to close within the 20 steps.
    world->SetLinearVelocity(box.body, {0, 0, 0});
    EXPECT_GT(StepUntil(Type::CollisionEnter, box.collider, 20), 0);
}

TEST_F(ContactEventTest, CompoundChildOnAnIgnoredLayerPassesWhileItsSiblingCollides) {
    world->IgnoreLayerCollision(8, 9);
    const Made wall = StaticBox({0, 0, 0}, {0.2f, 3, 3}, 9);
    const BodyId body = world->CreateBody(At(BodyType::Dynamic, {-2, 0, 0}));
    world->SetUseGravity(body, false);
    ColliderDesc ghost = Box({0.2f, 0.2f, 0.2f}, 8);
    // The ghost's front face is 1.0 ahead of the body's centre. If it collided with the wall face
    // at -0.2, the body would stop at x -1.2 instead of the -0.4 that the solid child gives.
    ghost.localPosition = {0.8f, 0, 0};  // leads the body into the wall
    ColliderDesc solid = Box({0.2f, 0.2f, 0.2f}, 0);
    const ColliderId ghostId = world->AddCollider(body, ghost);
    const ColliderId solidId = world->AddCollider(body, solid);
    world->SetLinearVelocity(body, {1, 0, 0});
    ASSERT_GT(StepUntil(Type::CollisionEnter, solidId, 150), 0);
    EXPECT_EQ(Find(Type::CollisionEnter, solidId)->otherCollider, wall.collider);
    EXPECT_NEAR(world->GetPosition(body).x, -0.4f, 0.05f) << "stopped by the solid child, not by the ghost";
    for (const ContactEvent& event : world->Events()) EXPECT_NE(event.collider, ghostId);
}

TEST_F(ContactEventTest, KinematicAndStaticPairsOnlyTrigger) {
    const Made wall = StaticBox({0, 0, 0}, {1, 1, 1});
    const Made trigger = StaticBox({0, 0, 3}, {1, 1, 1}, 0, true);
    ColliderDesc probe = Box({0.5f, 0.5f, 0.5f});
    const Made mover = Add(At(BodyType::Kinematic, {0, 0, -3}), probe);
    for (float z = -3.0f; z <= 3.0f; z += 0.1f) {
        world->MovePosition(mover.body, {0, 0, z});
        world->Step(kStep);
        EXPECT_TRUE(Seen(mover.collider, wall.collider).empty())
            << "no collision events without a dynamic body";
        // Leaving at the first trigger event keeps that step's list for the check below, since one
        // more step would replace the enter with a stay. The mover reaches the trigger's face at z
        // 2 when its centre is near 1.5.
        if (!Seen(mover.collider, trigger.collider).empty()) break;
    }
    EXPECT_EQ(Seen(mover.collider, trigger.collider), std::vector<Type>{Type::TriggerEnter});
}

TEST_F(ContactEventTest, RemovedColliderLeavesItsPairsWithoutExitEvents) {
    const Made ground = Ground();
    const Made ball = DynamicSphere({0, 0.5f, 0}, 0.5f);
    Run(3);
    ASSERT_FALSE(Seen(ground.collider, ball.collider).empty());
    // Destroying the body takes its collider with it. The pair is dropped silently on both sides,
    // so code that counts enters against exits cannot rely on an exit here.
    world->DestroyBody(ball.body);
    EXPECT_FALSE(world->IsValid(ball.collider));
    world->Step(kStep);
    EXPECT_TRUE(world->Events().empty());
}

TEST_F(ContactEventTest, TurningAColliderIntoATriggerSwitchesThePairKind) {
    const Made ground = Ground();
    const Made ball = DynamicSphere({0, 0.5f, 0}, 0.5f);
    Run(3);
    world->SetColliderTrigger(ground.collider, true);
    world->Step(kStep);
    // Both events arrive in the same step, and the old contact ends before the new overlap begins.
    EXPECT_EQ(Seen(ball.collider, ground.collider),
              (std::vector<Type>{Type::CollisionExit, Type::TriggerEnter}));
    Run(30);
    EXPECT_LT(world->GetPosition(ball.body).y, 0.0f) << "a trigger floor no longer holds the ball";
}

}  // namespace
}  // namespace eng::physics::test
