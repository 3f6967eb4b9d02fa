// Generated primitives: every triangle faces outwards, the bounds match the size asked for, and
// content names an unknown primitive with a clear error.

#include <glm/geometric.hpp>

#include "RenderTestSupport.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace rendertest {
namespace {

using eng::Mesh;
using eng::PrimitiveType;

class MeshTest : public RenderTest {};

// The size is read differently by kind. A sphere of 3 has diameter 3 and reaches 1.5; a capsule of
// {1, 3} is 3 high with its caps included. The plane lies in x and z, the quad in x and y, and
// both have no extent on the third axis.
TEST_F(MeshTest, EveryPrimitiveIsClosedOutwardsAndSizedAsAsked) {
    const struct {
        const char* name;
        glm::vec3 size;
        glm::vec3 extent;  // expected bounds max (min is its negative, except flat kinds)
        bool flat;
    } cases[] = {
        {"box", {2, 4, 6}, {1, 2, 3}, false},
        {"sphere", {3, 0, 0}, {1.5f, 1.5f, 1.5f}, false},
        {"capsule", {1, 3, 0}, {0.5f, 1.5f, 0.5f}, false},
        {"cylinder", {2, 5, 0}, {1, 2.5f, 1}, false},
        {"plane", {10, 0, 4}, {5, 0, 2}, true},
        {"quad", {2, 1, 0}, {1, 0.5f, 0}, true},
    };
    for (const auto& c : cases) {
        const auto type = Mesh::ParsePrimitive(c.name);
        ASSERT_TRUE(type) << c.name;
        const Mesh m = Mesh::CreatePrimitive(*type, c.size);
        ASSERT_GT(m.triangleCount(), 0u) << c.name;
        // Normals and texture coordinates share the vertex indices, so all three lists must have
        // the same length.
        EXPECT_EQ(m.normals().size(), m.vertices().size());
        EXPECT_EQ(m.uv().size(), m.vertices().size());
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(m.boundsMax()[axis], c.extent[axis], 1e-4) << c.name << " axis " << axis;
            EXPECT_NEAR(m.boundsMin()[axis], -c.extent[axis], 1e-4) << c.name << " axis " << axis;
        }
        const auto& p = m.vertices();
        const auto& t = m.triangles();
        for (size_t i = 0; i < t.size(); i += 3) {
            const glm::vec3 a = p[t[i]], b = p[t[i + 1]], cc = p[t[i + 2]];
            // The cross product points to the side from which a, b, c wind as a front face. Flat
            // kinds are compared with their normal, because their plane runs through the centre
            // and the centroid test would give 0. The strict comparison also rejects triangles
            // without area, such as collapsed ones at a sphere's pole.
            const glm::vec3 face = glm::cross(b - a, cc - a);
            // Convex shapes centred on the origin: outwards is away from the centre.
            const glm::vec3 outward = c.flat ? m.normals()[t[i]] : (a + b + cc) / 3.0f;
            ASSERT_GT(glm::dot(face, outward), 0.0f) << c.name << " triangle " << i / 3;
        }
    }
    const Mesh quad = Mesh::CreatePrimitive(PrimitiveType::Quad, {1, 1, 0});
    EXPECT_EQ(quad.normals()[0], glm::vec3(0, 0, -1));  // seen by a camera looking along +Z
}

TEST_F(MeshTest, OwnMeshCopiesAreChangedWithoutTouchingTheSharedPrimitive) {
    auto* a = eng::GameObject::Create("A")->AddComponent<eng::MeshRenderer>();
    auto* b = eng::GameObject::Create("B")->AddComponent<eng::MeshRenderer>();
    // Both renderers use the same kind and leave the size alone, so they start on one shared mesh
    // object.
    a->mesh = b->mesh = "quad";
    EXPECT_EQ(a->sharedMesh(), b->sharedMesh());  // one primitive per kind and size

    // Gives this renderer its own copy, and from then on sharedMesh() returns that copy. Without
    // it, shifting the coordinates would move the texture on b and on other quads of this size
    // too.
    eng::Mesh* own = a->ownMesh();
    std::vector<glm::vec2> shifted = own->uv();
    for (glm::vec2& uv : shifted) uv += glm::vec2(0.25f, 0.5f);
    EXPECT_TRUE(own->SetUV(shifted));
    EXPECT_EQ(a->sharedMesh()->uv()[0], b->sharedMesh()->uv()[0] + glm::vec2(0.25f, 0.5f));
    // A list of the wrong length is refused and logged, since a quad has 4 vertices and each needs
    // its coordinate.
    EXPECT_FALSE(own->SetUV({{0, 0}}));
    EXPECT_TRUE(Logged("Mesh::SetUV: 1 coordinates for 4 vertices"));
}

TEST_F(MeshTest, AnUnknownPrimitiveIsReportedOnceAndDrawsNothing) {
    const auto result = eng::SceneLoader::LoadText(
        R"({"objects": [{"name": "Crate", "components": [{"type": "MeshRenderer", "fields": {"mesh": "cube"}}]}]})",
        "crates.json");
    // The unknown name does not fail the scene. The object and its renderer exist, and the problem
    // shows when geometry is asked for.
    ASSERT_TRUE(result.ok);
    const auto* r = eng::GameObject::Find("Crate")->GetComponent<eng::MeshRenderer>();
    EXPECT_FALSE(r->HasGeometry());
    // Asked twice on purpose: the answer must stay false while the message, which also lists the
    // valid names, appears once.
    EXPECT_FALSE(r->HasGeometry());
    EXPECT_EQ(CountLogged("MeshRenderer on \"Crate\": unknown mesh \"cube\" (expected one of box, sphere"),
              1);
}

}  // namespace
}  // namespace rendertest
