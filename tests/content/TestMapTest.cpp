// The test map: it loads without a single error with every module registered, and its geometry is
// what the player tests rely on (floor, walls, slopes, ceiling, platform, targets) on real physics.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <glm/geometric.hpp>
#include <sstream>

#include "app/GameSetup.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/RegisterPhysics.h"
#include "engine/physics/components/Rigidbody.h"
#include "engine/render/RegisterRender.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RegisterUi.h"
#include "missions/TestTarget.h"
#include "tests/support/LogCapture.h"

namespace {

// Loads the test map into a freshly reset engine with the Bullet back end installed, then probes
// the built scene with rays and object lookups. Each test calls LoadTestMap itself and asserts
// `ok` before it touches the scene, because the later checks dereference objects that exist only
// after a good load. Cast turns a ray into the hit that the tests compare with names, tags,
// layers, normals and heights.
class TestMapTest : public ::testing::Test {
protected:
    // The reset comes first so that nothing from an earlier test remains. Component types must be
    // registered before a scene that names them is loaded. A failed ASSERT here makes GoogleTest
    // skip the test body, so no ray is cast without a physics back end.
    void SetUp() override {
        eng::Engine::Reset();
        RegisterGame();
        eng::RegisterPhysics();
        eng::RegisterRender();
        eng::RegisterAudio();
        eng::RegisterUi();
        eng::RegisterComponent<TestTarget>();
        ASSERT_TRUE(eng::Physics::Install("bullet"));
    }
    void TearDown() override { eng::Engine::Reset(); }

    /// Builds data/scenes/testmap.json into the scene; every error line goes to `log`.
    static eng::LoadResult LoadTestMap() {
        // An unreadable resource ends in a default LoadResult instead of a parse attempt; the
        // callers see it through their check of `ok`.
        const auto text = eng::LoadTextResource("scenes/testmap.json");
        if (!text) return {};
        return eng::SceneLoader::LoadText(*text, "scenes/testmap.json");
    }

    // ASSERT macros need a function that returns void, so a miss is recorded with EXPECT and the
    // hit is returned all the same. A test that has to stop on a miss asserts on `gameObject`
    // itself.
    static eng::RaycastHit Cast(glm::vec3 from, glm::vec3 direction) {
        eng::RaycastHit hit;
        EXPECT_TRUE(eng::Physics::Raycast(from, direction, hit)) << "nothing along the ray";
        return hit;
    }
};

TEST_F(TestMapTest, LoadsCleanAndIsInTheBuildList) {
    // The capture has to exist before the load, or the error lines written while the scene is
    // built would not be counted.
    testsupport::LogCapture log;
    const eng::LoadResult result = LoadTestMap();
    ASSERT_TRUE(result.ok) << log.All();
    EXPECT_TRUE(result.errors.empty()) << log.All();
    EXPECT_EQ(log.Errors(), 0) << log.All();
    for (const char* tagged : {"Games", "PlayerPosition", "GenerateGangstersPoints"})
        EXPECT_NE(eng::GameObject::FindWithTag(tagged), nullptr) << tagged;
    EXPECT_NE(eng::GameObject::Find("UI Root"), nullptr);
    EXPECT_NE(eng::GameObject::Find("LoadGame"), nullptr);
    // The path given to Find starts below the tagged object and uses slashes for each level, so
    // renaming a parent such as Map1 breaks the lookup as surely as renaming the point.
    eng::Transform* points = eng::GameObject::FindWithTag("PlayerPosition")->transform();
    ASSERT_NE(points->Find("Map1/PlayerPos4"), nullptr);
    EXPECT_EQ(points->Find("Map1/PlayerPos4")->position(), glm::vec3(0, 1, 0));
    EXPECT_NE(
        eng::GameObject::FindWithTag("GenerateGangstersPoints")->transform()->Find("Map3/BombBreak/Point1"),
        nullptr);

    ASSERT_TRUE(eng::SceneManager::LoadBuildList());
    // A result of 0 fails too: the map must be listed, but not as the first scene.
    EXPECT_GT(eng::SceneManager::BuildIndexOf("testmap"), 0);
}

TEST_F(TestMapTest, SurfacesCarryTheirTagsAndLayers) {
    ASSERT_TRUE(LoadTestMap().ok);
    const glm::vec3 eye{0.0f, 1.8f, 0.0f};  // the spawn point's eye height
    // Each row is one ray and the first object it must meet. The floor row starts at (5, 5, 5) and
    // goes straight down to Ground. Moving an object into one of these lines changes the hit, even
    // when the expected object itself is untouched.
    const struct {
        const char* what;
        glm::vec3 from, direction;
        const char* object;
        const char* tag;
        int layer;
    } cases[] = {
        {"floor", {5, 5, 5}, {0, -1, 0}, "Ground", "Dirt", 31},
        {"straight ahead of the spawn", eye, {0, 0, 1}, "WallNorth", "Metal", 30},
        {"behind the spawn", eye, {0, 0, -1}, "BrickPillar", "Untagged", 27},
        {"to the left of the spawn", {0, 1.5f, 0}, {-1, 0, 0}, "ObstacleWall", "Wood", 30},
        {"far right", {0, 1.5f, 0}, {1, 0, 0}, "WallEast", "Metal", 30},
        {"metal crate", {-4, 5, -6}, {0, -1, 0}, "MetalCrate", "Metal", 28},
        {"wood crate", {4, 5, -6}, {0, -1, 0}, "WoodCrate", "Wood", 29},
        {"moving platform", {12, 5, -10}, {0, -1, 0}, "MovingPlatform", "Metal", 15},
    };
    for (const auto& c : cases) {
        const eng::RaycastHit hit = Cast(c.from, c.direction);
        ASSERT_NE(hit.gameObject, nullptr) << c.what;
        EXPECT_EQ(hit.gameObject->name, c.object) << c.what;
        EXPECT_EQ(hit.gameObject->tag, c.tag) << c.what;
        EXPECT_EQ(hit.gameObject->layer(), c.layer) << c.what;
    }
    // The same ray as in the table's last row, cast again for the body behind the collider.
    // Kinematic means that code moves the platform and forces do not.
    const eng::RaycastHit platform = Cast({12, 5, -10}, {0, -1, 0});
    ASSERT_NE(platform.rigidbody, nullptr);
    EXPECT_TRUE(platform.rigidbody->isKinematic);
}

TEST_F(TestMapTest, SlopesAndCeilingHaveTheShapesTheWalkerTestsNeed) {
    ASSERT_TRUE(LoadTestMap().ok);
    // The angle between the surface normal and straight up equals the slope: a level floor has a
    // dot product of 1 and gives 0 degrees, a dot product of about 0.643 gives 50. The clamp
    // matters because rounding can push the product just past 1, where acos returns NaN.
    auto slopeDegrees = [](const eng::RaycastHit& hit) {
        return glm::degrees(std::acos(glm::clamp(glm::dot(hit.normal, glm::vec3(0, 1, 0)), -1.0f, 1.0f)));
    };
    const eng::RaycastHit steep = Cast({-15, 20, 12}, {0, -1, 0});
    EXPECT_EQ(steep.gameObject->name, "SteepSlope");
    EXPECT_GT(slopeDegrees(steep), 40.0f);
    EXPECT_NEAR(slopeDegrees(steep), 50.0f, 0.5f);
    const eng::RaycastHit gentle = Cast({-23, 20, 12}, {0, -1, 0});
    EXPECT_EQ(gentle.gameObject->name, "GentleSlope");
    EXPECT_NEAR(slopeDegrees(gentle), 20.0f, 0.5f);
    // The low end of each slope meets the floor, so the walker can step onto it.
    EXPECT_EQ(Cast({-15, 0.3f, 2}, {0, 0, 1}).gameObject->name, "SteepSlope");

    // Room to stand under the ceiling only crouched: its underside is 1.3 m above the floor.
    const eng::RaycastHit ceiling = Cast({12, 0.5f, 10}, {0, 1, 0});
    EXPECT_EQ(ceiling.gameObject->name, "LowCeiling");
    EXPECT_NEAR(ceiling.point.y, 1.3f, 1e-3f);
}

TEST_F(TestMapTest, TargetsCountHeadAndBodyHitsThroughTheirReceiver) {
    ASSERT_TRUE(LoadTestMap().ok);
    // Created after the load, so it holds only what the shots write.
    testsupport::LogCapture log;
    const glm::vec3 eye{0.0f, 1.8f, 0.0f};
    // The order of the rows matters, since `count` is the running total of one target: the head
    // shot comes first and logs count=1, the body shot then logs count=2 with head=0.
    const struct {
        glm::vec3 aim;
        const char* tag;
        const char* line;
    } shots[] = {
        {{-2, 1.7f, 10}, "GangsterHead", "TestTarget: hit head=1 count=1"},
        {{-2, 0.9f, 10}, "GangsterBody", "TestTarget: hit head=0 count=2"},
    };
    for (const auto& s : shots) {
        // The direction is the plain difference of two points and is not normalised; the first
        // shot uses (-2, -0.1, 10).
        const eng::RaycastHit hit = Cast(eye, s.aim - eye);
        ASSERT_NE(hit.gameObject, nullptr);
        EXPECT_EQ(hit.gameObject->tag, s.tag);
        // What a shot does: the head-shot flag goes to the hit object and its parents.
        hit.gameObject->SendMessageUpwards("ApplyDamage", hit.gameObject->CompareTag("GangsterHead"));
        EXPECT_TRUE(log.Contains(s.line)) << log.All();
    }
    // Two hits with one head shot must agree with the two log lines. TargetFar staying at 0 shows
    // that the message climbs only through the parents of the object that was hit.
    const auto* near = eng::GameObject::Find("Targets/TargetNear")->GetComponent<TestTarget>();
    EXPECT_EQ(near->hitCount, 2);
    EXPECT_EQ(near->headCount, 1);
    EXPECT_EQ(eng::GameObject::Find("Targets/TargetFar")->GetComponent<TestTarget>()->hitCount, 0);
}

}  // namespace
