// Physics components from scene content, joints, the layer table and gravity, and the reset between runs.

#include <algorithm>

#include "PhysicsComponentsFixture.h"

namespace physicstest {
namespace {

using namespace eng;

using PhysicsContentTest = PhysicsComponentsTest;

// The hook names its connected body as @Ball although the ball comes later in the list, so the
// reference can only be resolved once that object exists. The pillar carries two colliders, a
// solid mesh and a trigger capsule.
constexpr const char* kScene = R"({"objects": [
  {"name": "Floor", "transform": {"position": [0, -0.5, 0]},
   "components": [{"type": "BoxCollider", "fields": {"size": [40, 1, 40], "friction": 0.8}}]},
  {"name": "Crate", "layer": 9, "transform": {"position": [0, 3, 0]},
   "components": [{"type": "Rigidbody", "fields": {"mass": 2.5, "drag": 0.1, "constraints": 112}},
                  {"type": "BoxCollider", "fields": {"size": [1, 1, 1], "center": [0, 0, 0]}}]},
  {"name": "Hook", "transform": {"position": [5, 5, 0]},
   "components": [{"type": "Rigidbody", "fields": {"isKinematic": true}},
                  {"type": "SpringJoint", "fields": {"connectedBody": "@Ball", "spring": 50, "damper": 2,
                                                     "maxDistance": 1}}]},
  {"name": "Ball", "transform": {"position": [5, 4, 0]},
   "components": [{"type": "Rigidbody", "fields": {"freezeRotation": true}},
                  {"type": "SphereCollider", "fields": {"radius": 0.25}}]},
  {"name": "Pillar", "transform": {"position": [-5, 1, 0], "scale": [1, 2, 1]},
   "components": [{"type": "MeshCollider", "fields": {"mesh": "cylinder"}},
                  {"type": "CapsuleCollider", "fields": {"radius": 0.2, "height": 1, "direction": 2,
                                                         "isTrigger": true}}]},
  {"name": "Npc", "transform": {"position": [10, 1.1, 0]},
   "components": [{"type": "CharacterController", "fields": {"radius": 0.4, "height": 1.8,
                                                             "slopeLimit": 40, "stepOffset": 0.25}}]}
]})";

TEST_F(PhysicsContentTest, ASceneWithPhysicsComponentsLoadsAndSimulates) {
    const LoadResult result = SceneLoader::LoadText(kScene, "physics.json");
    ASSERT_TRUE(result.ok);
    // errors.front() is evaluated only if the check fails, so it is never called on an empty list.
    EXPECT_TRUE(result.errors.empty()) << result.errors.front();
    GameObject* crate = GameObject::Find("Crate");
    auto* body = crate->GetComponent<Rigidbody>();
    EXPECT_FLOAT_EQ(body->mass, 2.5f);
    // The plain number 112 in the scene must equal the FreezeRotation bits.
    EXPECT_EQ(body->constraints, RigidbodyConstraints::FreezeRotation);
    EXPECT_FLOAT_EQ(GameObject::Find("Floor")->GetComponent<BoxCollider>()->friction, 0.8f);
    auto* joint = GameObject::Find("Hook")->GetComponent<SpringJoint>();
    EXPECT_EQ(joint->connectedBody.Get(), GameObject::Find("Ball")->GetComponent<Rigidbody>());
    EXPECT_EQ(GameObject::Find("Npc")->GetComponent<CharacterController>()->stepOffset, 0.25f);

    // These 5 s give the crate time to land and the spring's swing time to die down.
    Steps(250);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.03f);
    // The ball hangs from the hook's anchor: slack for 1 m, then stretched by its weight.
    const float stretch = 9.81f / 50.0f;
    // The 4.0 is the ball's own starting height: it falls the 1 m of slack and then 9.81 / 50 =
    // 0.196 m of stretch, ending near 2.80.
    EXPECT_NEAR(GameObject::Find("Ball")->transform()->position().y, 4.0f - 1.0f - stretch, 0.05f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-5, 10, 0}, {0, -1, 0}, hit));
    // The pillar's centre is at y = 1 and half of 4 m is 2, so the top is at 3.
    EXPECT_NEAR(hit.point.y, 3.0f, 1e-3f) << "the cylinder, scaled to 4 m";
    // The last argument lets the cast see triggers; without it the capsule would be skipped.
    ASSERT_TRUE(Physics::Raycast({-5, 1, -5}, {0, 0, 1}, hit, 100.0f, ~0, true));
    EXPECT_EQ(hit.collider, GameObject::Find("Pillar")->GetComponent<CapsuleCollider>()) << "the trigger";
}

TEST_F(PhysicsContentTest, BadPhysicsFieldsAreReportedAndTheRestLoads) {
    const LoadResult result = SceneLoader::LoadText(R"({"objects": [
      {"name": "A", "components": [{"type": "Rigidbody", "fields": {"mass": "heavy"}},
                                   {"type": "BoxColider"}]},
      {"name": "B", "components": [{"type": "SphereCollider", "fields": {"radius": 1}}]}]})",
                                                    "bad.json");
    // A bad field or an unknown type does not fail the load: ok stays true and the two problems
    // get an entry each.
    ASSERT_TRUE(result.ok);
    ASSERT_EQ(result.errors.size(), 2u);
    const auto mentions = [&](const char* text) {
        return std::any_of(result.errors.begin(), result.errors.end(),
                           [&](const std::string& e) { return e.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(mentions("objects[0].components[0].fields.mass"));
    EXPECT_TRUE(mentions("unknown type \"BoxColider\""));
    // B follows the faulty object in the list, so finding its sphere in the world shows that
    // loading carried on.
    EXPECT_TRUE(GameObject::Find("B")->GetComponent<SphereCollider>()->isInWorld());
}

TEST_F(PhysicsContentTest, AJointFollowsItsConnectedBodyAsItChanges) {
    GameObject* dragger = GameObject::Create("Rigidbody dragger");
    dragger->AddComponent<Rigidbody>()->isKinematic = true;
    auto* joint = dragger->AddComponent<SpringJoint>();
    joint->spring = 75;
    joint->damper = 10;
    GameObject* crate = DynamicBox("Crate", {3, 0, 0});
    // Without gravity the crate ends level with the dragger instead of sagging below it on the
    // spring.
    crate->GetComponent<Rigidbody>()->useGravity = false;
    Steps(5);
    EXPECT_NEAR(crate->transform()->position().x, 3.0f, 1e-4f) << "joined to a fixed point where it was";

    dragger->transform()->SetPosition({3, 0, 0});  // grab the crate at its centre
    joint->connectedBody = crate->GetComponent<Rigidbody>();
    // The anchor is taken from the poses when the joint connects, here with both centres at the
    // same place, hence 0. The step has to run before the dragger moves up, or the 2 m offset
    // would become part of the anchor and nothing would pull.
    Steps(1);
    EXPECT_NEAR(joint->connectedAnchor.x, 0.0f, 1e-4f);
    dragger->transform()->SetPosition({3, 2, 0});  // pull it up
    Steps(100);
    EXPECT_NEAR(crate->transform()->position().y, 2.0f, 0.1f);

    joint->connectedBody = nullptr;  // let go
    dragger->transform()->SetPosition({3, 10, 0});
    // Still joined, the crate would be drawn towards y = 10; let go, it only drifts on from about
    // 2.
    Steps(20);
    EXPECT_LT(crate->transform()->position().y, 5.0f);

    GameObject* loose = GameObject::Create("Loose");
    loose->AddComponent<SpringJoint>();
    EXPECT_TRUE(Logged("SpringJoint on 'Loose': needs a Rigidbody"));
}

TEST_F(PhysicsContentTest, LayerTableGravityAndLayerNamesAreBackToDefaultsAfterReset) {
    Physics::IgnoreLayerCollision(8, 9);
    // The layers are swapped here on purpose: the table has to be symmetrical.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    Physics::SetGravity({0, -1, 0});
    LayerMask::SetLayerName(15, "Platforms");
    // A number works as a layer name too: "31" sets bit 31.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Platforms", "31"}), 1 | (1 << 15) | (1 << 31));
    EXPECT_EQ(LayerMask::NameToLayer("Nothing"), -1);
    EXPECT_EQ(LayerMask::GetMask({"Nothing"}), 0);
    EXPECT_TRUE(Logged("no layer is named \"Nothing\""));

    Engine::Reset();
    // Reset puts the settings back but leaves a world installed, so no new Install is needed
    // before the checks.
    ASSERT_TRUE(Physics::IsInstalled());
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
    EXPECT_FLOAT_EQ(Physics::gravity().y, -9.81f);
    EXPECT_EQ(LayerMask::NameToLayer("Platforms"), -1);
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");
}

TEST_F(PhysicsContentTest, IgnoredLayersNeitherCollideNorTrigger) {
    Physics::IgnoreLayerCollision(8, 12);
    StaticBox("Floor", {0, -0.5f, 0}, {20, 1, 20}, 12);
    GameObject* crate = DynamicBox("Crate", {0, 1, 0});
    crate->SetLayer(8);
    Steps(50);
    // One second of free fall covers about 4.9 m, so the crate ends far below the floor, on which
    // it would rest at y = 0.5.
    EXPECT_LT(crate->transform()->position().y, -1.0f) << "fell through";
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10.0f, 1 << 12)) << "casts ignore the table";
}

TEST_F(PhysicsContentTest, InstallingAgainRebuildsEveryComponentInTheNewWorld) {
    GameObject* crate = DynamicBox("Crate", {0, 5, 0});
    StaticBox("Wall", {0, 0, 5}, {1, 1, 1});
    ASSERT_TRUE(Physics::Install("null"));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    Steps(10);
    EXPECT_FLOAT_EQ(crate->transform()->position().y, 5.0f) << "the null world moves nothing";
    // An unknown name is refused and leaves physics installed.
    EXPECT_FALSE(Physics::Install("havok"));
    EXPECT_TRUE(Physics::IsInstalled());
    ASSERT_TRUE(Physics::Install("bullet"));
    // The wall is found without being created again and before any step: installing has to carry
    // the existing components over.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    Steps(10);
    EXPECT_LT(crate->transform()->position().y, 5.0f);
}

}  // namespace
}  // namespace physicstest
