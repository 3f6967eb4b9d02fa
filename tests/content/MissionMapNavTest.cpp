// The navigation mesh of each of the six mission maps: loading the map builds it from the map's static
// floors and walls, every enemy point is joined to the others by a complete path, and a second load
// takes the mesh from the cache.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "engine/scene/Scene.h"
#include "game/GameSetup.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace eng;

class NavTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        SetLogToStderr(false);
        ASSERT_TRUE(NavMesh::Install("recast"));
    }
    void TearDown() override {
        Engine::Reset();
        SetLogToStderr(true);
    }
    testsupport::LogCapture log;
};

class MissionMapNavTest : public NavTest, public ::testing::WithParamInterface<int> {};

void PointsUnder(const Transform* t, std::vector<glm::vec3>& out) {
    if (!t->gameObject()->activeInHierarchy()) return;
    out.push_back(t->position());
    for (size_t i = 0; i < t->childCount(); ++i) PointsUnder(t->GetChild(i), out);
}

TEST_P(MissionMapNavTest, LoadingTheMapBuildsAMeshThatJoinsItsEnemyPoints) {
    RegisterGame();
    SceneManager::LoadBuildList();
    const std::string scene = "map" + std::to_string(GetParam());
    ASSERT_TRUE(SceneManager::LoadScene(scene)) << log.All();
    ASSERT_TRUE(NavMesh::HasMesh()) << log.All();
    EXPECT_GT(NavMesh::LastBuild().polygons, 10);

    GameObject* points = GameObject::FindWithTag("GenerateGangstersPoints");
    ASSERT_NE(points, nullptr);
    const Transform* map = points->transform()->Find("Map" + std::to_string(GetParam()));
    ASSERT_NE(map, nullptr);
    std::vector<glm::vec3> all;
    for (const char* group : {"FreePoint", "HidePoint", "BombBreak"})
        if (const Transform* t = map->Find(group)) PointsUnder(t, all);
    ASSERT_GT(all.size(), 10u);
    for (const glm::vec3& p : all) {
        std::vector<glm::vec3> corners;
        bool complete = false;
        EXPECT_TRUE(NavMesh::CalculatePath(all.front(), p, corners, &complete) && complete)
            << scene << ": no path from (" << all.front().x << ", " << all.front().z << ") to (" << p.x
            << ", " << p.z << ")";
    }
    // A second load of the same map takes its mesh from the cache.
    ASSERT_TRUE(SceneManager::LoadScene(scene));
    EXPECT_TRUE(NavMesh::LastBuild().fromCache);
}

INSTANTIATE_TEST_SUITE_P(Maps, MissionMapNavTest, ::testing::Range(1, 7),
                         [](const auto& info) { return "map" + std::to_string(info.param); });

}  // namespace
