/*
 * Keeps the registered agents, the crowd in the backend and the objects' transforms in step. Once
 * per frame it prepares each agent (placing it, noticing transforms moved by game code, choosing
 * its speed), steps the crowd, then writes positions and facings back. A new mesh or backend
 * empties the agents' crowd handles but leaves them registered with their requested destinations,
 * so the next frame places them again and replans. Holding an agent means giving it a top speed of
 * 0, which keeps its path.
 */
#include "engine/nav/NavScene.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/log/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/SceneGeometry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"

namespace eng {

namespace {

/// Box round a transform in which the agent is put on the mesh (m).
const glm::vec3 kPlaceExtents{2.0f, 2.0f, 2.0f};
/// Box round a destination in which its mesh point is looked for (m).
const glm::vec3 kDestinationExtents{5.0f, 5.0f, 5.0f};
/// A transform this far from where the agent left it was moved by game code (m).
constexpr float kMovedTolerance = 0.01f;
/// A braking agent pushed this far beyond its stopping distance walks back (m).
constexpr float kBrakeRelease = 1.0f;
/// Below this horizontal speed (m/s) an agent keeps its facing.
constexpr float kTurnMinSpeed = 0.05f;

std::string Quoted(const Component& c) { return "'" + c.gameObject()->name + "'"; }

std::string Point(const glm::vec3& p) {
    char text[96];
    // snprintf cuts off what does not fit, so huge coordinates shorten the text instead of
    // overrunning the buffer.
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z));
    return text;
}

template <class T>
void EraseOne(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Exact comparison is intended: the values are copies of the component's fields, so any edit,
// however small, counts as a change.
bool SameParams(const nav::AgentParams& a, const nav::AgentParams& b) {
    return a.radius == b.radius && a.height == b.height && a.maxSpeed == b.maxSpeed &&
           a.acceleration == b.acceleration;
}

/// Turns `t` about world up towards the horizontal `velocity`, by at most `maxDegrees`.
void TurnTowards(Transform& t, const glm::vec3& velocity, float maxDegrees) {
    const glm::vec3 forward = t.forward();
    // Headings are measured from +z towards +x: a forward of (1, 0, 0) gives 90 degrees.
    const float current = glm::degrees(std::atan2(forward.x, forward.z));
    const float wanted = glm::degrees(std::atan2(velocity.x, velocity.z));
    // Brings the difference into -180 to 180 so the turn takes the short way: from 170 to -170 the
    // raw -340 becomes 20. At 120 degrees/s and a 0.05 s frame the clamp below then lets 6 of them
    // through.
    float delta = std::remainder(wanted - current, 360.0f);
    delta = std::clamp(delta, -maxDegrees, maxDegrees);
    // Multiplying from the left turns about the world's up axis, so any tilt the object has is
    // carried round with it.
    t.SetRotation(glm::angleAxis(glm::radians(delta), glm::vec3{0.0f, 1.0f, 0.0f}) * t.rotation());
}

}  // namespace

NavScene& NavScene::Get() {
    // Never destroyed: agents that outlive static destruction order may still unregister.
    static NavScene* const instance = new NavScene();
    return *instance;
}

void NavScene::HookOnce() {
    // Install may run several times; without this flag each call would add another listener and
    // every scene load would build its mesh repeatedly.
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    SceneManager::AddSceneLoadedListener([](const std::string& scene, int) {
        NavScene& nav = NavScene::Get();
        if (nav.backend()) nav.BuildFromScene("scene '" + scene + "'", true);
    });
    Engine::OnReset([] {
        NavScene& nav = NavScene::Get();
        if (nav.backend()) nav.backend()->Clear();
        // The agents stay registered; only their handles into the cleared crowd are emptied.
        nav.ForgetPlacements();
        nav.last = {};
        nav.steppedFrame = -1;  // the frame count starts again
        nav.settings = {};
        nav.walkableLayers = kDefaultWalkableLayers;
    });
}

bool NavScene::CreateBackend(std::string_view backend) {
    // Created before anything is dropped, so an unknown name leaves the current backend, its mesh
    // and its agents working.
    std::unique_ptr<nav::INavMesh> fresh = nav::CreateNavMesh(backend);
    if (!fresh) return false;
    ForgetPlacements();
    backendPtr = std::move(fresh);
    name = std::string(backend);
    last = {};
    return true;
}

void NavScene::ForgetPlacements() {
    // An empty handle makes Prepare place the agent again. The requested destination is kept, and
    // Place plans it anew.
    for (NavMeshAgent* agent : agents) agent->agent = {};
}

// ---- The mesh ------------------------------------------------------------------------------------------

nav::BuildResult NavScene::BuildFromScene(const std::string& what, bool quietWhenEmpty) {
    const nav::Geometry geometry = GatherStaticGeometry(walkableLayers);
    // A scene load passes true: a scene with nothing to walk on drops the old mesh without an
    // error line. An explicit build passes false and goes on to Build, which logs its failure.
    if (quietWhenEmpty && geometry.indices.empty()) {
        if (backendPtr) backendPtr->Clear();
        ForgetPlacements();
        last = {};
        last.error = "no walkable geometry (0 triangles)";
        return last;
    }
    return Build(geometry, what);
}

nav::BuildResult NavScene::Build(const nav::Geometry& geometry, const std::string& what) {
    ForgetPlacements();  // a new mesh has a new crowd
    if (!backendPtr) {
        last = {};
        last.error = "no navigation backend is installed";
    } else {
        last = backendPtr->Build(geometry, settings);
    }
    if (!last.ok) LogError("navigation: " + what + ": " + last.error + "; agents there stand still");
    return last;
}

// ---- Agents --------------------------------------------------------------------------------------------

void NavScene::Add(NavMeshAgent& agent) {
    // Keeps an agent from entering the list twice, which would prepare and write it back twice a
    // frame.
    if (agent.registered) return;
    agent.registered = true;
    agents.push_back(&agent);
    agent.agent = {};
    // Scene content wakes before its mesh is built: no complaint yet, the first frame tries again.
    Ensure(agent, false);
}

void NavScene::Remove(NavMeshAgent& agent) {
    if (!agent.registered) return;
    agent.registered = false;
    EraseOne(agents, &agent);
    // The handle may be empty if the agent was never placed; the backend ignores such handles.
    if (backendPtr) backendPtr->RemoveAgent(agent.agent);
    agent.agent = {};
}

bool NavScene::Place(NavMeshAgent& agent, const glm::vec3& position) {
    // A stopped agent enters the crowd with speed 0, so replanning its kept destination below does
    // not set it walking.
    nav::AgentParams params{agent.radius, agent.height, agent.stopped ? 0.0f : agent.speed,
                            agent.acceleration};
    agent.agent = backendPtr->AddAgent(position, kPlaceExtents, params);
    if (!agent.agent) return false;
    agent.applied = params;
    // Read back because the crowd puts the agent on the mesh, not exactly at the given position.
    // Transform and lastWritten must agree, or Prepare would take the difference for a move by
    // game code.
    agent.lastWritten = backendPtr->GetAgent(agent.agent).position;
    agent.transform()->SetPosition(agent.lastWritten);
    // Restores the path after a re-placement. Warp clears hasDestination first, so it arrives
    // without one.
    if (agent.hasDestination) backendPtr->SetDestination(agent.agent, agent.requested, kDestinationExtents);
    return true;
}

// Returns true when the agent is in the crowd, placing it at its transform if need be. With report
// false a failure neither logs nor sets a warned flag, so a later reporting call can still give
// its one warning.
bool NavScene::Ensure(NavMeshAgent& agent, bool report) {
    if (backendPtr && backendPtr->IsValid(agent.agent)) return true;
    if (!backendPtr || !backendPtr->HasMesh()) {
        if (report && !agent.warnedNoMesh)
            LogWarning("NavMeshAgent on " + Quoted(agent) +
                       ": the scene has no navigation mesh; it stands still");
        agent.warnedNoMesh = agent.warnedNoMesh || report;
        return false;
    }
    const glm::vec3 position = agent.transform()->position();
    if (Place(agent, position)) return true;
    if (!report) return false;
    if (!agent.warnedOffMesh)
        LogWarning("NavMeshAgent on " + Quoted(agent) + ": no navigation mesh within 2 m of " +
                   Point(position) + " (or the crowd is full); it stands still");
    agent.warnedOffMesh = true;
    return false;
}

void NavScene::ApplyParams(NavMeshAgent& agent, bool hold) {
    const nav::AgentParams params{agent.radius, agent.height, hold ? 0.0f : agent.speed, agent.acceleration};
    // Prepare comes here every frame, so the backend is called only when a value has changed.
    if (SameParams(params, agent.applied)) return;
    backendPtr->SetAgentParams(agent.agent, params);
    agent.applied = params;
}

void NavScene::Prepare(NavMeshAgent& agent) {
    // An agent that could not be placed is tried again each frame (it logs the first time only).
    if (!backendPtr || !backendPtr->IsValid(agent.agent)) {
        if (!Ensure(agent)) return;
    } else if (glm::distance(agent.transform()->position(), agent.lastWritten) > kMovedTolerance) {
        // Game code moved the object: the agent leaves the crowd first, which frees its slot, and
        // joins again at the new position. If that fails, Ensure tries once more and logs the
        // reason.
        const glm::vec3 moved = agent.transform()->position();
        backendPtr->RemoveAgent(agent.agent);
        if (!Place(agent, moved)) {
            agent.agent = {};
            Ensure(agent);
            return;
        }
    }
    // Must come before ApplyParams, which turns the braking flag into a speed of 0.
    UpdateBraking(agent);
    ApplyParams(agent, agent.stopped || agent.braking);
}

void NavScene::UpdateBraking(NavMeshAgent& agent) {
    const nav::AgentState state = backendPtr->GetAgent(agent.agent);
    if (!state.hasPath || !(agent.stoppingDistance > 0.0f)) {
        agent.braking = false;
        return;
    }
    // Braking starts early enough to stand at the stopping distance at this acceleration, and holds
    // until a new path (or a push that puts the end well out of reach again).
    const float speed = glm::length(state.velocity);
    // Distance needed to stop, v²/(2a): at 3.5 m/s and 8 m/s² it is about 0.77 m, so with a
    // stopping distance of 2 m braking begins about 2.77 m from the end. The lower bound of 0.01
    // avoids dividing by zero.
    const float brakingDistance = speed * speed / (2.0f * std::max(agent.acceleration, 0.01f));
    const float brakeAt = agent.stoppingDistance + brakingDistance;
    // Between brakeAt and 1 m beyond it the flag keeps its value, so small changes in speed or
    // distance do not switch braking on and off.
    if (state.remainingDistance <= brakeAt)
        agent.braking = true;
    else if (state.remainingDistance > brakeAt + kBrakeRelease)
        agent.braking = false;
}

void NavScene::WriteBack(NavMeshAgent& agent, float dt) {
    // An agent that could not be placed keeps its transform untouched.
    if (!backendPtr->IsValid(agent.agent)) return;
    const nav::AgentState state = backendPtr->GetAgent(agent.agent);
    Transform& t = *agent.transform();
    t.SetPosition(state.position);
    agent.lastWritten = state.position;
    // The vertical part is dropped so that climbing a slope affects neither the facing nor the
    // minimum speed test.
    const glm::vec3 flat{state.velocity.x, 0.0f, state.velocity.z};
    if (agent.angularSpeed > 0.0f && glm::length(flat) > kTurnMinSpeed)
        TurnTowards(t, flat, agent.angularSpeed * dt);
}

void NavScene::StepFrame() {
    // Later calls in the same frame end here; without this the crowd would advance once per
    // enabled agent.
    if (Time::frameCount() == steppedFrame) return;
    steppedFrame = Time::frameCount();
    // The loops walk a copy, so a change to the agents list cannot invalidate their iterators.
    const std::vector<NavMeshAgent*> current = agents;
    // All agents are prepared before the step, so the crowd avoids neighbours at their current
    // places and not where they stood before a teleport.
    for (NavMeshAgent* agent : current) Prepare(*agent);
    // Tested only after Prepare, so agents without a backend still log their warning.
    if (!backendPtr) return;
    const float dt = Time::deltaTime();
    backendPtr->Step(dt);
    for (NavMeshAgent* agent : current) WriteBack(*agent, dt);
}

bool NavScene::SetDestination(NavMeshAgent& agent, const glm::vec3& target) {
    // The request is recorded before the agent is known to be placed: if there is no mesh yet the
    // call returns false, but a later placement still plans this destination.
    agent.braking = false;
    agent.requested = target;
    agent.hasDestination = true;
    agent.stopped = false;
    if (!agent.registered || !Ensure(agent)) return false;
    ApplyParams(agent, false);
    if (backendPtr->SetDestination(agent.agent, target, kDestinationExtents)) return true;
    // No mesh point was found, so the request is forgotten and a later re-placement does not try
    // it again.
    agent.hasDestination = false;
    if (!agent.warnedDestination)
        LogWarning("NavMeshAgent on " + Quoted(agent) +
                   ": no navigation mesh within 5 m of the destination " + Point(target) +
                   "; it stands still");
    agent.warnedDestination = true;
    return false;
}

void NavScene::Stop(NavMeshAgent& agent) {
    // Set even for an agent outside the crowd, because Place reads it when the agent gets in.
    agent.stopped = true;
    if (!backendPtr || !backendPtr->IsValid(agent.agent)) return;
    backendPtr->Halt(agent.agent);  // the next step holds it (speed 0) until Resume or a new destination
}

bool NavScene::Warp(NavMeshAgent& agent, const glm::vec3& position) {
    if (!agent.registered || !Ensure(agent)) return false;
    // Looked up before the agent is removed, so a target off the mesh leaves it in the crowd with
    // its path.
    if (!backendPtr->NearestPoint(position, kPlaceExtents)) return false;
    backendPtr->RemoveAgent(agent.agent);
    agent.hasDestination = false;
    return Place(agent, position);
}

nav::AgentState NavScene::StateOf(const NavMeshAgent& agent) const {
    if (!backendPtr || !backendPtr->IsValid(agent.agent)) {
        // Outside the crowd the agent reports its own position as its destination.
        nav::AgentState standing;
        standing.position = standing.destination = agent.transform()->position();
        return standing;
    }
    return backendPtr->GetAgent(agent.agent);
}

}  // namespace eng
