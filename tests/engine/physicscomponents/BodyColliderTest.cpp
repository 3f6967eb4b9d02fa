// Colliders on the bones of a body (an enemy's hit boxes under its kinematic body): the world sees each
// bone where the animation put it, the collider stays the same one while it moves, and every kind of
// change is picked up after steps in which nothing changed.

#include <functional>

#include "PhysicsComponentsFixture.h"
#include "engine/physics/components/PhysicsScene.h"

namespace physicstest {
namespace {

using namespace eng;

using BodyColliderTest = PhysicsComponentsTest;

/// A kinematic "Enemy" with a "Hips" joint 1 m up and a hit box "Arm" under it.
struct Rig {
    GameObject* root;
    Transform* hips;
    GameObject* arm;
    BoxCollider* box;
    Rigidbody* body;
};

Rig MakeRig(const glm::vec3& armAt, const glm::vec3& size) {
    Rig rig;
    rig.root = GameObject::Create("Enemy");
    GameObject* hips = GameObject::Create("Hips");
    hips->transform()->SetParent(rig.root->transform(), false);
    hips->transform()->localPosition = {0, 1, 0};
    rig.hips = hips->transform();
    rig.arm = GameObject::Create("Arm");
    rig.arm->transform()->SetParent(rig.hips, false);
    rig.arm->transform()->localPosition = armAt;
    rig.box = rig.arm->AddComponent<BoxCollider>();
    rig.box->size = size;
    rig.body = rig.root->AddComponent<Rigidbody>();
    rig.body->isKinematic = true;
    return rig;
}

TEST_F(BodyColliderTest, AnAnimatedBoneIsHitWhereItIsNowAndStaysTheSameCollider) {
    const Rig rig = MakeRig({1, 0, 0}, glm::vec3{0.2f});
    Steps(1);
    const physics::ColliderId id = PhysicsScene::ColliderIdOf(*rig.box);
    ASSERT_TRUE(id);
    RaycastHit hit;
    glm::vec3 was = rig.arm->transform()->position();
    for (int step = 1; step <= 12; ++step) {
        SCOPED_TRACE(step);
        // The walk moves the body, the animation turns the joint: the arm swings round as it goes.
        rig.root->transform()->SetPosition({0.1f * step, 0, 0});
        rig.hips->localRotation = glm::angleAxis(glm::radians(30.0f * step), glm::vec3{0, 1, 0});
        Steps(1);
        const glm::vec3 now = rig.arm->transform()->position();
        ASSERT_TRUE(Physics::Raycast(now + glm::vec3{0, 5, 0}, {0, -1, 0}, hit));
        EXPECT_EQ(hit.collider, rig.box);
        EXPECT_EQ(hit.rigidbody, rig.body);
        EXPECT_NEAR(hit.point.y, 1.1f, 1e-4f);
        EXPECT_FALSE(Physics::Raycast(was + glm::vec3{0, 5, 0}, {0, -1, 0})) << "nothing left where it was";
        EXPECT_EQ(PhysicsScene::ColliderIdOf(*rig.box), id) << "moved on its body, not rebuilt";
        was = now;
    }
    EXPECT_NEAR(rig.box->bounds().center().x, was.x, 1e-4f);

    rig.box->friction = 0.1f;  // a new surface is a new collider in the world
    Steps(1);
    EXPECT_NE(PhysicsScene::ColliderIdOf(*rig.box), id);
    EXPECT_TRUE(rig.box->isInWorld());
}

TEST_F(BodyColliderTest, ABoneSwingingInATriggerEntersItOnceAndStaysUntilItLeaves) {
    GameObject* zone = StaticBox("Zone", {0, 1, -1.5f}, {1, 1, 1});
    zone->GetComponent<Collider>()->isTrigger = true;
    auto* sensor = zone->AddComponent<Sensor>();
    const Rig rig = MakeRig({1.5f, 0, 0}, glm::vec3{0.2f});  // beside the zone, not in it
    Steps(3);
    ASSERT_TRUE(sensor->calls.empty());
    for (int step = 0; step < 20; ++step) {  // a quarter turn takes it in, wagging by a few degrees each step
        const float angle = step % 2 ? 93.0f : 87.0f;
        rig.hips->localRotation = glm::angleAxis(glm::radians(angle), glm::vec3{0, 1, 0});
        Steps(1);
    }
    rig.hips->localRotation = {1, 0, 0, 0};
    Steps(2);
    EXPECT_EQ(sensor->Count("TriggerEnter Arm"), 1);
    EXPECT_EQ(sensor->Count("TriggerStay Arm"), 19);
    EXPECT_EQ(sensor->Count("TriggerExit Arm"), 1);
    ASSERT_FALSE(sensor->calls.empty());
    EXPECT_EQ(sensor->calls.back(), "TriggerExit Arm");
}

TEST_F(BodyColliderTest, BoneCollidersLeftAloneForStepsStillFollowEachLaterChange) {
    // A collider on a body is only looked at again when something changed: every kind of change must count.
    const Rig rig = MakeRig({0, 0, 0}, glm::vec3{1.0f});
    RaycastHit hit;
    const struct {
        const char* change;
        std::function<void()> apply;
        float distance;    // of the first hit down from (0, 10, 0); 0: no hit
        const char* body;  // the object of the body it is part of; null: static
    } steps[] = {
        {"nothing", [] {}, 8.5f, "Enemy"},
        {"the bone moved",
         [&] {
             rig.arm->transform()->localPosition = {0, 1, 0};
         },
         7.5f, "Enemy"},
        {"the body moved",
         [&] {
             rig.root->transform()->SetPosition({0, -1, 0});
         },
         8.5f, "Enemy"},
        {"a joint above it turned",
         [&] {
             rig.hips->localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3{0, 0, 1});
         },
         0.0f, "Enemy"},
        {"it turned back",
         [&] {
             rig.hips->localRotation = {1, 0, 0, 0};
         },
         8.5f, "Enemy"},
        {"the bone scaled",
         [&] {
             rig.arm->transform()->localScale = {1, 3, 1};
         },
         7.5f, "Enemy"},
        {"its size changed",
         [&] {
             rig.box->size = {1, 2, 1};
         },
         6.0f, "Enemy"},
        {"its center changed",
         [&] {
             rig.box->center = {0, 0.5f, 0};
         },
         4.5f, "Enemy"},
        {"it became a trigger", [&] { rig.box->isTrigger = true; }, 0.0f, "Enemy"},
        {"it is solid again", [&] { rig.box->isTrigger = false; }, 4.5f, "Enemy"},
        {"its layer left the mask", [&] { rig.arm->SetLayer(3); }, 0.0f, "Enemy"},
        {"its layer is back", [&] { rig.arm->SetLayer(0); }, 4.5f, "Enemy"},
        {"its body went", [&] { rig.body->enabled = false; }, 4.5f, nullptr},
        {"its body is back", [&] { rig.body->enabled = true; }, 4.5f, "Enemy"},
        {"it moved to a body of its own",
         [&] {
             GameObject* other = GameObject::Create("Other");
             other->transform()->SetPosition({0, -2, 0});
             other->AddComponent<Rigidbody>()->isKinematic = true;
             rig.arm->transform()->SetParent(other->transform());
         },
         4.5f, "Other"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        Steps(3);  // idle steps first
        step.apply();
        Steps(1);
        const bool found = Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 100.0f, ~(1 << 3));
        EXPECT_EQ(found, step.distance > 0);
        if (!found) continue;
        EXPECT_NEAR(hit.distance, step.distance, 1e-3f);
        EXPECT_EQ(hit.collider, rig.box);
        EXPECT_EQ(hit.rigidbody ? hit.rigidbody->gameObject()->name : "none", step.body ? step.body : "none");
    }
}

}  // namespace
}  // namespace physicstest
