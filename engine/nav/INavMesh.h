#pragma once
// The navigation backend the engine talks to: one mesh built from walkable triangles, queries on it
// (nearest point, path, surface ray) and a crowd of agents that follow paths and avoid each other.
// Backends ("recast", "null") are chosen by name; none leaks its types.

#include <memory>
#include <optional>
#include <string_view>

#include "engine/nav/NavTypes.h"

namespace eng::nav {

/// Single-threaded: every call comes from the main thread.
///
/// Handles: calls with an empty or stale agent handle do nothing and queries on them return defaults.
/// Building a mesh (or clearing it) removes every agent: their handles read as invalid afterwards.
/// Without a mesh every query finds nothing and AddAgent gives an empty handle.
class INavMesh {
public:
    virtual ~INavMesh() = default;

    // ---- The mesh -------------------------------------------------------------------------------
    /// Replaces the mesh by one built from `geometry`. On failure (see BuildResult) there is no mesh.
    virtual BuildResult Build(const Geometry& geometry, const BuildSettings& settings) = 0;
    /// Drops the mesh and the crowd.
    virtual void Clear() = 0;
    virtual bool HasMesh() const = 0;

    // ---- Queries --------------------------------------------------------------------------------
    /// The mesh point nearest to `point` within the box of `halfExtents` round it.
    virtual std::optional<glm::vec3> NearestPoint(const glm::vec3& point,
                                                  const glm::vec3& halfExtents) const = 0;
    /// The shortest path from the mesh point nearest `from` towards the one nearest `to` (searched within
    /// `halfExtents`). A target that cannot be reached gives a path to the nearest reachable point
    /// (complete false); no path at all (a point far from the mesh) gives nothing.
    virtual std::optional<Path> FindPath(const glm::vec3& from, const glm::vec3& to,
                                         const glm::vec3& halfExtents) const = 0;
    /// Walks straight over the surface from the mesh point nearest `from` towards `to`; the boundary
    /// edge it meets first, or nothing when the walk gets there (or `from` is off the mesh).
    virtual std::optional<SurfaceHit> Raycast(const glm::vec3& from, const glm::vec3& to) const = 0;

    // ---- The crowd ------------------------------------------------------------------------------
    /// Adds an agent at the mesh point nearest `position` (within `halfExtents`). Empty when there is no
    /// mesh, no mesh point near enough, or the crowd is full.
    virtual AgentId AddAgent(const glm::vec3& position, const glm::vec3& halfExtents,
                             const AgentParams& params) = 0;
    virtual void RemoveAgent(AgentId agent) = 0;
    virtual bool IsValid(AgentId agent) const = 0;
    virtual void SetAgentParams(AgentId agent, const AgentParams& params) = 0;
    /// Plans the path to the mesh point nearest `target` at once (the state's remaining distance is
    /// valid on return) and moves the agent along it from the next step. A target that cannot be reached
    /// leads to the nearest reachable point. False, with the old path dropped, when no mesh point lies
    /// within `halfExtents` of the target.
    virtual bool SetDestination(AgentId agent, const glm::vec3& target, const glm::vec3& halfExtents) = 0;
    /// Drops the path; the agent slows down to a stand.
    virtual void ClearPath(AgentId agent) = 0;
    /// Sets the agent's velocity to zero at once (its path stays).
    virtual void Halt(AgentId agent) = 0;
    virtual AgentState GetAgent(AgentId agent) const = 0;
    /// Moves every agent by `dt` seconds (>= 0) along its path, avoiding the others, and updates their
    /// remaining distances.
    virtual void Step(float dt) = 0;
};

/// A new backend by name ("recast", "null"); null, logged with the known names, for an unknown one.
std::unique_ptr<INavMesh> CreateNavMesh(std::string_view backend);

}  // namespace eng::nav
