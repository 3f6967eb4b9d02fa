#pragma once
// Engine-internal keeper of the navigation backend and of every enabled NavMeshAgent: builds the mesh
// of each scene as it loads, places agents in the crowd, steps the crowd once a frame and writes the
// agents' poses back to their transforms.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nav/INavMesh.h"

namespace eng {

class NavMeshAgent;

/// One per process (Get). Agents register while they are enabled on active objects, whether or not a
/// backend or a mesh exists; they are placed once both do.
class NavScene {
public:
    static NavScene& Get();

    nav::INavMesh* backend() const { return backendPtr.get(); }
    const std::string& backendName() const { return name; }
    /// Replaces the backend (the mesh goes with it); false (logged) for an unknown name.
    bool CreateBackend(std::string_view backend);
    /// Builds each scene's mesh once it has loaded, and drops the mesh on Engine::Reset; idempotent.
    static void HookOnce();

    // ---- The mesh -------------------------------------------------------------------------------
    /// Builds from the live scene's static colliders on the walkable layers. A failure (an empty scene
    /// included) is logged, naming `what`, unless `quietWhenEmpty` and the scene has no such collider.
    nav::BuildResult BuildFromScene(const std::string& what, bool quietWhenEmpty);
    nav::BuildResult Build(const nav::Geometry& geometry, const std::string& what);
    const nav::BuildResult& lastBuild() const { return last; }

    nav::BuildSettings settings;
    /// Layers whose colliders make the mesh: Default (0) and the surface layers 27 to 31.
    static constexpr int kDefaultWalkableLayers = static_cast<int>(1u | (0x1Fu << 27));
    int walkableLayers = kDefaultWalkableLayers;

    // ---- Agents (from NavMeshAgent) ---------------------------------------------------------------
    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    /// Advances the crowd once per frame (later calls in the same frame do nothing).
    void StepFrame();
    bool SetDestination(NavMeshAgent& agent, const glm::vec3& target);
    void Stop(NavMeshAgent& agent);
    bool Warp(NavMeshAgent& agent, const glm::vec3& position);
    nav::AgentState StateOf(const NavMeshAgent& agent) const;

private:
    NavScene() = default;

    /// Puts the agent in the crowd when it is not; false when it cannot be (logged once per agent and
    /// reason when `report`).
    bool Ensure(NavMeshAgent& agent, bool report = true);
    bool Place(NavMeshAgent& agent, const glm::vec3& position);
    void Prepare(NavMeshAgent& agent);
    void UpdateBraking(NavMeshAgent& agent);
    void WriteBack(NavMeshAgent& agent, float dt);
    void ApplyParams(NavMeshAgent& agent, bool hold);
    void ForgetPlacements();

    std::unique_ptr<nav::INavMesh> backendPtr;
    std::string name;
    std::vector<NavMeshAgent*> agents;
    nav::BuildResult last;
    int steppedFrame = -1;
};

}  // namespace eng
