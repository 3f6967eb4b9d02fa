/*
 * Builds the collision mesh of a named primitive with the scale already applied to its vertices.
 * MakeShape finds the name in kPrimitives, runs its builder, scales the result and hands out that
 * same mesh until the name or scale changes. An unknown name gives a MeshShape with no mesh.
 */
#include "engine/physics/components/MeshCollider.h"

#include <cmath>
#include <functional>
#include <glm/gtc/constants.hpp>
#include <utility>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {

using Mesh = physics::TriangleMesh;

/// Adds the quad a-b-c-d (counter-clockwise seen from its front) as two triangles.
void AddQuad(Mesh& mesh, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d) {
    // Indices are relative to the vertices already present, so this must be read before the
    // insert. With 4 vertices in the mesh the new triangles are 4, 5, 6 and 4, 6, 7.
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), {a, b, c, d});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

Mesh Box() {
    Mesh mesh;
    const float h = 0.5f;
    AddQuad(mesh, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});      // +X
    AddQuad(mesh, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h});  // -X
    AddQuad(mesh, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});      // +Y
    AddQuad(mesh, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h});  // -Y
    AddQuad(mesh, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});      // +Z
    AddQuad(mesh, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});  // -Z
    return mesh;
}

Mesh Plane() {
    Mesh mesh;
    // This corner order makes the single face point to +Y.
    AddQuad(mesh, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f});
    return mesh;
}

Mesh Quad() {
    Mesh mesh;
    // This corner order makes the single face point to -Z.
    AddQuad(mesh, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0});
    return mesh;
}

Mesh Cylinder() {
    constexpr int kSides = 16;
    constexpr float kRadius = 0.5f;
    constexpr float kHalfHeight = 1.0f;
    Mesh mesh;
    auto rim = [](int i, float y) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / kSides;
        // The negated sine sets the direction round the rim; the corner orders below rely on it to
        // face outwards.
        return glm::vec3{kRadius * std::cos(a), y, -kRadius * std::sin(a)};
    };
    for (int i = 0; i < kSides; ++i) {
        const glm::vec3 b0 = rim(i, -kHalfHeight), b1 = rim(i + 1, -kHalfHeight);
        const glm::vec3 t0 = rim(i, kHalfHeight), t1 = rim(i + 1, kHalfHeight);
        AddQuad(mesh, b1, t1, t0, b0);
        const auto base = static_cast<uint32_t>(mesh.vertices.size());
        // Two cap triangles per side, fanned from the cap centres. The bottom one takes the rim in
        // reverse (b1, b0) so that it faces down. With the side quad that makes 4 triangles a
        // side, 64 in all.
        mesh.vertices.insert(mesh.vertices.end(),
                             {glm::vec3{0, kHalfHeight, 0}, t0, t1, glm::vec3{0, -kHalfHeight, 0}, b1, b0});
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base + 3, base + 4, base + 5});
    }
    return mesh;
}

// Names match exactly, case included. A primitive added here also belongs in the error text of
// MakeShape.
const std::pair<const char*, Mesh (*)()> kPrimitives[] = {
    {"box", Box}, {"plane", Plane}, {"quad", Quad}, {"cylinder", Cylinder}};

}  // namespace

ENG_DESCRIBE(MeshCollider) {
    d.Base<Collider>();
    d.Field("mesh", &MeshCollider::mesh);
}

physics::ColliderShape MeshCollider::MakeShape(const glm::vec3& scale) const {
    // Failures are cached too: an unknown name at an unchanged scale returns its null mesh without
    // another search.
    if (cachedName == mesh && cachedScale == scale) return physics::MeshShape{cachedMesh};
    // Must be read before the cache is overwritten below. It keeps a change of scale alone from
    // logging the same unknown name again.
    const bool reported = cachedName == mesh && !cachedMesh;  // this unknown name was logged already
    cachedName = mesh;
    cachedScale = scale;
    cachedMesh.reset();
    for (const auto& [name, make] : kPrimitives) {
        if (mesh != name) continue;
        auto built = std::make_shared<Mesh>(make());
        for (glm::vec3& v : built->vertices) v *= scale;
        // The cached mesh is replaced, never edited, so whoever still shares the earlier one keeps
        // its vertices unchanged.
        cachedMesh = std::move(built);
        return physics::MeshShape{cachedMesh};
    }
    if (!reported)
        LogError("MeshCollider on '" + gameObject()->name + "': unknown mesh \"" + mesh +
                 "\"; expected \"box\", \"plane\", \"quad\" or \"cylinder\"");
    return physics::MeshShape{};
}

}  // namespace eng
