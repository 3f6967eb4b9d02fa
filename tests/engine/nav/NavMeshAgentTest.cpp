// Agents on a small floor with the Recast backend: paths round obstacles, the remaining distance in the
// frame the destination is set, stopping, turning, warping, removal, avoidance and missing meshes.

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "tests/engine/nav/NavTestSupport.h"

namespace navtest {
namespace {

using namespace eng;

// A wall across the middle of the floor: 8 m wide along X, 1 m thick, 3 m high.
const glm::vec3 kWallCenter{0.0f, 3.0f, 0.0f};
const glm::vec3 kWallSize{8.0f, 3.0f, 1.0f};

bool InsideWall(const glm::vec3& p) {
    return std::abs(p.x - kWallCenter.x) < kWallSize.x * 0.5f &&
           std::abs(p.z - kWallCenter.z) < kWallSize.z * 0.5f;
}

class NavMeshAgentTest : public NavTest {};

TEST_F(NavMeshAgentTest, WalksRoundAWallToItsDestinationWithTheWholePathKnownAtOnce) {
    Floor();
    Slab("Wall", kWallCenter, kWallSize);
    ASSERT_TRUE(NavMesh::BuildFromScene()) << log.All();
    NavMeshAgent* agent = MakeAgent("Enemy", {0.0f, 0.0f, -5.0f});
    const glm::vec3 goal{0.0f, 0.0f, 5.0f};

    ASSERT_TRUE(agent->SetDestination(goal));
    // Known before any frame: the way round the wall, far longer than the 10 m straight line.
    std::vector<glm::vec3> corners;
    ASSERT_TRUE(NavMesh::CalculatePath({0.0f, 0.0f, -5.0f}, goal, corners));
    float around = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i) around += glm::distance(corners[i - 1], corners[i]);
    EXPECT_GT(agent->remainingDistance(), 12.0f);
    EXPECT_NEAR(agent->remainingDistance(), around, 0.1f);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_TRUE(agent->pathComplete());
    EXPECT_LT(Flat(agent->destination(), goal), 0.05f);

    bool crossedWall = false;
    float lastRemaining = agent->remainingDistance();
    bool shrank = true;
    const int frames = FramesUntil(
        [&] {
            const glm::vec3 p = agent->transform()->position();
            crossedWall = crossedWall || InsideWall(p);
            shrank = shrank && agent->remainingDistance() <= lastRemaining + 0.05f;
            lastRemaining = agent->remainingDistance();
            return Flat(p, goal) < 0.2f;
        },
        600);
    EXPECT_GT(frames, 0) << "stopped at " << agent->transform()->position().x << ", "
                         << agent->transform()->position().z;
    EXPECT_FALSE(crossedWall);
    EXPECT_TRUE(shrank);
    EXPECT_NEAR(agent->transform()->position().y, 0.0f, 0.06f);  // stands on the floor
    EXPECT_LT(agent->remainingDistance(), 0.3f);
    EXPECT_EQ(log.Errors(), 0) << log.All();
}

TEST_F(NavMeshAgentTest, StopHaltsAtOnceResumeGoesOnAndANewDestinationMovesAStoppedAgent) {
    Floor();
    ASSERT_TRUE(NavMesh::BuildFromScene());
    NavMeshAgent* agent = MakeAgent("Hostage", {-8.0f, 0.0f, 0.0f});
    ASSERT_TRUE(agent->SetDestination({8.0f, 0.0f, 0.0f}));
    Frames(30);
    ASSERT_GT(agent->transform()->position().x, -7.5f);

    agent->Stop();
    EXPECT_TRUE(agent->isStopped());
    const glm::vec3 stoppedAt = agent->transform()->position();
    const float remaining = agent->remainingDistance();
    Frames(30);
    EXPECT_LT(glm::distance(agent->transform()->position(), stoppedAt), 0.02f);
    EXPECT_NEAR(agent->remainingDistance(), remaining, 0.02f);  // the path stays
    EXPECT_TRUE(agent->hasPath());

    agent->Resume();
    Frames(30);
    EXPECT_GT(agent->transform()->position().x, stoppedAt.x + 0.5f);

    agent->Stop();
    const glm::vec3 secondStop = agent->transform()->position();
    ASSERT_TRUE(agent->SetDestination({secondStop.x, 0.0f, 8.0f}));
    EXPECT_FALSE(agent->isStopped());
    Frames(60);
    EXPECT_GT(agent->transform()->position().z, secondStop.z + 1.0f);
}

TEST_F(NavMeshAgentTest, BrakesInTimeToStandAtTheStoppingDistance) {
    for (const float acceleration : {8.0f, 1.5f}) {  // the slow one needs over 4 m to stop from 3.5 m/s
        SCOPED_TRACE(acceleration);
        Engine::Reset();
        ASSERT_TRUE(NavMesh::Install("recast"));
        Floor();
        ASSERT_TRUE(NavMesh::BuildFromScene());
        NavMeshAgent* agent = MakeAgent("Enemy", {-8.0f, 0.0f, 0.0f});
        agent->acceleration = acceleration;
        agent->stoppingDistance = 3.0f;
        ASSERT_TRUE(agent->SetDestination({6.0f, 0.0f, 0.0f}));
        Frames(900);
        const float x = agent->transform()->position().x;
        EXPECT_GT(x, 6.0f - 3.0f - 1.0f);  // it came close ...
        EXPECT_LT(x, 6.0f - 3.0f + 0.1f);  // ... but no closer than the stopping distance
        EXPECT_LT(glm::length(agent->velocity()), 0.05f);
    }
}

TEST_F(NavMeshAgentTest, TurnsTowardsItsWayUnlessItsAngularSpeedIsZero) {
    const struct {
        float angularSpeed;
        float expectedYaw;  // degrees about +Y once it has walked a while; facing +Z is 0
    } cases[] = {{0.0f, 0.0f}, {360.0f, 90.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angularSpeed);
        Engine::Reset();
        ASSERT_TRUE(NavMesh::Install("recast"));
        Floor();
        ASSERT_TRUE(NavMesh::BuildFromScene());
        NavMeshAgent* agent = MakeAgent("Enemy", {-8.0f, 0.0f, 0.0f});
        agent->angularSpeed = c.angularSpeed;
        ASSERT_TRUE(agent->SetDestination({8.0f, 0.0f, 0.0f}));  // walks along +X
        Frames(60);
        EXPECT_GT(agent->transform()->position().x, -6.0f);
        const glm::vec3 forward = agent->transform()->forward();
        const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
        EXPECT_NEAR(yaw, c.expectedYaw, 2.0f);
    }
}

TEST_F(NavMeshAgentTest, WarpPlacesTheAgentAtOnceAndAMovedTransformTeleportsIt) {
    Floor();
    ASSERT_TRUE(NavMesh::BuildFromScene());
    NavMeshAgent* agent = MakeAgent("Enemy", {-8.0f, 0.0f, 0.0f});
    ASSERT_TRUE(agent->SetDestination({8.0f, 0.0f, 0.0f}));

    ASSERT_TRUE(agent->Warp({3.0f, 0.5f, 4.0f}));
    EXPECT_LT(glm::distance(agent->transform()->position(), glm::vec3{3.0f, 0.0f, 4.0f}), 0.1f);
    EXPECT_FALSE(agent->hasPath());
    Frames(30);
    EXPECT_LT(Flat(agent->transform()->position(), {3.0f, 0.0f, 4.0f}), 0.05f);  // no path: it stays

    EXPECT_FALSE(agent->Warp({50.0f, 0.0f, 50.0f}));  // off the mesh: nothing changes
    EXPECT_LT(Flat(agent->transform()->position(), {3.0f, 0.0f, 4.0f}), 0.05f);

    // A spawner that moves the object after making it: the agent follows and keeps its destination.
    ASSERT_TRUE(agent->SetDestination({-8.0f, 0.0f, 4.0f}));
    agent->transform()->SetPosition({6.0f, 0.0f, -6.0f});
    Frames(1);
    EXPECT_LT(Flat(agent->transform()->position(), {6.0f, 0.0f, -6.0f}), 0.2f);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_GT(agent->remainingDistance(), 14.0f);
}

TEST_F(NavMeshAgentTest, AgentsKeepApartAndARemovedAgentNoLongerCounts) {
    Floor();
    ASSERT_TRUE(NavMesh::BuildFromScene());
    // Two agents walking head-on along the same line pass each other.
    NavMeshAgent* a = MakeAgent("A", {-6.0f, 0.0f, 0.0f});
    NavMeshAgent* b = MakeAgent("B", {6.0f, 0.0f, 0.0f});
    ASSERT_TRUE(a->SetDestination({6.0f, 0.0f, 0.0f}));
    ASSERT_TRUE(b->SetDestination({-6.0f, 0.0f, 0.0f}));
    float closest = 100.0f;
    Frames(360, [&] {
        closest = std::min(closest, Flat(a->transform()->position(), b->transform()->position()));
    });
    EXPECT_GT(closest, 0.7f);  // radii 0.5 each; the crowd never lets them walk through each other
    EXPECT_LT(Flat(a->transform()->position(), {6.0f, 0.0f, 0.0f}), 0.5f);
    EXPECT_LT(Flat(b->transform()->position(), {-6.0f, 0.0f, 0.0f}), 0.5f);

    // A third agent standing in A's way back, then removed as a dead enemy's agent is: A walks over
    // its spot as if it had never been there.
    NavMeshAgent* body = MakeAgent("Body", {0.0f, 0.0f, 0.0f});
    const glm::vec3 spot = body->transform()->position();
    Destroy(body);
    ASSERT_TRUE(a->SetDestination({-6.0f, 0.0f, 0.0f}));
    closest = 100.0f;
    Frames(360, [&] { closest = std::min(closest, Flat(a->transform()->position(), spot)); });
    EXPECT_LT(closest, 0.2f);
}

TEST_F(NavMeshAgentTest, TwoHundredAgentsAllGetOnTheMeshAndWalk) {
    // The largest fight measured: 200 enemies and a few of the mission's own, none left standing.
    Slab("Field", {0.0f, 0.0f, 0.0f}, {60.0f, 1.0f, 60.0f});
    ASSERT_TRUE(NavMesh::BuildFromScene());
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 210; ++i)
        agents.push_back(MakeAgent(
            "Enemy" + std::to_string(i),
            {-25.0f + 2.5f * static_cast<float>(i % 21), 0.0f, -25.0f + 5.0f * static_cast<float>(i / 21)}));
    int walking = 0;
    for (NavMeshAgent* agent : agents) walking += agent->SetDestination({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(walking, 210);
    EXPECT_EQ(LinesWith("it stands still"), 0) << log.All();
}

TEST_F(NavMeshAgentTest, WithoutAMeshAnAgentLogsOnceAndStands) {
    for (const char* backend : {"recast", "null"}) {
        SCOPED_TRACE(backend);
        Engine::Reset();
        ASSERT_TRUE(NavMesh::Install(backend));
        NavMeshAgent* agent = MakeAgent("Zombie", {1.0f, 2.0f, 3.0f});
        EXPECT_FALSE(agent->SetDestination({5.0f, 0.0f, 5.0f}));
        Frames(20);
        EXPECT_FALSE(agent->SetDestination({6.0f, 0.0f, 6.0f}));
        EXPECT_EQ(agent->transform()->position(), glm::vec3(1.0f, 2.0f, 3.0f));
        EXPECT_EQ(agent->remainingDistance(), 0.0f);
        EXPECT_FALSE(agent->hasPath());
        EXPECT_FALSE(agent->Warp({0.0f, 0.0f, 0.0f}));
    }
    EXPECT_EQ(LinesWith("NavMeshAgent on 'Zombie': the scene has no navigation mesh"), 2) << log.All();
}

TEST_F(NavMeshAgentTest, AnAgentWokenBeforeItsSceneHasAMeshIsPlacedOnceTheMeshIsBuilt) {
    // A scene load wakes its objects first and builds the mesh after.
    Floor();
    NavMeshAgent* agent = MakeAgent("Gangster", {2.0f, 0.3f, 2.0f});
    ASSERT_TRUE(NavMesh::BuildFromScene());
    Frames(1);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(agent->transform()->position().y, 0.0f, 0.06f);
    EXPECT_TRUE(agent->SetDestination({-5.0f, 0.0f, 2.0f}));
    EXPECT_EQ(log.Lines().size(), 0u) << log.All();
}

TEST_F(NavMeshAgentTest, DestinationsOffTheMeshLeadToTheNearestReachablePoint) {
    Floor();
    Slab("Wall", kWallCenter, kWallSize);
    Slab("Island", {0.0f, 0.0f, 14.0f}, {4.0f, 1.0f, 4.0f});  // 2 m beyond the floor's north edge
    ASSERT_TRUE(NavMesh::BuildFromScene());
    NavMeshAgent* agent = MakeAgent("Enemy", {0.0f, 0.0f, -5.0f});

    // Inside the wall: the nearest mesh point beside it, a whole path there.
    ASSERT_TRUE(agent->SetDestination(kWallCenter - glm::vec3{0.0f, 3.0f, 0.0f}));
    EXPECT_TRUE(agent->pathComplete());
    EXPECT_FALSE(InsideWall(agent->destination()));
    EXPECT_LT(Flat(agent->destination(), {0.0f, 0.0f, 0.0f}), 1.2f);

    // On the island across the gap: the path ends on the floor's edge nearest to it.
    ASSERT_TRUE(agent->SetDestination({0.0f, 0.0f, 14.0f}));
    EXPECT_FALSE(agent->pathComplete());
    EXPECT_GT(agent->destination().z, 9.0f);
    EXPECT_LT(agent->destination().z, 10.0f);
    EXPECT_LT(std::abs(agent->destination().x), 2.0f);
    ASSERT_GT(
        FramesUntil([&] { return Flat(agent->transform()->position(), agent->destination()) < 0.3f; }, 900),
        0);

    // Far from any mesh: refused, the path dropped, logged once.
    const glm::vec3 before = agent->transform()->position();
    EXPECT_FALSE(agent->SetDestination({40.0f, 0.0f, 40.0f}));
    EXPECT_FALSE(agent->SetDestination({41.0f, 0.0f, 40.0f}));
    EXPECT_FALSE(agent->hasPath());
    Frames(30);
    EXPECT_LT(Flat(agent->transform()->position(), before), 0.3f);
    EXPECT_EQ(LinesWith("no navigation mesh within 5 m of the destination"), 1) << log.All();
}

}  // namespace
}  // namespace navtest
