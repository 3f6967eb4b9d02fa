/*
 * Run lays out one level from a single box list, first as Bullet bodies and then as triangles for
 * Recast, and drives both through the same frames. Within a frame each stage feeds the next: the
 * crowd's positions root the poses, the poses move the hit colliders, and the colliders give the
 * sight rays their starting points. The clock is read only inside the frame loop, so the set-up
 * does not count towards the result.
 */
#pragma once
// What a mission frame with N enemies costs when written straight against the libraries: the yard
// to compare the game's own mission frame with, measured in the same program. A 100 x 100 m level
// with 60 boxes; N enemies on a DetourCrowd chasing a moving target (re-targeted every 0.5 s); per
// enemy one sight ray a frame, one clip of 10 parts with two curves each sampled every frame, and
// two kinematic hit colliders (head and body) that follow the animated parts every physics step; a
// dynamic player capsule; 60 fps frames and 50 Hz physics.

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace rawref {

struct FrameCost {
    double nav = 0, physics = 0, rays = 0, anim = 0;  // milliseconds per frame
    double Total() const { return nav + physics + rays + anim; }
};

namespace detail {

using Clock = std::chrono::steady_clock;
inline double Ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Centre and half extents on the ground plane, but `h` is the full height: the boxes stand on y =
// 0, so their centre lies at h / 2.
struct Box {
    float x, z, hx, hz, h;
};

// A looping clip: per part two curves (pitch and height) of 5 keys, sampled linearly.
struct Curve {
    std::array<float, 5> t{}, v{};
    // Holds the first and last values outside the keys. With keys every 0.25 s, time 0.3 stops at
    // k = 2 and blends (0.3 - 0.25) / 0.25 = 0.2 of the way from v[1] to v[2].
    float Sample(float time) const {
        if (time <= t[0]) return v[0];
        for (size_t k = 1; k < t.size(); ++k)
            if (time <= t[k]) return v[k - 1] + (v[k] - v[k - 1]) * (time - t[k - 1]) / (t[k] - t[k - 1]);
        return v.back();
    }
};

}  // namespace detail

/// Runs `frames` frames with `n` enemies and returns the cost per frame.
inline FrameCost Run(int n, int frames) {
    using namespace detail;
    // The fixed seed repeats the same layout on every call. The boxes draw before the enemies do,
    // so the level is also the same for every `n`.
    std::mt19937 rng(1);
    // Whole metres from -40 to 39, which leaves even the widest box (half extent 3) inside the
    // floor's 50 m half extent.
    auto coord = [&] { return static_cast<float>(static_cast<int>(rng() % 80) - 40); };
    std::vector<Box> boxes;
    for (int i = 0; i < 60; ++i)
        boxes.push_back({coord(), coord(), 1.0f + static_cast<float>(rng() % 3),
                         1.0f + static_cast<float>(rng() % 3), 2.5f});

    // ---- Bullet world
    btDefaultCollisionConfiguration cfg;
    btCollisionDispatcher disp(&cfg);
    btDbvtBroadphase bp;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&disp, &bp, &solver, &cfg);
    world.setGravity(btVector3(0, -9.81f, 0));
    // Bullet bodies keep plain pointers to their shape and motion state. Declared in this order,
    // the bodies are destroyed first, then the states, then the shapes.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btMotionState>> states;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    auto addBody = [&](btCollisionShape* s, const btVector3& p, float mass, bool kinematic) {
        btTransform t;
        t.setIdentity();
        t.setOrigin(p);
        states.push_back(std::make_unique<btDefaultMotionState>(t));
        btVector3 inertia(0, 0, 0);
        // Mass 0 means an immovable body to Bullet, for which the inertia stays zero.
        if (mass > 0) s->calculateLocalInertia(mass, inertia);
        bodies.push_back(std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(mass, states.back().get(), s, inertia)));
        btRigidBody* b = bodies.back().get();
        if (kinematic) {
            b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // Bullet reads a kinematic body's motion state only while the body is awake; a
            // sleeping one would stay behind its animated part.
            b->setActivationState(DISABLE_DEACTIVATION);
        }
        world.addRigidBody(b);
        return b;
    };
    // Takes ownership and hands the plain pointer back, so that all enemies can share one head
    // shape and one body shape.
    auto shape = [&](btCollisionShape* s) {
        shapes.emplace_back(s);
        return s;
    };
    // Half a metre of half height centred at -0.5 puts the floor's top at y = 0.
    addBody(shape(new btBoxShape(btVector3(50, 0.5f, 50))), btVector3(0, -0.5f, 0), 0, false);
    for (auto& b : boxes)
        addBody(shape(new btBoxShape(btVector3(b.hx, b.h / 2, b.hz))), btVector3(b.x, b.h / 2, b.z), 0,
                false);
    btCollisionShape* headShape = shape(new btSphereShape(0.14f));
    btCollisionShape* bodyShape = shape(new btBoxShape(btVector3(0.23f, 0.31f, 0.13f)));
    std::vector<btRigidBody*> heads, torsos;
    std::vector<btVector3> starts;
    for (int i = 0; i < n; ++i) {
        starts.emplace_back(coord(), 0.0f, coord());
        heads.push_back(addBody(headShape, starts.back() + btVector3(0, 1.67f, 0), 0, true));
        torsos.push_back(addBody(bodyShape, starts.back() + btVector3(0, 1.25f, 0), 0, true));
    }
    // The height is that of the cylinder alone: 0.76 + 2 x 0.38 makes 1.52 m in all, so a centre
    // at y = 1 starts 0.24 m above the floor.
    btCapsuleShape* playerShape = static_cast<btCapsuleShape*>(shape(new btCapsuleShape(0.38f, 0.76f)));
    btRigidBody* player = addBody(playerShape, btVector3(0, 1, 0), 70, false);
    // No rotation keeps the capsule upright, and no deactivation keeps it moving, since setting a
    // velocity does not wake a sleeping body.
    player->setAngularFactor(0);
    player->setActivationState(DISABLE_DEACTIVATION);

    // ---- Recast navmesh of the same level
    std::vector<float> verts;
    std::vector<int> tris;
    auto quadBox = [&](float cx, float cy, float cz, float hx, float hy, float hz) {
        const int base = static_cast<int>(verts.size() / 3);
        // The bits of `i` choose the corner's side: 1 for x, 2 for y, 4 for z. Corner 5 is thus
        // +x, -y, +z.
        for (int i = 0; i < 8; ++i) {
            verts.push_back(cx + ((i & 1) ? hx : -hx));
            verts.push_back(cy + ((i & 2) ? hy : -hy));
            verts.push_back(cz + ((i & 4) ? hz : -hz));
        }
        const int f[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                              {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
        for (auto& t : f) {
            tris.push_back(base + t[0]);
            tris.push_back(base + t[2]);
            tris.push_back(base + t[1]);
        }
    };
    quadBox(0, -0.5f, 0, 50, 0.5f, 50);
    for (auto& b : boxes) quadBox(b.x, b.h / 2, b.z, b.hx, b.h / 2, b.hz);
    rcContext ctx(false);
    rcConfig c{};
    c.cs = 0.3f;
    c.ch = 0.2f;
    c.walkableSlopeAngle = 45;
    // Recast counts these in voxels: 10 x 0.2 is 2 m of headroom, 2 x 0.2 a climb of 0.4 m and 2 x
    // 0.3 a radius of 0.6 m. A change of `cs` or `ch` changes them all.
    c.walkableHeight = 10;
    c.walkableClimb = 2;
    c.walkableRadius = 2;
    c.maxEdgeLen = 40;
    c.maxSimplificationError = 1.3f;
    c.minRegionArea = 8;
    c.mergeRegionArea = 20;
    c.maxVertsPerPoly = 6;
    c.detailSampleDist = 1.8f;
    c.detailSampleMaxError = 0.2f;
    const int nv = static_cast<int>(verts.size() / 3), nt = static_cast<int>(tris.size() / 3);
    rcCalcBounds(verts.data(), nv, c.bmin, c.bmax);
    // The floor sets the horizontal bounds: 100 m / 0.3 m, rounded, gives 333 cells a side.
    rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
    rcHeightfield* hf = rcAllocHeightfield();
    rcCreateHeightfield(&ctx, *hf, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch);
    // Zero is Recast's null area. The marking call below writes only the triangles it accepts, so
    // the rest depend on this fill.
    std::vector<unsigned char> areas(static_cast<size_t>(nt), 0);
    rcMarkWalkableTriangles(&ctx, c.walkableSlopeAngle, verts.data(), nv, tris.data(), nt, areas.data());
    rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *hf, c.walkableClimb);
    // The filters work on the solid spans, so they must come before the compact heightfield is
    // built from them.
    rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *hf);
    rcCompactHeightfield* chf = rcAllocCompactHeightfield();
    rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *hf, *chf);
    // Pulls the walkable area in by the agent radius, so that a path can be planned for the
    // agent's centre. The distance field, which rcBuildRegions needs, is then built from the
    // shrunken area.
    rcErodeWalkableArea(&ctx, c.walkableRadius, *chf);
    rcBuildDistanceField(&ctx, *chf);
    rcBuildRegions(&ctx, *chf, 0, c.minRegionArea, c.mergeRegionArea);
    rcContourSet* cs = rcAllocContourSet();
    rcBuildContours(&ctx, *chf, c.maxSimplificationError, c.maxEdgeLen, *cs);
    rcPolyMesh* pm = rcAllocPolyMesh();
    rcBuildPolyMesh(&ctx, *cs, c.maxVertsPerPoly, *pm);
    rcPolyMeshDetail* dm = rcAllocPolyMeshDetail();
    rcBuildPolyMeshDetail(&ctx, *pm, *chf, c.detailSampleDist, c.detailSampleMaxError, *dm);
    for (int i = 0; i < pm->npolys; ++i) {
        if (pm->areas[i] == RC_WALKABLE_AREA) pm->areas[i] = 0;
        // Detour's default filter passes only polygons with at least one flag set; with 0 here the
        // queries would find nothing.
        pm->flags[i] = 1;
    }
    dtNavMeshCreateParams np{};
    // These pointers are borrowed, so `pm` and `dm` must live until dtCreateNavMeshData has copied
    // them into the tile.
    np.verts = pm->verts;
    np.vertCount = pm->nverts;
    np.polys = pm->polys;
    np.polyAreas = pm->areas;
    np.polyFlags = pm->flags;
    np.polyCount = pm->npolys;
    np.nvp = pm->nvp;
    np.detailMeshes = dm->meshes;
    np.detailVerts = dm->verts;
    np.detailVertsCount = dm->nverts;
    np.detailTris = dm->tris;
    np.detailTriCount = dm->ntris;
    // Detour wants metres where rcConfig held voxels; the three values must be kept in step with
    // it by hand.
    np.walkableHeight = 2;
    np.walkableRadius = 0.6f;
    np.walkableClimb = 0.4f;
    rcVcopy(np.bmin, pm->bmin);
    rcVcopy(np.bmax, pm->bmax);
    np.cs = c.cs;
    np.ch = c.ch;
    np.buildBvTree = true;
    unsigned char* navData = nullptr;
    int navSize = 0;
    dtCreateNavMeshData(&np, &navData, &navSize);
    dtNavMesh* nav = dtAllocNavMesh();
    // The flag hands `navData` to the mesh, which frees it in dtFreeNavMesh; freeing it here as
    // well would be a double free.
    nav->init(navData, navSize, DT_TILE_FREE_DATA);
    dtCrowd* crowd = dtAllocCrowd();
    // At least one slot, so that a run without enemies still has a valid crowd. The 0.6 is the
    // largest agent radius allowed, above the 0.4 used below.
    crowd->init(std::max(n, 1), 0.6f, nav);
    const dtNavMeshQuery* q = crowd->getNavMeshQuery();
    const dtQueryFilter* flt = crowd->getFilter(0);
    const float ext[3] = {2, 4, 2};
    std::vector<int> ids;
    for (int i = 0; i < n; ++i) {
        float pos[3] = {starts[static_cast<size_t>(i)].x(), 0, starts[static_cast<size_t>(i)].z()}, near[3];
        dtPolyRef r;
        q->findNearestPoly(pos, ext, flt, &r, near);
        dtCrowdAgentParams ap{};
        ap.radius = 0.4f;
        ap.height = 1.8f;
        ap.maxAcceleration = 8;
        ap.maxSpeed = 3.5f;
        ap.collisionQueryRange = 2.4f;
        ap.pathOptimizationRange = 12;
        ap.separationWeight = 2;
        ap.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        ap.obstacleAvoidanceType = 3;
        ids.push_back(crowd->addAgent(near, &ap));
    }

    // ---- One clip: 10 parts x 2 curves; each enemy samples it at its own phase every frame.
    constexpr int kParts = 10;
    std::array<Curve, kParts * 2> clip;
    for (int k = 0; k < kParts * 2; ++k)
        for (int j = 0; j < 5; ++j) {
            // Keys at 0, 0.25, 0.5, 0.75 and 1 s. Curve 2k is the pitch of part k in degrees,
            // curve 2k + 1 its height offset in millimetres.
            clip[static_cast<size_t>(k)].t[static_cast<size_t>(j)] = 0.25f * static_cast<float>(j);
            clip[static_cast<size_t>(k)].v[static_cast<size_t>(j)] =
                std::sin(static_cast<float>(j + k)) * 30.0f;
        }
    std::vector<std::array<btTransform, kParts>> poses(static_cast<size_t>(n));

    // ---- Frames: 60 fps, 50 Hz physics
    FrameCost sum;
    double acc = 0;
    long hits = 0;
    for (int f = 0; f < frames; ++f) {
        const float t = static_cast<float>(f) / 60.0f;
        // The target circles at 20 m x 0.3 rad/s = 6 m/s, faster than the agents' 3.5 m/s, so they
        // cannot simply catch up with it.
        float target[3] = {20 * std::cos(t * 0.3f), 0, 20 * std::sin(t * 0.3f)};
        auto a = Clock::now();
        // Frame 0 passes too, so a target is requested before the first crowd update.
        if (f % 30 == 0) {
            dtPolyRef r;
            float tp[3];
            q->findNearestPoly(target, ext, flt, &r, tp);
            for (int id : ids) crowd->requestMoveTarget(id, r, tp);
        }
        crowd->update(1 / 60.0f, nullptr);
        auto b = Clock::now();
        // The period must match the last key: t = 1.25 s samples the clip at 0.25 s.
        const float clipTime = std::fmod(t, 1.0f);
        for (int i = 0; i < n; ++i) {
            const float* p = crowd->getAgent(ids[static_cast<size_t>(i)])->npos;
            btTransform root;
            root.setIdentity();
            root.setOrigin(btVector3(p[0], p[1], p[2]));
            for (int k = 0; k < kParts; ++k) {
                btTransform local;
                local.setIdentity();
                local.setRotation(btQuaternion(btVector3(1, 0, 0),
                                               clip[static_cast<size_t>(2 * k)].Sample(clipTime) * 0.01745f));
                local.setOrigin(
                    btVector3(0, 0.9f + clip[static_cast<size_t>(2 * k + 1)].Sample(clipTime) * 0.001f, 0));
                // Part 0 hangs from the agent's position and the others from part 0, so k = 0 has
                // to be computed first.
                poses[static_cast<size_t>(i)][static_cast<size_t>(k)] =
                    (k == 0 ? root : poses[static_cast<size_t>(i)][0]) * local;
            }
        }
        auto c2 = Clock::now();
        acc += 1 / 60.0;
        // Spends the gathered time in 20 ms steps. The first frame has only 16.7 ms and takes
        // none; after that about five steps fall on every six frames.
        while (acc >= 0.02) {
            for (int i = 0; i < n; ++i) {
                // Written to the motion state and not to the body, because that is where Bullet
                // fetches a kinematic body's transform during the step.
                heads[static_cast<size_t>(i)]->getMotionState()->setWorldTransform(
                    poses[static_cast<size_t>(i)][1]);
                torsos[static_cast<size_t>(i)]->getMotionState()->setWorldTransform(
                    poses[static_cast<size_t>(i)][2]);
            }
            // The vertical speed is carried over so that gravity and the floor still act on the
            // player.
            player->setLinearVelocity(
                btVector3(3 * std::cos(t), player->getLinearVelocity().y(), 3 * std::sin(t)));
            // With zero substeps Bullet advances by exactly the time given; otherwise it would cut
            // it into its own 1/60 s steps.
            world.stepSimulation(0.02f, 0);
            acc -= 0.02;
        }
        auto d = Clock::now();
        const btVector3 eye = player->getWorldTransform().getOrigin() + btVector3(0, 0.6f, 0);
        for (int i = 0; i < n; ++i) {
            // The collider's place as of the last physics step, so in a frame without a step it
            // trails the pose just computed.
            const btVector3 from = heads[static_cast<size_t>(i)]->getWorldTransform().getOrigin();
            btCollisionWorld::ClosestRayResultCallback cb(from, eye);
            world.rayTest(from, eye, cb);
            hits += cb.hasHit();
        }
        auto e = Clock::now();
        sum.nav += Ms(a, b);
        sum.anim += Ms(b, c2);
        sum.physics += Ms(c2, d);
        sum.rays += Ms(d, e);
    }
    // The world is declared before the bodies and so outlives them; still listed, they would leave
    // it with dangling pointers in its destructor.
    for (auto& body : bodies) world.removeRigidBody(body.get());
    dtFreeCrowd(crowd);
    dtFreeNavMesh(nav);
    rcFreePolyMeshDetail(dm);
    rcFreePolyMesh(pm);
    rcFreeContourSet(cs);
    rcFreeCompactHeightfield(chf);
    rcFreeHeightField(hf);
    // The zero term leaves the scale unchanged but uses `hits`, so the ray tests have a result
    // that is needed. With no frames the divisor is 1 and the costs are 0.
    const double scale = 1.0 / std::max(frames, 1) + 0.0 * static_cast<double>(hits);
    // Follows the field order of FrameCost, not the order in which the stages run.
    return {sum.nav * scale, sum.physics * scale, sum.rays * scale, sum.anim * scale};
}

}  // namespace rawref
