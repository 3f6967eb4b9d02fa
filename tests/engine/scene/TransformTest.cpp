// Transform: world and local poses through the hierarchy, re-parenting with and without keeping the
// world pose, euler conventions, point and direction conversions, child paths and cycle refusal.

#include <functional>
#include <glm/gtc/epsilon.hpp>
#include <glm/gtx/string_cast.hpp>

#include "SceneTestSupport.h"

namespace scenetest {
namespace {

using eng::GameObject;
using eng::Transform;

// Compares each component with an absolute tolerance, since quarter turns leave tiny remainders
// where the exact result is 0. Angles are not wrapped: 0 and 360 count as different.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

class SceneTransforms : public SceneTest {};

TEST_F(SceneTransforms, WorldPoseComposesTheParentChain) {
    Transform* parent = GameObject::Create("P")->transform();
    Transform* child = GameObject::Create("C")->transform();
    // With false the child keeps its local values and its world pose follows the new parent;
    // without it the world pose is kept and the local values are worked out again.
    child->SetParent(parent, false);
    parent->localPosition = {10, 0, 0};
    parent->SetLocalEulerAngles({0, 90, 0});
    parent->localScale = glm::vec3(2);
    child->localPosition = {0, 0, 1};

    EXPECT_TRUE(Near(parent->forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(parent->right(), {0, 0, -1}));
    // Scale comes first, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), the yaw of
    // 90 turns it to (2, 0, 0), and the parent's place adds 10.
    EXPECT_TRUE(Near(child->position(), {12, 0, 0}));
    EXPECT_TRUE(Near(child->lossyScale(), glm::vec3(2)));
    EXPECT_TRUE(Near(parent->InverseTransformPoint(child->position()), {0, 0, 1}));
    // Directions are only rotated. With the parent's scale the result would be (2, 0, 0).
    EXPECT_TRUE(Near(parent->TransformDirection({0, 0, 1}), {1, 0, 0}));
    EXPECT_TRUE(Near(parent->InverseTransformDirection({1, 0, 0}), {0, 0, 1}));

    child->SetPosition({10, 0, 0});
    EXPECT_TRUE(Near(child->localPosition, {0, 0, 0}));
    child->SetParent(nullptr);  // the world pose stays
    EXPECT_TRUE(Near(child->position(), {10, 0, 0}));
    EXPECT_TRUE(Near(child->eulerAngles(), {0, 90, 0}));
    // The scale of 2 came from the parent; after detaching, the child's own local scale has to
    // carry it.
    EXPECT_TRUE(Near(child->localScale, glm::vec3(2)));
}

// Guards against stale world values. The leaf is read before and after each change made to itself
// or above it, so a value remembered from the last read shows up as a wrong position or an
// unchanged version.
TEST_F(SceneTransforms, WorldValuesFollowEveryChangeAboveAfterTheyWereRead) {
    Transform* root = GameObject::Create("Root")->transform();
    Transform* mid = GameObject::Create("Mid")->transform();
    Transform* leaf = GameObject::Create("Leaf")->transform();
    Transform* other = GameObject::Create("Other")->transform();
    mid->SetParent(root, false);
    leaf->SetParent(mid, false);
    leaf->localPosition = {0, 0, 1};
    other->localPosition = {0, 5, 0};
    ASSERT_TRUE(Near(leaf->position(), {0, 0, 1}));  // read first: later reads must not keep it

    const uint64_t before = leaf->worldVersion();
    EXPECT_EQ(leaf->worldVersion(), before) << "nothing moved";
    // The version stands for the world pose, not for the number of writes, so writing an equal
    // value must leave it alone.
    leaf->localPosition = leaf->localPosition;  // written back unchanged
    EXPECT_EQ(leaf->worldVersion(), before);

    // The steps build on each other: every expected pose includes the changes before it, so they
    // cannot be reordered or run alone.
    const struct {
        const char* change;
        std::function<void()> apply;
        glm::vec3 position;
        glm::vec3 scale;
    } steps[] = {
        {"root moved",
         [&] {
             root->localPosition = {10, 0, 0};
         },
         {10, 0, 1},
         glm::vec3(1)},
        {"root turned",
         [&] {
             // The leaf is 1 along the root's forward, which now points along +X, so it sits at 10
             // + 1.
             root->SetLocalEulerAngles({0, 90, 0});
         },
         {11, 0, 0},
         glm::vec3(1)},
        {"middle scaled", [&] { mid->localScale = glm::vec3(2); }, {12, 0, 0}, glm::vec3(2)},
        {"leaf moved in world space",
         [&] {
             // Turns into a local position of (0, 0, 5): 10 from the root along its forward,
             // halved by the middle's scale. The next step relies on it, as 5 x 2 gives the 10 in
             // (0, 5, 10).
             leaf->SetPosition({20, 0, 0});
         },
         {20, 0, 0},
         glm::vec3(2)},
        {"middle re-parented", [&] { mid->SetParent(other, false); }, {0, 5, 10}, glm::vec3(2)},
        {"new parent moved", [&] { other->localPosition.y = 7; }, {0, 7, 10}, glm::vec3(2)},
    };
    uint64_t version = leaf->worldVersion();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        // The version is asked before any position is read, so it has to notice the change by
        // itself. It only has to differ; no step size is expected.
        EXPECT_NE(leaf->worldVersion(), version);
        version = leaf->worldVersion();
        EXPECT_TRUE(Near(leaf->position(), step.position)) << glm::to_string(leaf->position());
        EXPECT_TRUE(Near(leaf->lossyScale(), step.scale));
        EXPECT_TRUE(Near(leaf->TransformPoint({0, 0, 0}), step.position));
        // Checks the way from world to local separately, since it could be out of date while the
        // forward way is right.
        EXPECT_TRUE(Near(leaf->InverseTransformPoint(step.position), {0, 0, 0}));
    }
    EXPECT_TRUE(Near(leaf->forward(), {0, 0, 1})) << "the turned root is no longer above it";
}

// Within the scope, poses are changed through method calls alone, and each must show in the next
// read. The plain field write comes after the scope has closed, and no result is promised here for
// one inside it.
TEST_F(SceneTransforms, InsideAReadScopeWritesThroughTheTransformAreStillSeen) {
    Transform* parent = GameObject::Create("P")->transform();
    Transform* child = GameObject::Create("C")->transform();
    child->SetParent(parent, false);
    child->localPosition = {0, 0, 1};
    {
        // The braces limit the life of this object and so the length of the scope.
        eng::TransformReadScope reading;
        EXPECT_TRUE(Near(child->position(), {0, 0, 1}));
        parent->SetPosition({1, 0, 0});
        EXPECT_TRUE(Near(child->position(), {1, 0, 1}));
        parent->Rotate({0, 90, 0});
        // The child's offset (0, 0, 1) turns to (1, 0, 0) around the parent, which stands at (1,
        // 0, 0).
        EXPECT_TRUE(Near(child->position(), {2, 0, 0}));
        parent->SetLocalEulerAngles({0, 0, 0});
        EXPECT_TRUE(Near(child->position(), {1, 0, 1}));
        child->SetParent(nullptr, false);
        // Detached without keeping the world pose, the child's local (0, 0, 1) becomes its world
        // position.
        EXPECT_TRUE(Near(child->position(), {0, 0, 1}));
    }
    child->SetParent(parent, false);
    parent->localPosition = {5, 0, 0};  // a plain write, outside any scope
    EXPECT_TRUE(Near(child->position(), {5, 0, 1}));
}

TEST_F(SceneTransforms, EulerAnglesRoundTripInTheEngineOrder) {
    // Angles come back between 0 and 360, so the samples use 350 and 270 and not -10 and -90.
    // Their pitch stays away from 90 degrees, where yaw and roll can no longer be told apart.
    for (const glm::vec3 e : {glm::vec3(10, 20, 30), glm::vec3(350, 5, 120), glm::vec3(0, 270, 0)})
        EXPECT_TRUE(Near(eng::QuatToEuler(eng::EulerToQuat(e)), e)) << e.x << " " << e.y << " " << e.z;
    // Z, then X, then Y: pitch down 90 then yaw 90 looks along -Y whatever the yaw.
    EXPECT_TRUE(Near(eng::EulerToQuat({90, 90, 0}) * glm::vec3(0, 0, 1), {0, -1, 0}));
    EXPECT_TRUE(Near(eng::EulerToQuat({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0}));
}

TEST_F(SceneTransforms, RotateTranslateAndLookAt) {
    Transform* t = GameObject::Create("T")->transform();
    t->Rotate({0, 1, 0}, 90);
    t->Translate({0, 0, 2});  // along its own forward
    // After the yaw of 90 forward is +X, so the local move of 2 along Z ends up on the X axis.
    EXPECT_TRUE(Near(t->position(), {2, 0, 0}));
    t->Translate({0, 0, 2}, eng::Space::World);
    EXPECT_TRUE(Near(t->position(), {2, 0, 2}));
    // The argument is a point, not a direction: from (2, 0, 2) to (2, 0, 10) is straight along +Z.
    t->LookAt({2, 0, 10});
    EXPECT_TRUE(Near(t->forward(), {0, 0, 1}));
    EXPECT_TRUE(Near(t->up(), {0, 1, 0}));
}

TEST_F(SceneTransforms, ChildPathsAndCyclesAreHandled) {
    Transform* root = GameObject::Create("Points")->transform();
    Transform* map = GameObject::Create("Map1")->transform();
    Transform* free = GameObject::Create("FreePoint")->transform();
    map->SetParent(root);
    free->SetParent(map);
    free->gameObject()->SetActive(false);

    EXPECT_EQ(root->Find("Map1/FreePoint"), free);  // inactive children count for paths
    EXPECT_EQ(root->Find("Map1/Nope"), nullptr);
    EXPECT_EQ(root->GetChild(0), map);
    EXPECT_EQ(root->GetChild(5), nullptr);
    EXPECT_EQ(free->root(), root);
    EXPECT_TRUE(free->IsChildOf(root));
    // This search starts at the scene's top level, so the path includes the root's name, while
    // Transform::Find above starts below its own transform.
    EXPECT_EQ(GameObject::Find("Points/Map1"), map->gameObject());
    EXPECT_EQ(GameObject::Find("Points/Map1/FreePoint"), nullptr);  // inactive

    // The root would become a child of its own grandchild and the parent chain would never end.
    // The call is refused and leaves the hierarchy as it was.
    root->SetParent(free);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_TRUE(Logged("SetParent: \"Points\" cannot go under \"FreePoint\""));
}

TEST_F(SceneTransforms, ReparentingUnderAnInactiveParentDeactivatesInHierarchy) {
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    GameObject* probe = GameObject::Create("Moved");
    probe->AddComponent<Probe>();
    probe->transform()->SetParent(off->transform());
    EXPECT_TRUE(probe->activeSelf());
    EXPECT_FALSE(probe->activeInHierarchy());
    // No frame has run, so the hook is called from within SetParent.
    EXPECT_TRUE(Journal::Has("Moved.OnDisable"));
    probe->transform()->SetParent(nullptr);
    // The first OnEnable came when the probe was added to an active object, the second from moving
    // back out to the top level.
    EXPECT_EQ(Journal::Count("Moved.OnEnable"), 2);
}

}  // namespace
}  // namespace scenetest
