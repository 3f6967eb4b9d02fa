// Backend choice by name, the null world, stale handles, refused descriptions and the one-step contract.

#include "PhysicsTestScene.h"

namespace eng::physics::test {
namespace {

TEST(PhysicsWorldFactoryTest, BackendsAreChosenByNameAndUnknownNamesAreListed) {
    EXPECT_NE(CreatePhysicsWorld("bullet"), nullptr);
    EXPECT_NE(CreatePhysicsWorld("null"), nullptr);
    LogCapture log;
    EXPECT_EQ(CreatePhysicsWorld("havok"), nullptr);
    EXPECT_TRUE(log.Contains("unknown physics backend \"havok\" (expected one of \"bullet\", \"null\")"));
}

TEST(PhysicsWorldFactoryTest, NullWorldHandsOutDistinctHandlesAndFindsNothing) {
    auto world = CreatePhysicsWorld("null");
    const BodyId a = world->CreateBody(At(BodyType::Dynamic, {0, 0, 0}));
    const BodyId b = world->CreateBody(At(BodyType::Static, {0, 0, 0}));
    EXPECT_TRUE(a && b && !(a == b));
    world->AddCollider(b, Box({10, 10, 10}));
    world->Step(kStep);
    EXPECT_TRUE(world->Events().empty());
    // The ray would meet the box face at z -10 after 10 m, well within its range, and the sphere
    // below lies wholly inside the box. Both come back empty because this backend does no
    // collision work, not because the geometry misses.
    EXPECT_FALSE(world->Raycast({0, 0, -20}, {0, 0, 1}, 100));
    EXPECT_TRUE(world->OverlapSphere({0, 0, 0}, 5).empty());
    EXPECT_EQ(world->CollisionMaskOf(3), kAllLayers);
}

class PhysicsWorldTest : public PhysicsScene {};

TEST_F(PhysicsWorldTest, StaleHandlesReadAsAbsentEvenWhenTheirSlotIsReused) {
    const Made old = DynamicSphere({0, 5, 0}, 0.5f, 0, 1);
    world->DestroyBody(old.body);
    const Made fresh = DynamicSphere({3, 5, 0}, 0.5f, 0, 2);
    // The checks below depend on this reuse. With equal indexes, only the rest of the handle can
    // tell the old body from the new one; without reuse, a handle that was a bare index could pass
    // too.
    EXPECT_EQ(fresh.body.index, old.body.index) << "the slot is reused";
    EXPECT_FALSE(world->IsValid(old.body));
    EXPECT_FALSE(world->IsValid(old.collider));
    // Each of these calls must be dropped. If the slot index alone were trusted, the pose would
    // move the new sphere to 100, 100, 100 and RemoveCollider would take away its collider, which
    // the checks on the fresh handles would show.
    world->SetPose(old.body, {100, 100, 100}, glm::quat{1, 0, 0, 0});
    world->AddForce(old.body, {0, 1000, 0}, ForceMode::Impulse);
    world->RemoveCollider(old.collider);
    // Reads through a dead handle give zero values instead of failing, so a caller that must tell
    // a body at the origin from a missing one has to ask IsValid.
    EXPECT_EQ(world->GetPosition(old.body), glm::vec3(0.0f));
    EXPECT_EQ(world->GetColliderUserId(old.collider), 0u);
    EXPECT_EQ(world->GetPosition(fresh.body), glm::vec3(3, 5, 0))
        << "the old handle never reached the new body";
    EXPECT_TRUE(world->IsValid(fresh.collider));
    EXPECT_EQ(world->GetColliderUserId(fresh.collider), 2u);
}

TEST_F(PhysicsWorldTest, BadDescriptionsAreRefusedWithTheReason) {
    LogCapture log;
    BodyDesc weightless = At(BodyType::Dynamic, {0, 0, 0}, 0.0f);
    EXPECT_FALSE(world->CreateBody(weightless));
    EXPECT_TRUE(log.Contains("CreateBody: mass 0.000000 must be positive"));

    const BodyId moving = world->CreateBody(At(BodyType::Dynamic, {0, 0, 0}));
    ColliderDesc mesh;
    auto triangles = std::make_shared<TriangleMesh>();
    // The mesh is a complete triangle with indices in range, which leaves the moving body as the
    // reason for the refusal.
    triangles->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    triangles->indices = {0, 1, 2};
    mesh.shape = MeshShape{triangles};
    EXPECT_FALSE(world->AddCollider(moving, mesh));
    EXPECT_TRUE(log.Contains("triangle mesh collider needs a static body"));

    ColliderDesc badLayer = Box({1, 1, 1}, 40);
    EXPECT_FALSE(world->AddCollider(moving, badLayer));
    EXPECT_TRUE(log.Contains("layer 40 is outside 0..31"));
    // A default-constructed id names no body, so the valid box gets no collider and an empty
    // handle comes back.
    EXPECT_FALSE(world->AddCollider(BodyId{}, Box({1, 1, 1})));
    EXPECT_TRUE(log.Contains("AddCollider: the body does not exist"));

    world->IgnoreLayerCollision(-1, 3);
    EXPECT_TRUE(log.Contains("IgnoreLayerCollision: layer -1"));
    world->Step(0.0f);
    EXPECT_TRUE(log.Contains("Step: time step 0.000000 must be positive"));
    world->SetKinematic(world->CreateBody(At(BodyType::Static, {0, 0, 0})), true);
    EXPECT_TRUE(log.Contains("a static body cannot become kinematic"));
}

TEST_F(PhysicsWorldTest, EachStepIsExactlyOneStepOfTheGivenLength) {
    const Made ball = DynamicSphere({0, 0, 0}, 0.5f);
    world->Step(0.1f);
    // One semi-implicit step: v = g dt, then x = v dt. Sub-steps would give a different height.
    EXPECT_NEAR(world->GetLinearVelocity(ball.body).y, -0.981f, 1e-5f);
    // The height is what exposes sub-steps, since the velocity is the same either way. Two steps
    // of 0.05 s would give 0.05 * -0.4905 + 0.05 * -0.981 = -0.0736, not -0.0981.
    EXPECT_NEAR(world->GetPosition(ball.body).y, -0.0981f, 1e-5f);
}

TEST_F(PhysicsWorldTest, CollidersReportTheirSettingsAndBounds) {
    const BodyId body = world->CreateBody(At(BodyType::Dynamic, {1, 2, 3}));
    ColliderDesc desc = Box({0.5f, 1, 1.5f}, 12, false, 99);
    desc.localPosition = {0, 1, 0};
    const ColliderId collider = world->AddCollider(body, desc);
    EXPECT_EQ(world->GetColliderBody(collider), body);
    EXPECT_EQ(world->GetColliderLayer(collider), 12);
    EXPECT_EQ(world->GetColliderUserId(collider), 99u);
    const Aabb bounds = world->GetColliderBounds(collider);
    // The collider's offset adds to the body position, giving a centre of (1, 3, 3). Taking away
    // and adding the half extents (0.5, 1, 1.5) gives the corners (0.5, 2, 1.5) and (1.5, 4, 4.5).
    EXPECT_NEAR(glm::length(bounds.min - glm::vec3(0.5f, 2, 1.5f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(bounds.max - glm::vec3(1.5f, 4, 4.5f)), 0.0f, 1e-5f);
    // Layer and trigger state change in place: the same handle stays valid and reports the new
    // values.
    world->SetColliderLayer(collider, 20);
    world->SetColliderTrigger(collider, true);
    EXPECT_EQ(world->GetColliderLayer(collider), 20);
    EXPECT_TRUE(world->IsTrigger(collider));
    EXPECT_EQ(world->GetBodyType(body), BodyType::Dynamic);
}

}  // namespace
}  // namespace eng::physics::test
