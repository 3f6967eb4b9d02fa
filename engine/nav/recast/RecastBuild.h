#pragma once
// The Recast side of a navigation build: walkable triangles voxelised, eroded by the agent radius and
// turned into Detour's mesh data, kept in a per-process cache keyed by the hash of geometry and settings.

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
    std::string error;  ///< why there is no tile
};

/// The mesh data for `geometry`: from the cache when the same geometry and settings were built before
/// in this process, else built now (and cached when it worked). Failures are not cached.
MeshData BuildMeshData(const Geometry& geometry, const BuildSettings& settings);

/// Forgets every cached build (tests that measure a cold build).
void ClearMeshCache();

}  // namespace eng::nav::recast
