// Colliders moved on their body in place (bones animated under a body), and worlds with more contact
// pairs than the contact pools hold.

#include <cmath>

#include "PhysicsTestScene.h"
#include "engine/physics/bullet/BulletPhysicsWorld.h"

namespace eng::physics::test {
namespace {

using ColliderPoseTest = PhysicsScene;

int Count(const std::vector<ContactEvent>& events, ContactEventType type, ColliderId collider) {
    int n = 0;
    for (const ContactEvent& e : events) n += e.type == type && e.collider == collider;
    return n;
}

TEST_F(ColliderPoseTest, AChildMovedInPlaceIsFoundWhereItIsNowAndKeepsItsHandle) {
    const BodyId body = world->CreateBody(At(BodyType::Kinematic, {0, 0, 0}));
    ColliderDesc arm = Box({0.1f, 0.1f, 0.1f});
    arm.localPosition = {1, 0, 0};
    const ColliderId armId = world->AddCollider(body, arm);
    const ColliderId torso = world->AddCollider(body, Box({0.2f, 0.5f, 0.2f}));
    ColliderDesc sensor = Sphere(0.1f, 0, true);
    sensor.localPosition = {0, 1, 0};
    const ColliderId sensorId = world->AddCollider(body, sensor);

    // Swing the arm and the trigger (its own object) around the body, a quarter turn at a time.
    for (int quarter = 1; quarter <= 4; ++quarter) {
        SCOPED_TRACE(quarter);
        const float angle = quarter * 1.5707964f;
        const glm::vec3 place{std::cos(angle), 0.0f, std::sin(angle)};
        const glm::quat turn = glm::angleAxis(-angle, glm::vec3{0, 1, 0});
        ASSERT_TRUE(world->SetColliderPose(armId, place, turn));
        ASSERT_TRUE(world->SetColliderPose(sensorId, place + glm::vec3{0, 1, 0}, turn));
        const float before = (quarter - 1) * 1.5707964f;
        for (const char* when : {"before the step", "after it"}) {
            SCOPED_TRACE(when);
            auto hit = world->Raycast(place + glm::vec3{0, 5, 0}, {0, -1, 0}, 10.0f);
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->collider, armId);
            EXPECT_NEAR(hit->point.y, 0.1f, 1e-4f);
            QueryFilter triggers;
            triggers.hitTriggers = true;
            hit = world->Raycast(place + glm::vec3{0, 5, 0}, {0, -1, 0}, 10.0f, triggers);
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->collider, sensorId);
            const Aabb bounds = world->GetColliderBounds(armId);
            EXPECT_NEAR(bounds.min.x, place.x - 0.1f, 1e-4f);
            EXPECT_NEAR(bounds.max.z, place.z + 0.1f, 1e-4f);
            // Where it was a quarter turn ago there is nothing any more (the torso stays in the middle).
            EXPECT_FALSE(world->Raycast({std::cos(before), 5, std::sin(before)}, {0, -1, 0}, 10.0f));
            Run(1);
        }
    }
    EXPECT_TRUE(world->IsValid(armId));
    EXPECT_TRUE(world->IsValid(torso));

    LogCapture log;
    EXPECT_FALSE(world->SetColliderPose(armId, {NAN, 0, 0}, {1, 0, 0, 0}));
    EXPECT_TRUE(log.Contains("SetColliderPose: local position"));
    EXPECT_FALSE(world->SetColliderPose(armId, {0, 0, 0}, {0, 0, 0, 0}));
    EXPECT_TRUE(log.Contains("SetColliderPose: local rotation"));
    EXPECT_TRUE(world->Raycast({1, 5, 0}, {0, -1, 0}, 10.0f)) << "a refused pose leaves it where it was";
    world->RemoveCollider(armId);
    EXPECT_FALSE(world->SetColliderPose(armId, {0, 0, 0}, {1, 0, 0, 0}));
}

TEST_F(ColliderPoseTest, ABallRestingOnAMovingChildKeepsItsContactUntilTheChildLeavesIt) {
    // A kinematic body whose plate (a child) twitches sideways every step, a ball resting on it (a sphere
    // keeps its contact points from step to step; boxes find theirs anew each step).
    const BodyId lift = world->CreateBody(At(BodyType::Kinematic, {0, 0, 0}));
    ColliderDesc plate = Box({1, 0.1f, 1});
    plate.localPosition = {0, 2, 0};
    const ColliderId plateId = world->AddCollider(lift, plate);
    const Made ball = DynamicSphere({0, 2.6f, 0}, 0.5f);
    Run(50);
    ASSERT_NEAR(world->GetPosition(ball.body).y, 2.6f, 0.02f);
    ASSERT_EQ(Count(world->Events(), ContactEventType::CollisionStay, ball.collider), 1);

    int enters = 0, stays = 0, exits = 0;
    for (int step = 1; step <= 60; ++step) {
        const float x = 0.003f * static_cast<float>(step % 20);  // 0 to 6 cm and back to 0
        ASSERT_TRUE(world->SetColliderPose(plateId, {x, 2, 0}, {1, 0, 0, 0}));
        Run(1);
        enters += Count(world->Events(), ContactEventType::CollisionEnter, ball.collider);
        stays += Count(world->Events(), ContactEventType::CollisionStay, ball.collider);
        exits += Count(world->Events(), ContactEventType::CollisionExit, ball.collider);
        for (const ContactEvent& e : world->Events()) {
            if (e.collider == ball.collider) {
                EXPECT_EQ(e.otherCollider, plateId);
            }
        }
    }
    EXPECT_EQ(enters, 0) << "the same pair all along";
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(stays, 60);
    EXPECT_NEAR(world->GetPosition(ball.body).y, 2.6f, 0.02f);

    // The plate slides out from under the ball, its edge 1 mm beyond the ball's side: nothing holds the ball
    // where the plate was, though the two are still close enough to stay a pair.
    ASSERT_TRUE(world->SetColliderPose(plateId, {1.501f, 2, 0}, {1, 0, 0, 0}));
    Run(1);
    EXPECT_EQ(Count(world->Events(), ContactEventType::CollisionExit, ball.collider), 1);
    Run(20);
    EXPECT_LT(world->GetPosition(ball.body).y, 2.2f) << "falls past the plate";
    EXPECT_NEAR(world->GetPosition(ball.body).x, 0.0f, 0.05f) << "brushes past the edge at most";
}

TEST_F(ColliderPoseTest, MoreContactPairsThanThePoolsHoldStillStepAndReport) {
    // Bullet serves manifolds and pair algorithms beyond its pools from the heap.
    Ground(0.0f);
    const int count = BulletPhysicsWorld::kContactPoolSize + 60;
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    std::vector<Made> crates;
    for (int i = 0; i < count; ++i)
        crates.push_back(
            DynamicBox({(i % side) * 1.5f - 20.0f, 0.5f, (i / side) * 1.5f - 20.0f}, {0.5f, 0.5f, 0.5f}));
    Run(40);
    int touching = 0;
    for (const Made& crate : crates) {
        EXPECT_NEAR(world->GetPosition(crate.body).y, 0.5f, 0.02f);
        touching += Count(world->Events(), ContactEventType::CollisionStay, crate.collider);
    }
    EXPECT_EQ(touching, count) << "each crate keeps its contact with the ground";

    // Pairs ending and new ones made while the pools are over-full: every other crate is lifted and falls
    // back; then every body goes, with its manifolds from the pools and from the heap.
    for (int i = 0; i < count; i += 2)
        world->SetPose(crates[i].body, world->GetPosition(crates[i].body) + glm::vec3{0, 2, 0}, {1, 0, 0, 0});
    Run(1);
    touching = 0;
    for (const Made& crate : crates)
        touching += Count(world->Events(), ContactEventType::CollisionStay, crate.collider);
    EXPECT_EQ(touching, count / 2);
    Run(60);
    touching = 0;
    for (const Made& crate : crates) {
        EXPECT_NEAR(world->GetPosition(crate.body).y, 0.5f, 0.02f);
        touching += Count(world->Events(), ContactEventType::CollisionStay, crate.collider);
    }
    EXPECT_EQ(touching, count);
    for (const Made& crate : crates) world->DestroyBody(crate.body);
    Run(1);
    EXPECT_TRUE(world->Events().empty());
}

}  // namespace
}  // namespace eng::physics::test
