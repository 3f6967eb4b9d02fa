// Building the navigation mesh: what the scene gathering takes, bad geometry, the per-process cache,
// queries on the mesh, and the real mission maps.

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <string>
#include <vector>

#include "engine/nav/NavScene.h"
#include "engine/physics/components/BoxCollider.h"
#include "engine/physics/components/Rigidbody.h"
#include "tests/engine/nav/NavTestSupport.h"
#include "tests/support/ScratchDataDir.h"

namespace navtest {
namespace {

using namespace eng;

// Builds meshes from scene colliders, from hand-made triangles and from baked files, then checks
// the result, the build record and the log. A mesh can come from three places: the cache of the
// process, a baked file found by a key made from the floors, or a fresh build. LastBuild() tells
// which one it was, so tests that care about the source clear the cache first. Build settings and
// the current mesh are global, and a later build replaces the mesh that queries see.
class NavMeshBuildTest : public NavTest {};

/// Two triangles making a square floor of side `size` at height `y`, centred on (x, z).
nav::Geometry Square(float x, float z, float size, float y = 0.0f) {
    const float h = size * 0.5f;
    nav::Geometry g;
    g.vertices = {{x - h, y, z - h}, {x - h, y, z + h}, {x + h, y, z + h}, {x + h, y, z - h}};
    // Both triangles share the diagonal from corner 0 to corner 2 and are wound so that their
    // normals point up, along +Y.
    g.indices = {0, 1, 2, 0, 2, 3};
    return g;
}

TEST_F(NavMeshBuildTest, OnlyEnabledStaticSolidCollidersOnWalkableLayersMakeTheMesh) {
    const struct {
        const char* what;
        // Changes the finished floor just before the build; the lambdas capture nothing, so they
        // convert to plain function pointers.
        void (*spoil)(GameObject& floor);
        bool walkable;
    } cases[] = {
        {"plain floor on Default", [](GameObject&) {}, true},
        {"floor on surface layer 30", [](GameObject& f) { f.SetLayer(30); }, true},
        {"floor on layer 8", [](GameObject& f) { f.SetLayer(8); }, false},
        {"trigger", [](GameObject& f) { f.GetComponent<BoxCollider>()->isTrigger = true; }, false},
        {"disabled collider", [](GameObject& f) { f.GetComponent<BoxCollider>()->enabled = false; }, false},
        {"inactive object", [](GameObject& f) { f.SetActive(false); }, false},
        {"under a Rigidbody",
         [](GameObject& f) {
             GameObject* carrier = GameObject::Create("Platform");
             // The body sits on the parent and is kinematic, and that is enough to leave out the
             // floor's collider below it.
             carrier->AddComponent<Rigidbody>()->isKinematic = true;
             f.transform()->SetParent(carrier->transform());
         },
         false},
        {"disabled Rigidbody", [](GameObject& f) { f.AddComponent<Rigidbody>()->enabled = false; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Reset();
        // The reset comes before every case, so the backend is installed again each time.
        ASSERT_TRUE(NavMesh::Install("recast"));
        c.spoil(*Floor());
        EXPECT_EQ(NavMesh::BuildFromScene(), c.walkable) << log.All();
        EXPECT_EQ(NavMesh::HasMesh(), c.walkable);
    }
}

TEST_F(NavMeshBuildTest, BadGeometryIsRefusedWithItsReason) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    nav::Geometry wallOnly;  // upright: nothing to stand on
    wallOnly.vertices = {{0, 0, 0}, {0, 3, 0}, {5, 3, 0}, {5, 0, 0}};
    wallOnly.indices = {0, 1, 2, 0, 2, 3};
    nav::Geometry badIndex = Square(0, 0, 10);
    // Entry 4 was 2; the square has only vertices 0 to 3.
    badIndex.indices[4] = 9;
    nav::Geometry notFinite = Square(0, 0, 10);
    notFinite.vertices[2].y = nan;
    nav::Geometry ragged = Square(0, 0, 10);
    // Leaves 5 of the 6 indices, one whole triangle and two thirds of another.
    ragged.indices.pop_back();
    nav::Geometry tiny = Square(0, 0, 0.5f);  // smaller than an agent
    nav::Geometry vast = Square(0, 0, 5000.0f);
    const struct {
        const char* what;
        nav::Geometry geometry;
        const char* message;
    } cases[] = {
        {"empty", {}, "no walkable geometry (0 triangles)"},
        {"index out of range", badIndex, "index 4 is 9 but there are 4 vertices"},
        {"NaN vertex", notFinite, "vertex 2 is not a finite point"},
        {"partial triangle", ragged, "5 indices do not make whole triangles"},
        {"wall only", wallOnly, "no floor is wide and high enough"},
        {"floor smaller than an agent", tiny, "no floor is wide and high enough"},
        {"kilometres wide", vast, "the geometry spans 5000 x 5000 m, more than one mesh covers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(NavMesh::Build(c.geometry));
        EXPECT_FALSE(NavMesh::HasMesh());
        EXPECT_TRUE(log.Contains(std::string("navigation: the given geometry: ") + c.message)) << log.All();
    }
    nav::BuildSettings settings;
    // The square built below is valid by itself, so the refusal can only come from this setting.
    settings.cellSize = 0.0f;
    NavMesh::SetBuildSettings(settings);
    EXPECT_FALSE(NavMesh::Build(Square(0, 0, 10)));
    EXPECT_TRUE(log.Contains("setting cellSize is 0; expected a number above 0")) << log.All();
}

TEST_F(NavMeshBuildTest, TheSameGeometryComesFromTheCacheAndOtherGeometryIsBuiltAfresh) {
    // The cache outlives a single test, so a square built earlier in the process could make the
    // first build below a cache hit.
    NavMesh::ClearCache();
    ASSERT_TRUE(NavMesh::Build(Square(0, 0, 10)));
    EXPECT_FALSE(NavMesh::LastBuild().fromCache);
    ASSERT_TRUE(NavMesh::Build(Square(0, 0, 10)));
    EXPECT_TRUE(NavMesh::LastBuild().fromCache);
    glm::vec3 onMesh;
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, onMesh, 1.0f));

    // Another place, or the same place with other settings, is another mesh.
    ASSERT_TRUE(NavMesh::Build(Square(100, 100, 10)));
    EXPECT_FALSE(NavMesh::LastBuild().fromCache);
    // The new mesh lies around (100, 100) and has replaced the old one, so the origin is no longer
    // on any mesh.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, onMesh, 1.0f));
    EXPECT_TRUE(NavMesh::SamplePosition({100, 0, 100}, onMesh, 1.0f));
    nav::BuildSettings wider;
    wider.agentRadius = 1.0f;
    NavMesh::SetBuildSettings(wider);
    ASSERT_TRUE(NavMesh::Build(Square(0, 0, 10)));
    EXPECT_FALSE(NavMesh::LastBuild().fromCache);
    // The square ends at x = 5 and the mesh now at about 4, so 4.5 is some 0.5 m off it, beyond
    // the 0.2 m search.
    EXPECT_FALSE(NavMesh::SamplePosition({4.5f, 0, 0}, onMesh, 0.2f));  // 1 m kept from the edge now
}

TEST_F(NavMeshBuildTest, ABakedMeshOfTheSameFloorsIsReadAndABadOrStaleOneIsBuiltPast) {
    testsupport::ScratchDataDir data("nav_baked");
    Floor();
    // Baking returns the file name and the bytes but puts no file where the loader looks, as the
    // first load below shows.
    const nav::BakedMesh baked = NavMesh::BakeFromScene();
    ASSERT_FALSE(baked.fileName.empty()) << baked.error;
    ASSERT_GT(baked.polygons, 0);
    const std::string file = "navmesh/" + baked.fileName;
    const auto load = [] {
        // Without this the mesh of the previous load would come from the cache and the file would
        // not be looked at.
        NavMesh::ClearCache();
        return NavMesh::BuildFromScene();
    };

    // Not baked yet: built.
    ASSERT_TRUE(load());
    EXPECT_FALSE(NavMesh::LastBuild().baked);

    // Baked: read, not built, and as good as the build.
    data.Write(file, baked.tile);
    ASSERT_TRUE(load());
    EXPECT_TRUE(NavMesh::LastBuild().baked);
    // The same polygon count as the bake shows that the file gave the whole mesh.
    EXPECT_EQ(NavMesh::LastBuild().polygons, baked.polygons);
    glm::vec3 onMesh;
    EXPECT_TRUE(NavMesh::SamplePosition({3.0f, 0.5f, 3.0f}, onMesh, 1.0f));
    EXPECT_EQ(log.Lines().size(), 0u) << log.All();

    // A damaged file is named in the log and the mesh built as before.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } damaged[] = {
        {"truncated", std::vector<uint8_t>(baked.tile.begin(), baked.tile.begin() + 20)},
        {"garbage", std::vector<uint8_t>(baked.tile.size(), 0x5a)},
        {"cut short after its header", std::vector<uint8_t>(baked.tile.begin(), baked.tile.end() - 200)},
    };
    for (const auto& bad : damaged) {
        SCOPED_TRACE(bad.what);
        data.Write(file, bad.bytes);
        // The log keeps the lines of earlier cases and the text is the same for each, so the check
        // is for one line more than before.
        const int warned = LinesWith(baked.fileName + "\" is not used");
        ASSERT_TRUE(load());
        EXPECT_FALSE(NavMesh::LastBuild().baked);
        // The fallback build gives the same mesh as the bake, so a damaged file costs time but no
        // floor.
        EXPECT_EQ(NavMesh::LastBuild().polygons, baked.polygons);
        EXPECT_EQ(LinesWith(baked.fileName + "\" is not used"), warned + 1) << log.All();
    }

    // Floors changed since the bake: their key names no file, so they are built.
    data.Write(file, baked.tile);
    Slab("Step", {5.0f, 0.4f, 5.0f}, {2.0f, 0.4f, 2.0f});
    ASSERT_TRUE(load());
    EXPECT_FALSE(NavMesh::LastBuild().baked);
}

TEST_F(NavMeshBuildTest, QueriesFindTheNearestPointAPathAndTheEdgeAWalkMeets) {
    Floor();
    Slab("Wall", {0.0f, 3.0f, 0.0f}, {8.0f, 3.0f, 1.0f});
    ASSERT_TRUE(NavMesh::BuildFromScene());

    glm::vec3 onMesh;
    ASSERT_TRUE(NavMesh::SamplePosition({3.0f, 0.8f, -5.0f}, onMesh, 1.0f));
    EXPECT_LT(glm::distance(onMesh, glm::vec3{3.0f, 0.0f, -5.0f}), 0.1f);
    // The point is 5 m above the floor and the search reaches 1 m.
    EXPECT_FALSE(NavMesh::SamplePosition({3.0f, 5.0f, -5.0f}, onMesh, 1.0f));  // too high above it

    std::vector<glm::vec3> corners;
    bool complete = false;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, corners, &complete));
    EXPECT_TRUE(complete);
    // The start, at least one bend and the goal; a straight path would have only two corners.
    ASSERT_GE(corners.size(), 3u);  // bends round an end of the wall
    // The wall ends at x = -4 and 4, and both ways round are equally long, so either sign is
    // accepted.
    EXPECT_GT(std::abs(corners[1].x), 4.0f);
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, -5}, {60, 0, 5}, corners));
    // A failed query empties the list, so the corners of the path found before don't linger.
    EXPECT_TRUE(corners.empty());

    nav::SurfaceHit hit;
    // True means the walk met an edge before its end, not that the way is free.
    ASSERT_TRUE(NavMesh::Raycast({0, 0, -5}, {0, 0, 5}, hit));
    EXPECT_NEAR(hit.position.z, -0.9f, 0.25f);  // the wall's face, less the agent radius
    // From z = -5 to about -0.9 is 4.1 m.
    EXPECT_NEAR(hit.distance, 4.1f, 0.25f);
    // The normal points back towards the start, along -Z.
    EXPECT_LT(hit.normal.z, -0.9f);
    EXPECT_FALSE(NavMesh::Raycast({-8, 0, -5}, {8, 0, -5}, hit));  // open floor
}

}  // namespace
}  // namespace navtest
