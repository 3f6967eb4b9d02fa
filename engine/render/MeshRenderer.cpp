/*
 * Decides which mesh a renderer draws. A mesh put in place by SetMesh or ownMesh wins; otherwise
 * the content fields name a primitive, built once per kind and size and shared through a static
 * cache. Each renderer also remembers its last successful lookup, so queries with unchanged fields
 * skip the cache.
 */
#include "engine/render/MeshRenderer.h"

#include <map>
#include <tuple>

#include "engine/log/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace eng {

ENG_DESCRIBE(MeshRenderer) {
    d.Base<Renderer>();
    d.Field("mesh", &MeshRenderer::mesh);
    d.Field("meshSize", &MeshRenderer::meshSize);
}

namespace {
using PrimitiveKey = std::tuple<int, float, float, float>;

// Many objects share a few primitive sizes (grey-box walls, crates), so each is built once.
std::map<PrimitiveKey, std::shared_ptr<const Mesh>>& PrimitiveCache() {
    static std::map<PrimitiveKey, std::shared_ptr<const Mesh>> cache;
    return cache;
}
// Clearing drops just the cache's own references: a renderer that still holds a primitive keeps it
// alive.
const bool kResetHooked = (Engine::OnReset([] { PrimitiveCache().clear(); }), true);
}  // namespace

std::shared_ptr<const Mesh> MeshRenderer::Primitive() const {
    if (primitive && primitiveName == mesh && primitiveSize == meshSize) return primitive;
    primitive.reset();
    if (mesh.empty()) return nullptr;
    const auto type = Mesh::ParsePrimitive(mesh);
    if (!type) {
        // Only the latest bad name is remembered, so repeated queries log once, but changing to
        // another bad name logs again.
        if (reportedName != mesh) {
            reportedName = mesh;
            const GameObject* go = gameObject();
            LogError("MeshRenderer on \"" + (go ? go->name : std::string("?")) + "\": unknown mesh \"" +
                     mesh + "\" (expected one of " + Mesh::PrimitiveNames() + ")");
        }
        return nullptr;
    }
    auto& slot = PrimitiveCache()[{static_cast<int>(*type), meshSize.x, meshSize.y, meshSize.z}];
    if (!slot) slot = std::make_shared<const Mesh>(Mesh::CreatePrimitive(*type, meshSize));
    primitive = slot;
    primitiveName = mesh;
    primitiveSize = meshSize;
    return primitive;
}

std::shared_ptr<const Mesh> MeshRenderer::sharedMesh() const { return assigned ? assigned : Primitive(); }

Mesh* MeshRenderer::ownMesh() {
    // The copy counts only while it is still the assigned mesh; otherwise a new one is made from
    // whatever is drawn now.
    if (own && assigned == own) return own.get();
    const auto source = sharedMesh();
    if (!source) return nullptr;
    own = std::make_shared<Mesh>(*source);
    assigned = own;
    return own.get();
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> replacement) {
    assigned = std::move(replacement);
    // Without this the old copy would stay in memory unused. Pointers from an earlier ownMesh()
    // may dangle after this call.
    own.reset();
}

bool MeshRenderer::HasGeometry() const {
    const auto m = sharedMesh();
    return m && m->triangleCount() > 0;
}

}  // namespace eng
