#pragma once
// The Recast side of a navigation build: walkable triangles voxelised, eroded by the agent radius and
// turned into Detour's mesh data, kept in a per-process cache keyed by the hash of geometry and settings.
// A mission map's mesh is also baked into the data folder ("navmesh/<key>.navtile", made by the baking
// tool and checked by its sync test): a load reads it instead of paying the build.

#include <memory>
#include <string>
#include <vector>

#include "engine/nav/NavTypes.h"

namespace eng::nav::recast {

/// One Detour tile as dtNavMesh::init reads it. Shared with the cache, never written after the build.
struct MeshData {
    std::shared_ptr<const std::vector<unsigned char>> tile;  ///< null on failure
    int polygons = 0;
    bool fromCache = false;
    bool baked = false;
    std::string error;  ///< why there is no tile
};

/// The mesh data for `geometry`: from the cache when the same geometry and settings were built before
/// in this process, else from its baked file in the data folder, else built now (and cached when it
/// worked). Failures are not cached. A baked file that Detour refuses is logged and built past.
MeshData BuildMeshData(const Geometry& geometry, const BuildSettings& settings);

/// The name of the baked file of this geometry and settings in the data folder's "navmesh" folder.
std::string BakedFileName(const Geometry& geometry, const BuildSettings& settings);
/// Built now, past the cache and the baked files: what the baking tool writes.
MeshData BuildFresh(const Geometry& geometry, const BuildSettings& settings);

/// Forgets every cached build (tests that measure a cold build).
void ClearMeshCache();

}  // namespace eng::nav::recast
