#pragma once
// NavMeshAgent: walks its object over the scene's navigation mesh to a destination, at its own speed,
// turning rate and acceleration, keeping clear of the other agents. The enemies' and hostages' legs.

#include <glm/vec3.hpp>

#include "engine/nav/NavTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeBuilder.h"

namespace eng {

class NavScene;

/// Movement: each frame, at the first agent's Update, every agent advances by the frame's (scaled) time
/// along its path and writes its position (on the mesh surface: the object's origin stands on the floor)
/// to its transform; destinations set later in that frame move it from the next frame on. A time scale of
/// 0 holds every agent.
///
/// Placement: while enabled on an active object the agent is in the crowd, at the mesh point nearest its
/// transform (within 2 m). Moving the transform from game code teleports the agent there (as Warp does,
/// keeping its destination). An agent with no mesh in its scene, or too far from it, logs that once and
/// stands still; it is placed as soon as a mesh and a position allow. Disabling it, deactivating its
/// object or destroying it takes it out of the crowd.
///
/// Destinations: SetDestination plans the whole path at once, so remainingDistance and destination are
/// valid on return. A destination off the mesh leads to the nearest mesh point within 5 m of it, and an
/// unreachable one to the nearest reachable point: destination() then reads that point. With no mesh
/// point within 5 m the call fails (false, logged once per agent) and the agent stands.
///
/// Stopping: Stop halts the agent at once and keeps its path; Resume continues along it. A new
/// destination always moves the agent again, stopped or not.
class NavMeshAgent : public Component {
    ENG_COMPONENT(NavMeshAgent);

    // ---- Content fields (read each frame) ---------------------------------------------------------
    float speed = 3.5f;             ///< m/s, the top speed along the path
    float angularSpeed = 120.0f;    ///< degrees/s of turning towards the walking direction; 0 never turns
    float acceleration = 8.0f;      ///< m/s², for speeding up and braking
    float stoppingDistance = 0.0f;  ///< m; the agent brakes in time to stand this far from the path's end
    float radius = 0.5f;            ///< m; other agents keep this far from its centre
    float height = 2.0f;            ///< m

    // ---- Destination ------------------------------------------------------------------------------
    /// Plans the path to `target` (world space) and starts moving. False when no mesh point lies within
    /// 5 m of it or the agent has no mesh (see above).
    bool SetDestination(const glm::vec3& target);
    /// The end of the current path on the mesh; the agent's position when it has none.
    glm::vec3 destination() const;
    /// m along the path from the agent to its end; 0 without a path.
    float remainingDistance() const;
    bool hasPath() const;
    /// The path ends at the requested point (false while it ends at the nearest reachable one).
    bool pathComplete() const;
    /// m/s, as the last frame moved it.
    glm::vec3 velocity() const;
    /// In the crowd on a mesh now.
    bool isOnNavMesh() const;

    // ---- Stopping ---------------------------------------------------------------------------------
    void Stop();
    void Resume();
    bool isStopped() const { return stopped; }

    /// Moves the agent (and its transform) to the mesh point nearest `position` at once, dropping its
    /// path. False, with nothing changed, when no mesh point lies within 2 m.
    bool Warp(const glm::vec3& position);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    friend class NavScene;

    // State kept by NavScene (internal).
    nav::AgentId agent;
    nav::AgentParams applied;     // last parameters handed to the crowd
    glm::vec3 lastWritten{0.0f};  // position written to the transform by the last frame
    glm::vec3 requested{0.0f};    // the destination asked for, planned again after a re-placement
    bool hasDestination = false;
    bool stopped = false;
    bool braking = false;  // within the stopping distance of the path's end (kept until a new path)
    bool registered = false;
    bool warnedNoMesh = false;       // the "no mesh" line was logged for this agent
    bool warnedOffMesh = false;      // the "too far from the mesh" line was logged
    bool warnedDestination = false;  // a failed destination was logged
};

}  // namespace eng
