/*
 * Hands the component's work to NavScene, which keeps the crowd and this agent's private state.
 * Enabling and disabling register and unregister the agent, and the getters read the crowd's
 * current state through StateOf, so nothing is cached here.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/nav/NavScene.h"

namespace eng {

ENG_DESCRIBE(NavMeshAgent) {
    d.Field("speed", &NavMeshAgent::speed);
    d.Field("angularSpeed", &NavMeshAgent::angularSpeed);
    d.Field("acceleration", &NavMeshAgent::acceleration);
    d.Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
    d.Field("radius", &NavMeshAgent::radius);
    d.Field("height", &NavMeshAgent::height);
}

void NavMeshAgent::OnEnable() { NavScene::Get().Add(*this); }

void NavMeshAgent::OnDisable() { NavScene::Get().Remove(*this); }

// Every enabled agent calls this, but StepFrame does its work once per frame number, so the first
// call moves the whole crowd.
void NavMeshAgent::Update() { NavScene::Get().StepFrame(); }

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    return NavScene::Get().SetDestination(*this, target);
}

glm::vec3 NavMeshAgent::destination() const { return NavScene::Get().StateOf(*this).destination; }

float NavMeshAgent::remainingDistance() const { return NavScene::Get().StateOf(*this).remainingDistance; }

bool NavMeshAgent::hasPath() const { return NavScene::Get().StateOf(*this).hasPath; }

bool NavMeshAgent::pathComplete() const { return NavScene::Get().StateOf(*this).pathComplete; }

glm::vec3 NavMeshAgent::velocity() const { return NavScene::Get().StateOf(*this).velocity; }

bool NavMeshAgent::isOnNavMesh() const {
    const NavScene& nav = NavScene::Get();
    return nav.backend() && nav.backend()->IsValid(agent);
}

void NavMeshAgent::Stop() { NavScene::Get().Stop(*this); }

// Clearing the flag is enough: the next frame's Prepare hands the normal speed back to the crowd,
// and the path was never dropped.
void NavMeshAgent::Resume() { stopped = false; }

bool NavMeshAgent::Warp(const glm::vec3& position) { return NavScene::Get().Warp(*this, position); }

}  // namespace eng
