// The walker's capsule body resized between steps: it settles to each new size, casts see the size at once,
// and its ground contact holds through every resize.

#include "PhysicsTestScene.h"
#include "engine/physics/CapsuleBody.h"

namespace eng::physics::test {
namespace {

// Drives a CapsuleBody through size changes, casts, a push and a refused size, and reads the
// results back through both the body and its world. Walker places the capsule's centre at half its
// height, so its base starts at y 0, and Bottom measures the gap to that level from the bounds.
// Resting height and contact events come from stepping the world, while casts and bounds are read
// straight after SetSize.
class CapsuleBodyTest : public PhysicsScene {
protected:
    std::unique_ptr<CapsuleBody> Walker(float height = 1.52f) {
        CapsuleBodyDesc desc;
        desc.position = {0, 0.5f * height, 0};
        desc.height = height;
        desc.radius = 0.33f;
        desc.userId = 77;
        return std::make_unique<CapsuleBody>(*world, desc);
    }
    float Bottom(const CapsuleBody& capsule) const { return capsule.Bounds().min.y; }
};

TEST_F(CapsuleBodyTest, ResizedEveryStepItSettlesOnTheGroundAtEachSize) {
    // Crouch from 1.52 to 0.95 at 1.57 m/s, as the walker does, then stand up again; with either anchor.
    for (const CapsuleAnchor anchor : {CapsuleAnchor::Centre, CapsuleAnchor::Bottom}) {
        // A new world for each anchor keeps the second pass free of the first one's bodies. The
        // walker is local to the loop body, so it is destroyed before its world is replaced.
        world = CreatePhysicsWorld("bullet");
        const Made ground = Ground();
        auto walker = Walker();
        Run(20);
        ASSERT_NEAR(Bottom(*walker), 0.0f, 0.01f);
        int exits = 0;
        const auto resizeTo = [&](float target) {
            const float rate = 1.57f * kStep;
            float height = walker->Height();
            while (height != target) {
                // Clamping with max and min makes the last change land exactly on the target, so
                // the != test ends the loop. From 1.52 to 0.95 is 0.57 m, about 0.36 s at this
                // rate.
                height = target < height ? std::max(target, height - rate) : std::min(target, height + rate);
                ASSERT_TRUE(walker->SetSize(height, 0.33f, anchor));
                world->Step(kStep);
                for (const ContactEvent& e : world->Events())
                    exits += e.type == ContactEventType::CollisionExit;
            }
            Run(25);
        };
        resizeTo(0.95f);
        EXPECT_NEAR(walker->Height(), 0.95f, 1e-6f);
        EXPECT_NEAR(Bottom(*walker), 0.0f, 0.01f) << "resting on the ground at the smaller size";
        EXPECT_NEAR(world->GetPosition(walker->Body()).y, 0.475f, 0.01f);
        resizeTo(1.52f);
        EXPECT_NEAR(Bottom(*walker), 0.0f, 0.01f) << "pushed up out of the ground as it grew";
        EXPECT_NEAR(world->GetPosition(walker->Body()).y, 0.76f, 0.01f);
        // Only the bottom anchor promises unbroken contact. Shrinking about the centre lifts the
        // base by half of each change, so an exit is allowed there.
        if (anchor == CapsuleAnchor::Bottom) {
            EXPECT_EQ(exits, 0) << "the feet never left the ground";
        }
        EXPECT_TRUE(
            std::any_of(world->Events().begin(), world->Events().end(), [&](const ContactEvent& event) {
                return event.collider == walker->Collider() && event.otherCollider == ground.collider &&
                       event.type == ContactEventType::CollisionStay;
            }));
    }
}

TEST_F(CapsuleBodyTest, CastsSeeTheNewSizeBeforeAnyStep) {
    auto walker = Walker(2.0f);
    const auto before = world->Raycast({0, 10, 0}, {0, -1, 0}, 20);
    ASSERT_TRUE(before);
    EXPECT_NEAR(before->point.y, 2.0f, 2e-3f);
    EXPECT_EQ(before->userId, 77u);
    walker->SetSize(1.0f, 0.25f);
    const auto after = world->Raycast({0, 10, 0}, {0, -1, 0}, 20);
    ASSERT_TRUE(after);
    EXPECT_NEAR(after->point.y, 1.5f, 2e-3f) << "centre kept at 1, half height 0.5";
    // This ray at x 0.3 would have met the old radius of 0.33 but misses the new 0.25.
    EXPECT_FALSE(world->Raycast({0.3f, 10, 0}, {0, -1, 0}, 20)) << "the radius shrank too";
    const Aabb bounds = walker->Bounds();
    EXPECT_NEAR(bounds.min.x, -0.25f, 1e-4f);
    EXPECT_NEAR(bounds.max.y, 1.5f, 1e-4f);
}

TEST_F(CapsuleBodyTest, StaysUprightWhenPushedOffCentre) {
    Ground();
    auto walker = Walker();
    Run(10);
    // The push acts 0.64 m above the centre at 0.76, so a body free to rotate would tip over.
    world->AddForceAtPosition(walker->Body(), {0, 0, 50}, {0, 1.4f, 0}, ForceMode::Impulse);
    Run(30);
    // The dot product is the cosine of half the angle between the rotations, so the tolerance
    // allows about half a degree of turn about any axis.
    EXPECT_NEAR(glm::dot(world->GetRotation(walker->Body()), glm::quat(1, 0, 0, 0)), 1.0f, 1e-5f);
}

TEST_F(CapsuleBodyTest, BadSizeIsRefusedAndTheOldOneKept) {
    auto walker = Walker(2.0f);
    LogCapture log;
    EXPECT_FALSE(walker->SetSize(1.0f, 0.0f));
    EXPECT_TRUE(log.Contains("capsule radius 0"));
    EXPECT_EQ(walker->Radius(), 0.33f);
    EXPECT_EQ(walker->Height(), 2.0f);
}

}  // namespace
}  // namespace eng::physics::test
