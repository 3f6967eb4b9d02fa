#pragma once
// The do-nothing navigation backend for runs that need no path finding: it builds nothing, finds
// nothing and holds no agents, so every agent stands where it was put.

#include "engine/nav/INavMesh.h"

namespace eng::nav {

class NullNavMesh final : public INavMesh {
public:
    BuildResult Build(const Geometry&, const BuildSettings&) override {
        return BuildResult{true, {}, false, 0};
    }
    void Clear() override {}
    bool HasMesh() const override { return false; }

    std::optional<glm::vec3> NearestPoint(const glm::vec3&, const glm::vec3&) const override { return {}; }
    std::optional<Path> FindPath(const glm::vec3&, const glm::vec3&, const glm::vec3&) const override {
        return {};
    }
    std::optional<SurfaceHit> Raycast(const glm::vec3&, const glm::vec3&) const override { return {}; }

    AgentId AddAgent(const glm::vec3&, const glm::vec3&, const AgentParams&) override { return {}; }
    void RemoveAgent(AgentId) override {}
    bool IsValid(AgentId) const override { return false; }
    void SetAgentParams(AgentId, const AgentParams&) override {}
    bool SetDestination(AgentId, const glm::vec3&, const glm::vec3&) override { return false; }
    void ClearPath(AgentId) override {}
    void Halt(AgentId) override {}
    AgentState GetAgent(AgentId) const override { return {}; }
    void Step(float) override {}
};

}  // namespace eng::nav
