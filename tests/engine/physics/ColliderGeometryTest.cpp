// Closed-form rays into boxes, spheres and capsules, and the nearest points that blasts use.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/ColliderGeometry.h"

namespace eng::physics {
namespace {

// Checks ray hits, nearest points and shape validation directly on shape values, with no physics
// world involved. The three shapes here are shared by address: a PlacedShape combines a pointer to
// one of them with a position and a rotation, so they must outlive the rows that use them.
// RayShape and ShapeClosestPoint are compared with hand-computed results, while ShapeProblem is
// checked by the text it returns.
const ColliderShape kBox = BoxShape{{1, 2, 3}};
const ColliderShape kSphere = SphereShape{1};
const ColliderShape kCapsule = CapsuleShape{0.5f, 3};  // sphere centres at y = +-1

TEST(ColliderGeometryTest, RaysEnterShapesWhereTheirSurfacesAre) {
    // This turn about y brings the box's local z axis onto world x. Its half extent of 3 then
    // faces the ray, which hits at 10 - 3 = 7 instead of 9.
    const glm::quat quarterTurn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // The glm constructor takes w first, so this is the identity.
    const glm::quat none{1, 0, 0, 0};
    // The shoulder row shows the cap arithmetic: at y 1.3 the ray is 0.3 above the cap centre, so
    // it enters sqrt(0.25 - 0.09) = 0.4 before the axis, at distance 5 - 0.4 = 4.6. Dividing
    // (-0.4, 0.3) by the radius 0.5 gives the normal (-0.8, 0.6).
    const struct {
        const char* name;
        PlacedShape placed;
        glm::vec3 origin, direction;
        float distance;  // < 0: no hit
        glm::vec3 normal;
    } rows[] = {
        {"box face", {&kBox, {10, 0, 0}, none}, {0, 0, 0}, {1, 0, 0}, 9, {-1, 0, 0}},
        {"turned box: local z faces x",
         {&kBox, {10, 0, 0}, quarterTurn},
         {0, 0, 0},
         {1, 0, 0},
         7,
         {-1, 0, 0}},
        {"box top", {&kBox, {0, 0, 0}, none}, {0.5f, 9, -1}, {0, -1, 0}, 7, {0, 1, 0}},
        {"beside the box", {&kBox, {10, 0, 0}, none}, {0, 2.5f, 0}, {1, 0, 0}, -1, {}},
        {"box behind", {&kBox, {-10, 0, 0}, none}, {0, 0, 0}, {1, 0, 0}, -1, {}},
        {"inside the box", {&kBox, {0, 0, 0}, none}, {0.5f, 0, 0}, {1, 0, 0}, -1, {}},
        {"box out of range", {&kBox, {30, 0, 0}, none}, {0, 0, 0}, {1, 0, 0}, -1, {}},
        {"sphere", {&kSphere, {0, 0, 5}, none}, {0, 0, 0}, {0, 0, 1}, 4, {0, 0, -1}},
        {"inside the sphere", {&kSphere, {0, 0, 0}, none}, {0, 0.5f, 0}, {0, 0, 1}, -1, {}},
        {"capsule side", {&kCapsule, {0, 0, 0}, none}, {-5, 0.5f, 0}, {1, 0, 0}, 4.5f, {-1, 0, 0}},
        {"capsule cap", {&kCapsule, {0, 0, 0}, none}, {0, 5, 0}, {0, -1, 0}, 3.5f, {0, 1, 0}},
        {"capsule shoulder", {&kCapsule, {0, 0, 0}, none}, {-5, 1.3f, 0}, {1, 0, 0}, 4.6f, {-0.8f, 0.6f, 0}},
        {"capsule lying along x",
         {&kCapsule, {0, 0, 0}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1))},
         {-5, 0, 0},
         {1, 0, 0},
         3.5f,
         {-1, 0, 0}},
        {"inside the capsule", {&kCapsule, {0, 0, 0}, none}, {0, 1.2f, 0}, {1, 0, 0}, -1, {}},
    };
    for (const auto& row : rows) {
        // The limit of 20 turns the box at x 30 into a miss, as its near face is 29 away. A ray
        // that starts inside a shape also counts as a miss.
        const auto hit = RayShape(row.placed, row.origin, row.direction, 20.0f);
        if (row.distance < 0) {
            EXPECT_FALSE(hit) << row.name;
            continue;
        }
        ASSERT_TRUE(hit) << row.name;
        EXPECT_NEAR(hit->distance, row.distance, 1e-4f) << row.name;
        // The length of the difference catches a wrong direction and a normal that is not of unit
        // length.
        EXPECT_NEAR(glm::length(hit->normal - row.normal), 0.0f, 1e-4f) << row.name;
    }
}

TEST(ColliderGeometryTest, NearestPointIsOnTheSurfaceOrThePointItself) {
    const PlacedShape capsule{&kCapsule, {0, 0, 0}, {1, 0, 0, 0}};
    EXPECT_NEAR(glm::length(ShapeClosestPoint(capsule, {3, 0, 0}) - glm::vec3(0.5f, 0, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(ShapeClosestPoint(capsule, {0, 4, 0}) - glm::vec3(0, 1.5f, 0)), 0.0f, 1e-5f);
    // A point inside the shape has to come back unchanged, hence the exact comparison.
    EXPECT_EQ(ShapeClosestPoint(capsule, {0.1f, 0.2f, 0}), glm::vec3(0.1f, 0.2f, 0));
    const PlacedShape box{&kBox, {0, 0, 0}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))};
    // Turned by 90 degrees, the box reaches 3 along x and 1 along z, so clamping (5, 5, 5) gives
    // (3, 2, 1).
    EXPECT_NEAR(glm::length(ShapeClosestPoint(box, {5, 5, 5}) - glm::vec3(3, 2, 1)), 0.0f, 1e-5f);
}

TEST(ColliderGeometryTest, ShapeProblemsNameTheBadValue) {
    auto badMesh = std::make_shared<TriangleMesh>();
    badMesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    // Three vertices allow indices 0 to 2, so the 5 at position 2 is the one to be named.
    badMesh->indices = {0, 1, 5};
    const struct {
        ColliderShape shape;
        const char* message;
    } rows[] = {
        {BoxShape{{1, 0, 1}}, "box half extents"},
        {SphereShape{NAN}, "sphere radius"},
        {CapsuleShape{0.5f, -1}, "capsule radius 0.500000 and height -1.000000"},
        {MeshShape{}, "without a mesh"},
        {MeshShape{badMesh}, "mesh index 5 at position 2 is beyond its 3 vertices"},
    };
    for (const auto& row : rows) {
        const auto problem = ShapeProblem(row.shape);
        ASSERT_TRUE(problem) << row.message;
        EXPECT_NE(problem->find(row.message), std::string::npos) << *problem;
    }
    // A height of 0 is below the width of 1.0 and is still accepted, whereas the negative height
    // above is refused.
    EXPECT_FALSE(ShapeProblem(CapsuleShape{0.5f, 0.0f})) << "a capsule no taller than its width is a ball";
}

}  // namespace
}  // namespace eng::physics
