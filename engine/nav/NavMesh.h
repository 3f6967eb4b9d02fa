#pragma once
// The game's door to navigation: installing the backend, building the scene's mesh, and queries on it.
// Game code sees no backend type; agents are NavMeshAgent components.

#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

#include "engine/nav/NavTypes.h"

namespace eng {

/// Static facade over the one navigation mesh of the process.
///
/// The mesh: once installed, every scene that loads gets a mesh built from its static colliders on the
/// walkable layers (see SceneGeometry.h) before its objects start. The same geometry built again in this
/// process (a map played twice) comes from a cache, and a mesh baked into the data folder ("navmesh/",
/// see BakeFromScene) is read rather than built. A scene without such colliders (the menu) has no
/// mesh, silently; a failed build is logged. Engine::Reset drops the mesh and restores the settings.
/// Before Install (or on the "null" backend) there is no mesh: queries find nothing, agents stand.
class NavMesh {
public:
    /// Creates the backend: "recast", or "null" for runs that need no navigation. Calling it again
    /// replaces the backend (and drops the mesh). False, logged, for an unknown name.
    static bool Install(std::string_view backendName = "recast");
    static bool IsInstalled();

    /// Builds the mesh from the live scene now (objects made by code count, as a scene load would see
    /// them). False, with the reason logged (no walkable collider, bad numbers), leaving no mesh.
    static bool BuildFromScene();
    /// Builds the mesh from world-space triangles (see nav::Geometry). False, logged, as above.
    static bool Build(const nav::Geometry& geometry);
    static bool HasMesh();
    /// The outcome of the last build (whether it came from the cache, its polygon count, its error).
    static const nav::BuildResult& LastBuild();

    /// The voxel grid and agent size later builds use (Engine::Reset restores the defaults).
    static const nav::BuildSettings& buildSettings();
    static void SetBuildSettings(const nav::BuildSettings& settings);
    /// One bit per layer whose static colliders make the mesh; Default (0) and 27 to 31 at start.
    static int walkableLayers();
    static void SetWalkableLayers(int layerMask);

    // ---- Queries (world space, m) ----------------------------------------------------------------
    /// The mesh point nearest `point` within `maxDistance` (horizontally and vertically); false if none.
    static bool SamplePosition(const glm::vec3& point, glm::vec3& onMesh, float maxDistance);
    /// The corners of the shortest path from near `from` towards near `to` (both looked up within 2 m),
    /// start and end included; it ends at the nearest reachable point when `to` cannot be reached
    /// (`complete` false). False, `corners` empty, when either end is off the mesh.
    static bool CalculatePath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners,
                              bool* complete = nullptr);
    /// Walks straight over the surface from near `from` towards `to`: true, with `hit` filled, when the
    /// walk meets the mesh boundary (a wall, a ledge) before `to`.
    static bool Raycast(const glm::vec3& from, const glm::vec3& to, nav::SurfaceHit& hit);

    /// The live scene's mesh built afresh (past the cache and the baked files) for the data folder's
    /// "navmesh" folder, with the walkable layers and settings of a scene load. Installs nothing.
    static nav::BakedMesh BakeFromScene();

    /// Forgets the cached builds, so the next build of any geometry is made afresh (benchmarks).
    static void ClearCache();
};

}  // namespace eng
