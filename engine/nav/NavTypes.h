#pragma once
// Records shared by every navigation backend: the walkable geometry a mesh is built from, the build
// settings, agent handles and parameters, and query results. World space, metres, seconds.

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace eng::nav {

/// Triangle soup in world space: every three indices make one triangle, and cross(b - a, c - a) points
/// out of the surface (a floor's triangles face +Y). Only up-facing triangles within the slope limit
/// become walkable; the others still block (walls, the sides of boxes).
struct Geometry {
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> indices;

    size_t triangleCount() const { return indices.size() / 3; }
};

/// How a mesh is built: the voxel grid and the one agent size it is carved for. Agents of another radius
/// still walk it (the crowd keeps them apart), but corridors are only as narrow as this radius allows.
struct BuildSettings {
    float cellSize = 0.2f;        ///< m, horizontal voxel size (> 0)
    float cellHeight = 0.05f;     ///< m, vertical voxel size (> 0); the mesh lies up to this far above floors
    float agentHeight = 1.8f;     ///< m of clearance a floor needs above it
    float agentRadius = 0.4f;     ///< m kept clear of walls and edges
    float agentMaxClimb = 0.4f;   ///< m, highest step between neighbouring floors
    float agentMaxSlope = 45.0f;  ///< degrees from horizontal that still count as floor
    float minRegionArea = 1.0f;   ///< m²; smaller isolated floor pieces (a barrel top) are dropped
};

/// The outcome of a build. On failure `error` says what is wrong with the geometry or the settings and
/// the backend has no mesh.
struct BuildResult {
    bool ok = false;
    std::string error;
    bool fromCache = false;  ///< the same geometry and settings were built before in this process
    bool baked = false;      ///< read from the meshes baked into the data folder, not built
    int polygons = 0;        ///< navigation polygons of the mesh
};

/// A mesh built afresh for the data folder: the file it goes in (under "navmesh/") and its bytes.
struct BakedMesh {
    std::string fileName;  ///< empty on failure
    std::vector<unsigned char> tile;
    int polygons = 0;
    std::string error;  ///< why there is no tile
};

/// A generation-checked handle to an agent of a backend's crowd. The default value names nothing; a
/// handle of a removed agent, or of a mesh that was rebuilt since, reads as invalid.
struct AgentId {
    uint32_t index = 0;
    uint32_t generation = 0;

    explicit operator bool() const { return generation != 0; }
    bool operator==(const AgentId&) const = default;
};

/// An agent's movement limits and size, as the crowd uses them.
struct AgentParams {
    float radius = 0.5f;        ///< m; other agents keep this far away
    float height = 2.0f;        ///< m
    float maxSpeed = 3.5f;      ///< m/s along the path; 0 holds the agent where it is
    float acceleration = 8.0f;  ///< m/s², how fast the velocity may change
};

/// An agent as the last step (or the last path request) left it.
struct AgentState {
    glm::vec3 position{0.0f};     ///< on the mesh surface
    glm::vec3 velocity{0.0f};     ///< m/s
    bool hasPath = false;         ///< a destination is set and its path is known
    bool pathComplete = false;    ///< the path reaches the requested point (else the nearest reachable one)
    glm::vec3 destination{0.0f};  ///< the point the path ends at (on the mesh); the position without a path
    float remainingDistance = 0.0f;  ///< m along the path from the position to its end; 0 without a path
};

/// A path between two points: its corner points, start and end included.
struct Path {
    std::vector<glm::vec3> corners;
    bool complete = false;  ///< ends at the requested point, not at the nearest reachable one

    float Length() const;
};

/// Where a straight walk over the mesh surface stopped at its boundary.
struct SurfaceHit {
    glm::vec3 position{0.0f};  ///< the stop point, on the boundary edge
    glm::vec3 normal{0.0f};    ///< horizontal unit normal of the edge, facing back along the walk
    float distance = 0.0f;     ///< m walked (horizontally) before the edge
};

/// FNV-1a over the geometry and the settings: equal input gives an equal key, so a map built before
/// can be reused.
uint64_t GeometryHash(const Geometry& geometry, const BuildSettings& settings);

/// What is wrong with the geometry or the settings (no triangles, an index out of range, a number that
/// is not finite, a size that is not positive), or an empty string.
std::string GeometryProblem(const Geometry& geometry, const BuildSettings& settings);

}  // namespace eng::nav
