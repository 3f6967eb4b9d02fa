// The CharacterController component: grounded moves, sliding along walls, its transform following the
// capsule, teleports by game code, resizing, and triggers seeing it.

#include "PhysicsComponentsFixture.h"

namespace physicstest {
namespace {

using namespace eng;

class CharacterControllerComponentTest : public PhysicsComponentsTest {
protected:
    void SetUp() override {
        PhysicsComponentsTest::SetUp();
        StaticBox("Floor", {0, -0.5f, 0}, {40, 1, 40});
        walker = GameObject::Create("Walker");
        // The floor's top is at y = 0 and half of the 2 m capsule is 1 m, so a centre at 1.02
        // leaves a 2 cm gap and no overlap at the start.
        walker->transform()->SetPosition({0, 1.02f, 0});
        controller = walker->AddComponent<CharacterController>();
        controller->radius = 0.5f;
        controller->height = 2.0f;
    }

    GameObject* walker = nullptr;
    CharacterController* controller = nullptr;
};

TEST_F(CharacterControllerComponentTest, StandsOnTheFloorAndSlidesAlongAWallItRunsInto) {
    StaticBox("Wall", {2, 1, 0}, {1, 2, 40});  // its face is the plane x = 1.5
    const CollisionFlags settled = controller->Move({0, -0.5f, 0});
    EXPECT_TRUE(settled.below);
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(walker->transform()->position().y, 1.0f, 0.05f);

    CollisionFlags flags;
    for (int i = 0; i < 20; ++i) {
        // The small downward part keeps the capsule pressed to the floor, so below is still set on
        // the last move, whose flags are the ones checked. The moves ask for 20 * 0.2 = 4 m along
        // x and z; x stops at the wall's 1.5 minus the radius 0.5.
        flags = controller->Move(glm::vec3{0.2f, -0.1f, 0.2f});
        Steps(1);  // velocity is over the frame time
    }
    const glm::vec3 at = walker->transform()->position();
    EXPECT_TRUE(flags.sides);
    EXPECT_TRUE(flags.below);
    EXPECT_NEAR(at.x, 1.0f, 0.05f) << "stopped by the wall";
    EXPECT_GT(at.z, 3.5f) << "kept sliding along it";
    EXPECT_GT(controller->velocity().z, 0.0f);
}

TEST_F(CharacterControllerComponentTest, FollowsItsTransformWhenGameCodeMovesItAndRebuildsWhenResized) {
    walker->transform()->SetPosition({10, 1.02f, 10});
    // No step runs between the teleport and the move: Move has to start from the new transform, or
    // x would not stay at 10.
    controller->Move({0, -0.1f, 0});
    EXPECT_NEAR(walker->transform()->position().x, 10.0f, 1e-4f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10, 5, 10}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, controller);
    EXPECT_NEAR(hit.point.y, 2.0f, 0.05f);

    controller->height = 1.0f;  // crouched: the capsule is rebuilt around the same centre
    Steps(1);
    ASSERT_TRUE(Physics::Raycast({10, 5, 10}, {0, -1, 0}, hit));
    // The centre stays at y = 1, so the top drops from 1 + 1 to 1 + 0.5.
    EXPECT_NEAR(hit.point.y, 1.5f, 0.05f);
    EXPECT_NEAR(controller->bounds().max.y, 1.5f, 0.05f);
}

TEST_F(CharacterControllerComponentTest, TriggersSeeTheControllerAndDisablingItTakesItAway) {
    GameObject* ladder = StaticBox("Ladder", {0, 1, 3}, {2, 2, 2});
    ladder->GetComponent<Collider>()->isTrigger = true;
    auto* sensor = ladder->AddComponent<Sensor>();
    for (int i = 0; i < 20; ++i) {
        // 20 moves of 0.15 m end at z = 3, in the middle of the ladder (z 2 to 4), so the trigger
        // is entered once and not left.
        controller->Move({0, -0.05f, 0.15f});
        Steps(1);
    }
    EXPECT_EQ(sensor->Count("TriggerEnter Walker"), 1);

    controller->enabled = false;
    // The ray starts 5 m over the capsule's centre: the capsule's top is 4 m down and the floor 6
    // m, so a range of 4.5 cannot reach the floor. The ladder there is a trigger, which this cast
    // skips.
    EXPECT_FALSE(Physics::Raycast(walker->transform()->position() + glm::vec3{0, 5, 0}, {0, -1, 0}, 4.5f));
    EXPECT_EQ(controller->Move({1, 0, 0}).Any(), false);
    controller->enabled = true;
    EXPECT_TRUE(Physics::Raycast(walker->transform()->position() + glm::vec3{0, 5, 0}, {0, -1, 0}, 4.5f));
}

}  // namespace
}  // namespace physicstest
