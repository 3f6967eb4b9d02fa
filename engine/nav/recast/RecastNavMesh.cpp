/*
 * Answers navigation queries and moves agents on one Detour mesh. Build copies the tile bytes into
 * memory that Detour owns, then sets up the mesh, the query object and the crowd together; without
 * them the queries return nothing and the agent calls do nothing. An agent lives in two places
 * under one index: the crowd's own record, and a Slot with its handle's generation and a summary
 * of its path. Agent() checks a handle against both before the public agent calls use it. Step
 * moves the crowd first and then refreshes the remaining distances that GetAgent reports.
 */
#include "engine/nav/recast/RecastNavMesh.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathQueue.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <glm/geometric.hpp>

#include "engine/nav/recast/RecastBuild.h"

namespace eng::nav {

namespace {

// Search nodes for `query`. A search that runs out of them can stop short of its target, which
// FindPath and SetDestination report as an incomplete path.
constexpr int kQueryNodes = 4096;
/// Polygons in one path. The crowd's corridors hold 256 and refuse a full one, so paths stop one short.
constexpr int kMaxPathPolys = 255;
// Corners in one straight path, at three floats each: UpdateRemaining keeps 768 floats on the
// stack for them.
constexpr int kMaxCorners = 256;
/// Half extents round a surface ray's start when finding the polygon under it (m).
const glm::vec3 kRayStartExtents{1.0f, 2.0f, 1.0f};

// Relies on x, y and z lying next to each other in glm::vec3. The pointer is valid only while `v`
// lives. Outputs such as `&start.x` use the same layout to receive three floats.
const float* F(const glm::vec3& v) { return &v.x; }
glm::vec3 V(const float* f) { return {f[0], f[1], f[2]}; }

// Forces the parameters into ranges the crowd can work with. The upper radius limit matches the
// one given to crowd->init. The ranges below use the clamped radius: 0.5 gives a query range of 6
// and an optimisation range of 15, while a radius of 3 becomes 2 and gives 24 and 60.
dtCrowdAgentParams ToDetour(const AgentParams& params) {
    dtCrowdAgentParams p{};
    p.radius = std::clamp(params.radius, 0.05f, RecastNavMesh::kMaxAgentRadius);
    p.height = std::max(params.height, 0.01f);
    p.maxAcceleration = std::max(params.acceleration, 0.0f);
    p.maxSpeed = std::max(params.maxSpeed, 0.0f);
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                    DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    p.obstacleAvoidanceType = 0;
    // SetDestination looks its filter up by this index, so its own search and the crowd's
    // replanning follow the same costs.
    p.queryFilterType = 0;
    return p;
}

}  // namespace

RecastNavMesh::~RecastNavMesh() { Clear(); }

// Works on a half-built or empty object too, as Detour's free functions accept null. The crowd and
// the query point into the mesh, so they go before it. `lastGeneration` is kept on purpose:
// handles from before a rebuild then match no new slot.
void RecastNavMesh::Clear() {
    dtFreeCrowd(crowd);
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
    crowd = nullptr;
    query = nullptr;
    mesh = nullptr;
    slots.clear();
}

// Drops the old mesh and all its agents first, so a failed build leaves nothing to query instead
// of the previous mesh.
BuildResult RecastNavMesh::Build(const Geometry& geometry, const BuildSettings& settings) {
    Clear();
    const recast::MeshData data = recast::BuildMeshData(geometry, settings);
    BuildResult result;
    result.fromCache = data.fromCache;
    result.baked = data.baked;
    if (!data.tile) {
        result.error = data.error;
        return result;
    }
    // Detour frees the tile it owns: give it its own copy, the cache keeps the original.
    const auto size = static_cast<int>(data.tile->size());
    // Must come from dtAlloc, because DT_TILE_FREE_DATA makes the mesh release it with dtFree.
    auto* bytes = static_cast<unsigned char*>(dtAlloc(data.tile->size(), DT_ALLOC_PERM));
    if (!bytes) {
        result.error = "out of memory for the mesh";
        return result;
    }
    std::memcpy(bytes, data.tile->data(), data.tile->size());
    mesh = dtAllocNavMesh();
    query = dtAllocNavMeshQuery();
    crowd = dtAllocCrowd();
    if (!mesh || dtStatusFailed(mesh->init(bytes, size, DT_TILE_FREE_DATA))) {
        dtFree(bytes);  // a failed init never takes the data
        Clear();
        result.error = "the built mesh data was refused";
        return result;
    }
    // The mesh owns `bytes` from here on, so Clear alone releases them; a second dtFree would free
    // them twice.
    if (!query || !crowd || dtStatusFailed(query->init(mesh, kQueryNodes)) ||
        !crowd->init(kMaxAgents, kMaxAgentRadius, mesh)) {
        Clear();
        result.error = "out of memory for the mesh queries";
        return result;
    }
    // One slot for each index the crowd can hand out, which is why AddAgent needs no bounds check.
    slots.assign(kMaxAgents, Slot{});
    result.ok = true;
    result.polygons = data.polygons;
    return result;
}

// ---- Queries -------------------------------------------------------------------------------------------

std::optional<glm::vec3> RecastNavMesh::NearestPoint(const glm::vec3& point,
                                                     const glm::vec3& halfExtents) const {
    if (!query) return std::nullopt;
    dtQueryFilter filter;
    dtPolyRef ref = 0;
    glm::vec3 nearest{0.0f};
    // The search also succeeds when no polygon lies inside the box; only a zero `ref` shows that.
    if (dtStatusFailed(query->findNearestPoly(F(point), F(halfExtents), &filter, &ref, &nearest.x)) || !ref)
        return std::nullopt;
    return nearest;
}

// Snaps both ends to the mesh, searches for a corridor of polygons and pulls it tight into
// corners. A target that cannot be reached still gives a path, marked incomplete, to the polygon
// the search got closest with; nullopt means an end had no polygon nearby or the search failed.
std::optional<Path> RecastNavMesh::FindPath(const glm::vec3& from, const glm::vec3& to,
                                            const glm::vec3& halfExtents) const {
    if (!query) return std::nullopt;
    dtQueryFilter filter;
    dtPolyRef startRef = 0, endRef = 0;
    glm::vec3 start{0.0f}, end{0.0f};
    // The statuses can be ignored: both refs start at 0, so a failed search looks like one that
    // found nothing.
    query->findNearestPoly(F(from), F(halfExtents), &filter, &startRef, &start.x);
    query->findNearestPoly(F(to), F(halfExtents), &filter, &endRef, &end.x);
    if (!startRef || !endRef) return std::nullopt;
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    const dtStatus status =
        query->findPath(startRef, endRef, F(start), F(end), &filter, polys, &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) return std::nullopt;
    Path path;
    // A corridor cut off at kMaxPathPolys ends on some other polygon than `endRef`, so it counts
    // as incomplete as well.
    path.complete = polys[count - 1] == endRef && !dtStatusDetail(status, DT_PARTIAL_RESULT);
    // Pulls the end back onto the last polygon reached, so that the corners stay inside the
    // corridor.
    if (!path.complete) query->closestPointOnPoly(polys[count - 1], F(end), &end.x, nullptr);
    std::vector<float> corners(kMaxCorners * 3);
    int cornerCount = 0;
    query->findStraightPath(F(start), F(end), polys, count, corners.data(), nullptr, nullptr, &cornerCount,
                            kMaxCorners);
    for (int i = 0; i < cornerCount; ++i) path.corners.push_back(V(&corners[i * 3]));
    // Keeps the promise that a returned path has at least two points to follow when no corners
    // came back.
    if (path.corners.empty()) path.corners = {start, end};
    return path;
}

std::optional<SurfaceHit> RecastNavMesh::Raycast(const glm::vec3& from, const glm::vec3& to) const {
    if (!query) return std::nullopt;
    dtQueryFilter filter;
    dtPolyRef startRef = 0;
    glm::vec3 start{0.0f};
    query->findNearestPoly(F(from), F(kRayStartExtents), &filter, &startRef, &start.x);
    if (!startRef) return std::nullopt;
    float t = 0.0f;
    glm::vec3 normal{0.0f};
    dtPolyRef visited[kMaxPathPolys];
    int visitedCount = 0;
    if (dtStatusFailed(query->raycast(startRef, F(start), F(to), &filter, &t, &normal.x, visited,
                                      &visitedCount, kMaxPathPolys)))
        return std::nullopt;
    if (t == FLT_MAX) return std::nullopt;  // reached `to` without leaving the mesh
    SurfaceHit hit;
    // `t` is the fraction of the way from the snapped start, not from `from`. With the start at x
    // = 0, `to` at x = 10 and an edge at x = 4, `t` is 0.4 and the hit lies at x = 4. The height
    // is interpolated along the ray, not read from the surface.
    hit.position = start + (to - start) * t;
    hit.normal = normal;
    const glm::vec3 walked = hit.position - start;
    // Measured on the ground plane; height differences do not count.
    hit.distance = std::sqrt(walked.x * walked.x + walked.z * walked.z);
    return hit;
}

// ---- The crowd -----------------------------------------------------------------------------------------

dtCrowdAgent* RecastNavMesh::Agent(AgentId agent) const {
    // The generation check keeps old handles dead when an index is reused: if index 3 had
    // generation 7 and its agent was removed, the next agent there gets a higher number and the
    // old handle gives null.
    if (!crowd || !agent || agent.index >= slots.size() || slots[agent.index].generation != agent.generation)
        return nullptr;
    dtCrowdAgent* found = crowd->getEditableAgent(static_cast<int>(agent.index));
    return found && found->active ? found : nullptr;
}

bool RecastNavMesh::IsValid(AgentId agent) const { return Agent(agent) != nullptr; }

// Returns an empty handle when there is no mesh, no polygon within `halfExtents`, or no room left
// in the crowd.
AgentId RecastNavMesh::AddAgent(const glm::vec3& position, const glm::vec3& halfExtents,
                                const AgentParams& params) {
    const std::optional<glm::vec3> onMesh = NearestPoint(position, halfExtents);
    if (!onMesh || !crowd) return {};
    const dtCrowdAgentParams p = ToDetour(params);
    const int index = crowd->addAgent(F(*onMesh), &p);
    if (index < 0) return {};
    // Incremented before use, so the first generation is 1; 0 marks a free slot.
    slots[index] = Slot{++lastGeneration};
    slots[index].destination = *onMesh;
    return AgentId{static_cast<uint32_t>(index), slots[index].generation};
}

void RecastNavMesh::RemoveAgent(AgentId agent) {
    if (!Agent(agent)) return;
    crowd->removeAgent(static_cast<int>(agent.index));
    slots[agent.index] = Slot{};
}

void RecastNavMesh::SetAgentParams(AgentId agent, const AgentParams& params) {
    if (!Agent(agent)) return;
    const dtCrowdAgentParams p = ToDetour(params);
    crowd->updateAgentParameters(static_cast<int>(agent.index), &p);
}

// The old path is cleared before the search, so a false result leaves a valid agent with no
// destination, not with its previous one.
bool RecastNavMesh::SetDestination(AgentId agent, const glm::vec3& target, const glm::vec3& halfExtents) {
    dtCrowdAgent* ag = Agent(agent);
    if (!ag) return false;
    ClearPath(agent);
    const dtQueryFilter* filter = crowd->getFilter(ag->params.queryFilterType);
    dtPolyRef endRef = 0;
    glm::vec3 end{0.0f};
    query->findNearestPoly(F(target), F(halfExtents), filter, &endRef, &end.x);
    // The polygon the agent stands on. The new corridor has to begin there, since setCorridor
    // replaces the polygons but not the agent's position.
    const dtPolyRef startRef = ag->corridor.getFirstPoly();
    if (!endRef || !startRef) return false;
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    const dtStatus status =
        query->findPath(startRef, endRef, ag->npos, F(end), filter, polys, &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) return false;
    const bool complete = polys[count - 1] == endRef && !dtStatusDetail(status, DT_PARTIAL_RESULT);
    if (!complete) query->closestPointOnPoly(polys[count - 1], F(end), &end.x, nullptr);
    // The crowd would plan this path itself over the next updates; handing it the finished corridor makes
    // the path, and so the remaining distance, known now.
    ag->corridor.setCorridor(F(end), polys, count);
    // The corridor's last polygon, not `endRef`: the crowd replans near the end of a corridor that
    // does not finish on `targetRef`, which a partial path would otherwise trigger.
    ag->targetRef = polys[count - 1];
    dtVcopy(ag->targetPos, F(end));
    ag->targetPathqRef = DT_PATHQ_INVALID;
    ag->targetReplan = false;
    ag->targetReplanTime = 0.0f;
    ag->partial = !complete;
    ag->targetState = DT_CROWDAGENT_TARGET_VALID;
    Slot& slot = slots[agent.index];
    slot.hasPath = true;
    slot.complete = complete;
    slot.destination = end;
    // Lets GetAgent report the distance before the next Step.
    UpdateRemaining(static_cast<int>(agent.index));
    return true;
}

// Leaves the current velocity alone, so the agent slows down within its acceleration limit. Halt
// is what stops it at once.
void RecastNavMesh::ClearPath(AgentId agent) {
    dtCrowdAgent* ag = Agent(agent);
    if (!ag) return;
    crowd->resetMoveTarget(static_cast<int>(agent.index));
    Slot& slot = slots[agent.index];
    slot.hasPath = false;
    slot.complete = false;
    slot.remaining = 0.0f;
}

// Keeps the path: an agent that has one speeds up along it again on the next Step.
void RecastNavMesh::Halt(AgentId agent) {
    dtCrowdAgent* ag = Agent(agent);
    if (!ag) return;
    dtVset(ag->vel, 0.0f, 0.0f, 0.0f);
    dtVset(ag->nvel, 0.0f, 0.0f, 0.0f);
    dtVset(ag->dvel, 0.0f, 0.0f, 0.0f);
}

AgentState RecastNavMesh::GetAgent(AgentId agent) const {
    const dtCrowdAgent* ag = Agent(agent);
    if (!ag) return {};
    const Slot& slot = slots[agent.index];
    AgentState state;
    state.position = V(ag->npos);
    state.velocity = V(ag->vel);
    // The crowd can lose a target later while the slot still says there is a path. The fields
    // below follow this combined answer, so the destination then falls back to the agent's
    // position and the distance to 0.
    state.hasPath = slot.hasPath && ag->targetState != DT_CROWDAGENT_TARGET_FAILED;
    state.pathComplete = state.hasPath && slot.complete;
    state.destination = state.hasPath ? slot.destination : state.position;
    state.remainingDistance = state.hasPath ? slot.remaining : 0.0f;
    return state;
}

// Adds up the legs from the agent through the corridor's corners. With the agent at (0,0,0) and
// corners (0,0,0), (3,0,0) and (3,0,4), the sum is 0 + 3 + 4 = 7. The caller must pass an index in
// use while a crowd exists.
void RecastNavMesh::UpdateRemaining(int index) {
    const dtCrowdAgent* ag = crowd->getAgent(index);
    Slot& slot = slots[index];
    if (!slot.hasPath) return;
    const dtPathCorridor& corridor = ag->corridor;
    float corners[kMaxCorners * 3];
    int count = 0;
    query->findStraightPath(ag->npos, corridor.getTarget(), corridor.getPath(), corridor.getPathCount(),
                            corners, nullptr, nullptr, &count, kMaxCorners);
    // Without corners, the straight line to the target stands in for the path length.
    if (count == 0) {
        slot.remaining = dtVdist(ag->npos, corridor.getTarget());
        return;
    }
    float length = dtVdist(ag->npos, corners);
    for (int i = 1; i < count; ++i) length += dtVdist(&corners[(i - 1) * 3], &corners[i * 3]);
    slot.remaining = length;
}

void RecastNavMesh::Step(float dt) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // steps.
    if (!crowd || !(dt > 0.0f)) return;
    // Has to run before the loop, as it moves the agents and trims their corridors, which the
    // distances are measured from.
    crowd->update(dt, nullptr);
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
        if (slots[i].generation && crowd->getAgent(i)->active) UpdateRemaining(i);
}

}  // namespace eng::nav
