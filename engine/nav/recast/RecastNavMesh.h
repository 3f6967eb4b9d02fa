#pragma once
// The Recast/Detour navigation backend: a single-tile Detour mesh built by Recast (cached per process),
// Detour queries for nearest points, paths and surface rays, and a DetourCrowd for the agents.

#include <vector>

#include "engine/nav/INavMesh.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;
struct dtCrowdAgent;

namespace eng::nav {

class RecastNavMesh final : public INavMesh {
public:
    /// Room for the largest fights the game is measured with (200 enemies and the mission's own).
    static constexpr int kMaxAgents = 256;
    /// m; larger agent radii are clamped to it (it sizes the crowd's neighbour search).
    static constexpr float kMaxAgentRadius = 2.0f;

    RecastNavMesh() = default;
    ~RecastNavMesh() override;
    RecastNavMesh(const RecastNavMesh&) = delete;
    RecastNavMesh& operator=(const RecastNavMesh&) = delete;

    BuildResult Build(const Geometry& geometry, const BuildSettings& settings) override;
    void Clear() override;
    bool HasMesh() const override { return mesh != nullptr; }

    std::optional<glm::vec3> NearestPoint(const glm::vec3& point,
                                          const glm::vec3& halfExtents) const override;
    std::optional<Path> FindPath(const glm::vec3& from, const glm::vec3& to,
                                 const glm::vec3& halfExtents) const override;
    std::optional<SurfaceHit> Raycast(const glm::vec3& from, const glm::vec3& to) const override;

    AgentId AddAgent(const glm::vec3& position, const glm::vec3& halfExtents,
                     const AgentParams& params) override;
    void RemoveAgent(AgentId agent) override;
    bool IsValid(AgentId agent) const override;
    void SetAgentParams(AgentId agent, const AgentParams& params) override;
    bool SetDestination(AgentId agent, const glm::vec3& target, const glm::vec3& halfExtents) override;
    void ClearPath(AgentId agent) override;
    void Halt(AgentId agent) override;
    AgentState GetAgent(AgentId agent) const override;
    void Step(float dt) override;

private:
    /// What the crowd does not keep about an agent: its handle's generation and its planned path's end.
    struct Slot {
        uint32_t generation = 0;  // 0: free
        bool hasPath = false;
        bool complete = false;
        glm::vec3 destination{0.0f};
        float remaining = 0.0f;
    };

    dtCrowdAgent* Agent(AgentId agent) const;
    void UpdateRemaining(int index);

    dtNavMesh* mesh = nullptr;        // owned, with its tile data
    dtNavMeshQuery* query = nullptr;  // owned; the crowd has its own
    dtCrowd* crowd = nullptr;         // owned
    std::vector<Slot> slots;          // by crowd index
    uint32_t lastGeneration = 0;      // handed out in increasing order, so no old handle names a new agent
};

}  // namespace eng::nav
