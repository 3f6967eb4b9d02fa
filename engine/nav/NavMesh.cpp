/*
 * Forwards the static navigation calls to the one NavScene, which holds the backend, the settings
 * and the layer mask. Queries first check that a backend is installed, then turn its optional
 * results into a bool and an output argument. Baking goes round the backend and calls the recast
 * builder directly.
 */
#include "engine/nav/NavMesh.h"

#include "engine/nav/NavScene.h"
#include "engine/nav/SceneGeometry.h"
#include "engine/nav/recast/RecastBuild.h"

namespace eng {

namespace {

NavScene& Scene() { return NavScene::Get(); }

/// Half extents round a path's ends when putting them on the mesh (m).
const glm::vec3 kPathEndExtents{2.0f, 2.0f, 2.0f};

}  // namespace

bool NavMesh::Install(std::string_view backendName) {
    // Hooked before the backend exists; the hooks look the backend up when they fire, so the order
    // does no harm and a later replacement is picked up too.
    NavScene::HookOnce();
    return Scene().CreateBackend(backendName);
}

bool NavMesh::IsInstalled() { return Scene().backend() != nullptr; }

bool NavMesh::BuildFromScene() { return Scene().BuildFromScene("the live scene", false).ok; }

bool NavMesh::Build(const nav::Geometry& geometry) {
    return Scene().Build(geometry, "the given geometry").ok;
}

bool NavMesh::HasMesh() { return Scene().backend() && Scene().backend()->HasMesh(); }

const nav::BuildResult& NavMesh::LastBuild() { return Scene().lastBuild(); }

const nav::BuildSettings& NavMesh::buildSettings() { return Scene().settings; }

// Only stored: the present mesh stays as it is until something builds again.
void NavMesh::SetBuildSettings(const nav::BuildSettings& settings) { Scene().settings = settings; }

int NavMesh::walkableLayers() { return Scene().walkableLayers; }

void NavMesh::SetWalkableLayers(int layerMask) { Scene().walkableLayers = layerMask; }

bool NavMesh::SamplePosition(const glm::vec3& point, glm::vec3& onMesh, float maxDistance) {
    // Written as a negated comparison so that NaN is refused along with negative distances.
    if (!Scene().backend() || !(maxDistance >= 0.0f)) return false;
    // The search volume is a box, not a sphere: with maxDistance 2, a point 2 m off on all three
    // axes, about 3.46 m away, still counts.
    const auto found = Scene().backend()->NearestPoint(point, glm::vec3(maxDistance));
    if (!found) return false;
    onMesh = *found;
    return true;
}

bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners,
                            bool* complete) {
    // Both outputs are reset before the first early return, so a failed call never leaves the
    // corners of an earlier path behind.
    corners.clear();
    if (complete) *complete = false;
    if (!Scene().backend()) return false;
    const auto path = Scene().backend()->FindPath(from, to, kPathEndExtents);
    if (!path) return false;
    corners = path->corners;
    if (complete) *complete = path->complete;
    return true;
}

bool NavMesh::Raycast(const glm::vec3& from, const glm::vec3& to, nav::SurfaceHit& hit) {
    if (!Scene().backend()) return false;
    const auto found = Scene().backend()->Raycast(from, to);
    if (!found) return false;
    hit = *found;
    return true;
}

nav::BakedMesh NavMesh::BakeFromScene() {
    // Uses the same gathering and layer mask as a scene load.
    const nav::Geometry geometry = GatherStaticGeometry(Scene().walkableLayers);
    const nav::BuildSettings& settings = Scene().settings;
    const nav::recast::MeshData data = nav::recast::BuildFresh(geometry, settings);
    nav::BakedMesh baked;
    if (!data.tile) {
        baked.error = data.error;
        return baked;
    }
    // The file name is derived from the same geometry and settings as the tile, so the two must
    // not change between the build and this call.
    baked.fileName = nav::recast::BakedFileName(geometry, settings);
    baked.tile = *data.tile;
    baked.polygons = data.polygons;
    return baked;
}

void NavMesh::ClearCache() { nav::recast::ClearMeshCache(); }

}  // namespace eng
