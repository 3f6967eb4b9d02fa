#include "engine/nav/SceneGeometry.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <optional>

#include "engine/physics/components/BoxCollider.h"
#include "engine/physics/components/CapsuleCollider.h"
#include "engine/physics/components/MeshCollider.h"
#include "engine/physics/components/Rigidbody.h"
#include "engine/physics/components/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace eng {

namespace {

/// A collider's shape in its object's local space (before the transform), or nothing for shapes that do
/// not describe scenery.
struct LocalShape {
    Mesh mesh;
    glm::mat4 placement{1.0f};  // shape space -> object's local space
};

glm::mat4 At(const glm::vec3& center) { return glm::translate(glm::mat4(1.0f), center); }

/// Sizes of the primitives a MeshCollider names, as its collision shapes have them.
struct MeshPrimitive {
    const char* name;
    PrimitiveType type;
    glm::vec3 size;
};
constexpr MeshPrimitive kMeshPrimitives[] = {{"box", PrimitiveType::Box, {1.0f, 1.0f, 1.0f}},
                                             {"plane", PrimitiveType::Plane, {1.0f, 0.0f, 1.0f}},
                                             {"quad", PrimitiveType::Quad, {1.0f, 1.0f, 0.0f}},
                                             {"cylinder", PrimitiveType::Cylinder, {1.0f, 2.0f, 1.0f}}};

std::optional<LocalShape> ShapeOf(const Collider& collider) {
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider))
        return LocalShape{Mesh::CreatePrimitive(PrimitiveType::Box, box->size), At(box->center)};
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
        return LocalShape{Mesh::CreatePrimitive(PrimitiveType::Sphere, glm::vec3(2.0f * sphere->radius)),
                          At(sphere->center)};
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        const float diameter = 2.0f * capsule->radius;
        const glm::vec3 size{diameter, std::max(capsule->height, diameter), diameter};
        glm::mat4 placement = At(capsule->center);
        // The primitive stands along Y; content lays capsules along X (0) or Z (2).
        if (capsule->direction == 0)
            placement = glm::rotate(placement, glm::radians(90.0f), glm::vec3{0.0f, 0.0f, 1.0f});
        else if (capsule->direction == 2)
            placement = glm::rotate(placement, glm::radians(90.0f), glm::vec3{1.0f, 0.0f, 0.0f});
        return LocalShape{Mesh::CreatePrimitive(PrimitiveType::Capsule, size), placement};
    }
    if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        for (const MeshPrimitive& p : kMeshPrimitives)
            if (mesh->mesh == p.name)
                return LocalShape{Mesh::CreatePrimitive(p.type, p.size), glm::mat4(1.0f)};
        return std::nullopt;  // the collider logs its unknown name itself
    }
    return std::nullopt;
}

/// Moves with a simulated or kinematic body (its own or a parent's): not scenery.
bool OnBody(const GameObject& object) {
    for (const Transform* t = object.transform(); t; t = t->parent())
        if (const auto* body = t->gameObject()->GetComponent<Rigidbody>(); body && body->isActiveAndEnabled())
            return true;
    return false;
}

bool IsScenery(const Collider& collider, int layerMask) {
    if (!collider.isActiveAndEnabled() || collider.isTrigger) return false;
    const int layer = collider.gameObject()->layer();
    return (layerMask & (1 << layer)) != 0 && !OnBody(*collider.gameObject());
}

void Append(nav::Geometry& out, const LocalShape& shape, const glm::mat4& toWorld) {
    const glm::mat4 m = toWorld * shape.placement;
    const auto base = static_cast<uint32_t>(out.vertices.size());
    for (const glm::vec3& v : shape.mesh.vertices())
        out.vertices.push_back(glm::vec3(m * glm::vec4(v, 1.0f)));
    // A mirroring scale turns the triangles inside out; swap two corners to keep them facing out.
    const bool mirrored = glm::determinant(glm::mat3(m)) < 0.0f;
    const std::vector<uint32_t>& tris = shape.mesh.triangles();
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        out.indices.push_back(base + tris[i]);
        out.indices.push_back(base + tris[mirrored ? i + 2 : i + 1]);
        out.indices.push_back(base + tris[mirrored ? i + 1 : i + 2]);
    }
}

void Gather(const Transform& t, int layerMask, nav::Geometry& out) {
    const GameObject& object = *t.gameObject();
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (!collider || !IsScenery(*collider, layerMask)) continue;
        if (std::optional<LocalShape> shape = ShapeOf(*collider)) Append(out, *shape, t.localToWorldMatrix());
    }
    for (size_t i = 0; i < t.childCount(); ++i) Gather(*t.GetChild(i), layerMask, out);
}

}  // namespace

nav::Geometry GatherStaticGeometry(int layerMask) {
    nav::Geometry geometry;
    for (const GameObject* root : SceneManager::RootObjects())
        Gather(*root->transform(), layerMask, geometry);
    return geometry;
}

}  // namespace eng
