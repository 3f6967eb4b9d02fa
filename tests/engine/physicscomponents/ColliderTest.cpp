// Colliders in the world: casts that report the right components and respect masks, triggers and the
// caster's own collider; colliders that come and go with their objects; shapes, layers and poses that
// change at run time; and bad shapes.

#include <functional>

#include "PhysicsComponentsFixture.h"

namespace physicstest {
namespace {

using namespace eng;

using ColliderComponentTest = PhysicsComponentsTest;

TEST_F(ColliderComponentTest, RaycastReportsTheNearestColliderWithItsObjectAndRespectsTheMask) {
    GameObject* near = StaticBox("Near", {0, 0, 5}, {1, 1, 1}, 8);
    GameObject* far = StaticBox("Far", {0, 0, 10}, {1, 1, 1}, 9);
    RaycastHit hit;
    // Near's front face is at 5 - 0.5 = 4.5 and Far's at 9.5. The cast runs without a step after
    // creation, so colliders must join the world as they are built.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject, near);
    EXPECT_EQ(hit.collider, near->GetComponent<Collider>());
    EXPECT_EQ(hit.transform, near->transform());
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);

    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, 1 << 9, hit)) << "the other argument order";
    EXPECT_EQ(hit.gameObject, far);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, ~((1 << 8) | (1 << 9))));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.0f)) << "out of range";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 0.0f));

    const auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].gameObject, near);
    EXPECT_EQ(all[1].gameObject, far);

    // Cast backwards from z = 20, the segment meets Far first; the second segment ends at z = 4,
    // half a metre short of Near.
    ASSERT_TRUE(Physics::Linecast({0, 0, 20}, {0, 0, 0}, hit));
    EXPECT_EQ(hit.gameObject, far);
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 4}));
}

TEST_F(ColliderComponentTest, CastsSkipTriggersUnlessAskedAndNeverReportTheIgnoredCaster) {
    GameObject* zone = StaticBox("Zone", {0, 0, 3}, {1, 1, 1});
    zone->GetComponent<Collider>()->isTrigger = true;
    StaticBox("Wall", {0, 0, 6}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject->name, "Wall");
    // With the last argument true the trigger counts, and its face at 2.5 comes before the wall's
    // at 5.5.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, ~0, true));
    EXPECT_EQ(hit.gameObject, zone);

    // A caster shooting out of its own body, for each kind of "own": collider, body, controller.
    GameObject* player = DynamicBox("Player", {0, 0, 8}, {1, 1, 1});
    player->GetComponent<Rigidbody>()->useGravity = false;
    GameObject* walker = GameObject::Create("Walker");
    walker->transform()->SetPosition({0, 0, 9.7f});
    walker->AddComponent<CharacterController>()->radius = 0.4f;
    // Naming either the collider or its body has to exclude the same box.
    const Component* own[] = {player->GetComponent<Collider>(), player->GetComponent<Rigidbody>()};
    for (const Component* ignore : own) {
        // The start at z = 7.4 is 0.1 in front of the player's face at 7.5. Without ignore the ray
        // would stop there instead of reaching the walker at 9.7 - 0.4 = 9.3, and the 0.1 sphere
        // would begin in touch with that face.
        ASSERT_TRUE(Physics::Raycast({0, 0, 7.4f}, {0, 0, 1}, hit, 100.0f, ~0, false, ignore));
        EXPECT_EQ(hit.gameObject, walker) << "the controller is a collider for casts";
        ASSERT_TRUE(Physics::SphereCast({0, 0, 7.4f}, 0.1f, {0, 0, -1}, hit, 100.0f, ~0, false, ignore));
        EXPECT_EQ(hit.gameObject->name, "Wall");
    }
    // Seen from behind, the walker's back at 10.1 is passed over and the player's back at 8.5 is
    // the first hit.
    ASSERT_TRUE(Physics::Raycast({0, 0, 10.5f}, {0, 0, -1}, hit, 100.0f, ~0, false,
                                 walker->GetComponent<CharacterController>()));
    EXPECT_EQ(hit.gameObject, player);
    ASSERT_TRUE(Physics::CapsuleCast({0, -0.2f, 12}, {0, 0.2f, 12}, 0.2f, {0, 0, -1}, hit));
    EXPECT_EQ(hit.gameObject, walker);
}

TEST_F(ColliderComponentTest, OverlapSphereListsEachColliderInReachOnce) {
    GameObject* a = StaticBox("A", {1, 0, 0}, {1, 1, 1}, 3);
    GameObject* b = StaticBox("B", {-2, 0, 0}, {1, 1, 1}, 4);
    StaticBox("Far", {10, 0, 0}, {1, 1, 1});
    // A covers x from 0.5 to 1.5 and B from -2.5 to -1.5, so a radius of 2 reaches both, while Far
    // starts at 9.5.
    auto found = Physics::OverlapSphere({0, 0, 0}, 2.0f);
    ASSERT_EQ(found.size(), 2u);
    // The order of the result is left open: exactly one of the two entries must be A, which also
    // catches A listed twice.
    EXPECT_TRUE((found[0]->gameObject() == a) != (found[1]->gameObject() == a));
    found = Physics::OverlapSphere({0, 0, 0}, 2.0f, 1 << 4);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject(), b);
}

TEST_F(ColliderComponentTest, DeactivatingDisablingAndDestroyingTakeTheColliderOutOfTheWorld) {
    GameObject* target = StaticBox("Target", {0, 0, 5}, {1, 1, 1});
    GameObject* holder = GameObject::Create("Holder");
    GameObject* child = StaticBox("Child", {0, 0, 10}, {1, 1, 1});
    child->transform()->SetParent(holder->transform());
    // Counts solid colliders along +z at the moment of the call. Up to the destroys no step runs
    // in between, so activation and enabled changes must reach the world at once.
    auto hits = [] { return Physics::RaycastAll({0, 0, 0}, {0, 0, 1}).size(); };
    ASSERT_EQ(hits(), 2u);

    target->SetActive(false);
    EXPECT_EQ(hits(), 1u);
    target->SetActive(true);
    EXPECT_EQ(hits(), 2u);
    holder->SetActive(false);  // a parent going inactive takes its children's colliders too
    EXPECT_EQ(hits(), 1u);
    holder->SetActive(true);
    target->GetComponent<Collider>()->enabled = false;
    EXPECT_EQ(hits(), 1u);
    target->GetComponent<Collider>()->enabled = true;
    EXPECT_EQ(hits(), 2u);

    Destroy(target);
    // Only the component is destroyed here while the child object lives on; target goes with its
    // whole object.
    Destroy(child->GetComponent<Collider>());
    Steps(1);  // destroys happen at the end of the frame
    EXPECT_EQ(hits(), 0u);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 5}, 1.0f).empty());
    StaticBox("Replacement", {0, 0, 7}, {1, 1, 1});  // reuses freed slots: old handles must not match it
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject->name, "Replacement");
}

TEST_F(ColliderComponentTest, LayerPoseAndShapeChangesArePickedUpByTheNextStep) {
    GameObject* door = StaticBox("Door", {0, 0, 5}, {1, 1, 1}, 2);
    RaycastHit hit;
    door->SetLayer(7);
    Steps(1);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, 1 << 2));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, 1 << 7));

    door->transform()->SetPosition({0, 0, 8});  // a static collider moved by game code is teleported
    door->transform()->localScale = {1, 1, 4};
    Steps(1);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 6.0f, 1e-4f) << "moved to 8 and four times as deep";

    auto* box = door->GetComponent<BoxCollider>();
    box->center = {0, 0, -0.25f};  // in local space, so scaled by 4 along z
    Steps(1);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // The local offset of -0.25 becomes -1 in the world, so the box is centred at z = 7 and its
    // face is at 7 - 2 = 5.
    EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);
    EXPECT_NEAR(box->bounds().center().z, 7.0f, 1e-4f);
}

TEST_F(ColliderComponentTest, StaticCollidersLeftAloneForStepsStillFollowEachLaterChange) {
    // Static scenery is only looked at again when something changed: every kind of change must count.
    GameObject* base = GameObject::Create("Base");
    GameObject* wall = StaticBox("Wall", {0, 0, 5}, {1, 1, 1});
    wall->transform()->SetParent(base->transform());
    auto* box = wall->GetComponent<BoxCollider>();
    RaycastHit hit;
    // The entries run in order on the same wall and build on the state left by the ones before, so
    // inserting or reordering one can change the distances after it.
    const struct {
        const char* change;
        std::function<void()> apply;
        float distance;  // of the first hit along +z from the origin; 0: no hit
    } steps[] = {
        {"nothing", [] {}, 4.5f},
        {"the parent moved",
         [&] {
             // The wall's centre moves to 2 + 5 = 7 and its face to 6.5.
             base->transform()->localPosition = {0, 0, 2};
         },
         6.5f},
        {"the parent scaled",
         [&] {
             // Scaling the parent stretches the wall's local offset as well as its depth: the
             // centre is at 2 + 2 * 5 = 12 and the half depth is 1, giving 11.
             base->transform()->localScale = {1, 1, 2};
         },
         11.0f},
        {"its size changed",
         [&] {
             // The depth becomes 3 * 2 = 6, so the face is at 12 - 3 = 9.
             box->size = {1, 1, 3};
         },
         9.0f},
        {"its center changed",
         [&] {
             // The centre shifts by 1 * 2 to z = 14, and 14 - 3 = 11.
             box->center = {0, 0, 1};
         },
         11.0f},
        {"it became a trigger", [&] { box->isTrigger = true; }, 0.0f},
        {"it is solid again", [&] { box->isTrigger = false; }, 11.0f},
        {"its layer left the mask", [&] { wall->SetLayer(3); }, 0.0f},
        {"the parent moved away",
         [&] {
             base->transform()->localPosition = {0, 50, 0};
         },
         0.0f},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        Steps(3);  // idle steps first
        step.apply();
        Steps(1);
        // The mask leaves out layer 3 alone, so putting the wall on that layer hides it; triggers
        // are skipped by default.
        const bool found = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, ~(1 << 3));
        EXPECT_EQ(found, step.distance > 0);
        if (found) {
            EXPECT_NEAR(hit.distance, step.distance, 1e-3f);
        }
    }
}

TEST_F(ColliderComponentTest, ACapsuleResizedEveryStepIsWhatTheWorldSees) {
    GameObject* player = GameObject::Create("Player");
    auto* capsule = player->AddComponent<CapsuleCollider>();
    capsule->radius = 0.3f;
    capsule->height = 2.0f;
    RaycastHit hit;
    // These heights all stay above twice the radius, 0.6, so the capsule keeps a straight middle
    // and its top is at height / 2.
    for (const float height : {2.0f, 1.6f, 1.2f, 0.95f, 1.4f}) {
        capsule->height = height;
        Steps(1);
        EXPECT_NEAR(capsule->bounds().max.y, height / 2, 1e-3f);
        ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
        EXPECT_NEAR(hit.point.y, height / 2, 1e-3f);
    }
    // On its side, the last height of 1.4 gives half a length of 0.7 along x, and only the radius
    // is left along y.
    capsule->direction = 0;  // lying along X
    Steps(1);
    EXPECT_NEAR(capsule->bounds().max.x, 0.7f, 1e-3f);
    EXPECT_NEAR(capsule->bounds().max.y, 0.3f, 1e-3f);
}

TEST_F(ColliderComponentTest, BadShapesAreReportedWithTheirObjectAndJoinOnceFixed) {
    GameObject* pole = GameObject::Create("Pole");
    auto* sphere = pole->AddComponent<SphereCollider>();
    sphere->radius = 0;
    Steps(1);
    EXPECT_TRUE(Logged("SphereCollider on 'Pole'"));
    // The zero radius keeps the sphere out of the world but leaves the component in place, so a
    // valid radius and one more step are enough to join.
    EXPECT_FALSE(sphere->isInWorld());
    sphere->radius = 0.5f;
    Steps(1);
    EXPECT_TRUE(sphere->isInWorld());

    GameObject* rock = GameObject::Create("Rock");
    rock->AddComponent<MeshCollider>()->mesh = "teapot";
    // Several steps with the mesh still unknown would expose a report that is repeated per step.
    Steps(3);
    EXPECT_TRUE(Logged("MeshCollider on 'Rock': unknown mesh \"teapot\""));
    const auto count = std::count_if(Problems().begin(), Problems().end(), [](const std::string& p) {
        return p.find("'Rock'") != std::string::npos;
    });
    EXPECT_EQ(count, 1) << "one line, not one per step";

    GameObject* capsule = GameObject::Create("Odd");
    capsule->AddComponent<CapsuleCollider>()->direction = 5;
    Steps(1);
    EXPECT_TRUE(Logged("CapsuleCollider on 'Odd': direction 5"));
}

TEST_F(ColliderComponentTest, AColliderChoosesHowItsFrictionCombinesWithWhatItTouches) {
    // A frictionless crate slides over a floor of friction 0.6 at 3 m/s for half a second.
    struct Case {
        int rule;
        float minSpeed, maxSpeed;
    };
    // Friction f slows a crate by f * 9.81 m/s per second: 0.3 over 0.5 s takes 1.47 off the 3 m/s
    // and leaves 1.53; 0.6 takes 2.94 and leaves about 0.06.
    const Case cases[] = {
        {0, 1.3f, 1.8f},   // average 0.3: it slows by about 2.9 m/s per second
        {1, 2.95f, 3.0f},  // minimum 0: nothing slows it
        {2, 2.95f, 3.0f},  // product 0
        {3, 0.0f, 0.3f},   // maximum 0.6: it comes to a stop
    };
    // The floor's own combine rule is left as it comes, so the differences between the crates come
    // from the crates' rules alone.
    StaticBox("Floor", {0, -0.5f, 0}, {100, 1, 100})->GetComponent<BoxCollider>()->friction = 0.6f;
    float z = -20.0f;
    std::vector<std::pair<Rigidbody*, const Case*>> crates;
    for (const auto& c : cases) {
        GameObject* crate = DynamicBox("Crate", {0, 0.5f, z});
        auto* box = crate->GetComponent<BoxCollider>();
        box->friction = 0.0f;
        box->frictionCombine = c.rule;
        crates.emplace_back(crate->GetComponent<Rigidbody>(), &c);
        // The lanes are 10 m apart along z while the crates slide along x, so they do not run into
        // each other.
        z += 10.0f;
    }
    Steps(10);  // settled on the floor
    for (auto& [body, c] : crates) body->SetVelocity({3, 0, 0});
    Steps(25);
    for (auto& [body, c] : crates) {
        SCOPED_TRACE(c->rule);
        EXPECT_GE(body->velocity().x, c->minSpeed);
        EXPECT_LE(body->velocity().x, c->maxSpeed);
    }
    GameObject* odd = DynamicBox("Odd", {0, 0.5f, 20});
    odd->GetComponent<BoxCollider>()->frictionCombine = 7;
    Steps(1);
    EXPECT_TRUE(Logged("BoxCollider on 'Odd': frictionCombine 7 is not 0 (average)"));
}

TEST_F(ColliderComponentTest, MeshCollidersAreStaticTrianglesOrBoundsBoxesUnderABody) {
    GameObject* ramp = GameObject::Create("Ramp");
    ramp->transform()->localScale = {10, 1, 10};
    ramp->AddComponent<MeshCollider>()->mesh = "plane";
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({4, 5, 4}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject, ramp);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({4, -5, 4}, {0, 1, 0})) << "no hits from behind";

    GameObject* barrel = GameObject::Create("Barrel");
    barrel->transform()->SetPosition({20, 5, 0});
    barrel->AddComponent<MeshCollider>()->mesh = "cylinder";
    // The body is added after the collider, so the mesh has to change from triangles to its bounds
    // box at that moment, and the report is expected before any step runs.
    barrel->AddComponent<Rigidbody>();
    EXPECT_TRUE(Logged("MeshCollider on 'Barrel'"));
    ASSERT_TRUE(Physics::Raycast({20, 10, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 6.0f, 1e-4f);
    EXPECT_EQ(hit.rigidbody, barrel->GetComponent<Rigidbody>());
}

}  // namespace
}  // namespace physicstest
