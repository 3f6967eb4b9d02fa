// Rays, sweeps and overlaps: hit data, layer masks, the caster's own collider, start-inside exclusion,
// triggers, compound children and meshes.

#include <functional>

#include "PhysicsTestScene.h"

namespace eng::physics::test {
namespace {

using Cast = std::function<std::optional<RayHit>(IPhysicsWorld&, const QueryFilter&)>;
using CastAll = std::function<std::vector<RayHit>(IPhysicsWorld&, const QueryFilter&)>;

// Every nearest-hit cast, from the origin along +z over 20 m.
const struct {
    const char* name;
    Cast cast;
} kCasts[] = {
    {"Raycast",
     [](IPhysicsWorld& w, const QueryFilter& f) {
         return w.Raycast({0, 0, 0}, {0, 0, 1}, 20, f);
     }},
    {"Linecast",
     [](IPhysicsWorld& w, const QueryFilter& f) {
         // Takes an end point instead of a direction and a length; 20 m along z makes it cover the
         // same path as the other rows.
         return w.Linecast({0, 0, 0}, {0, 0, 20}, f);
     }},
    {"SphereCast",
     [](IPhysicsWorld& w, const QueryFilter& f) {
         return w.SphereCast({0, 0, 0}, 0.25f, {0, 0, 1}, 20, f);
     }},
    {"CapsuleCast",
     [](IPhysicsWorld& w, const QueryFilter& f) {
         // Both end points lie at z 0, so the front of the capsule is 0.25 ahead of the origin, as
         // with the sphere cast, and the walls are met in the same order.
         return w.CapsuleCast({0, -0.3f, 0}, {0, 0.3f, 0}, 0.25f, {0, 0, 1}, 20, f);
     }},
};

// The list-returning casts, along the same path as the nearest-hit rows, so the same walls and
// expected user ids serve both tables.
const struct {
    const char* name;
    CastAll cast;
} kCastAlls[] = {
    {"RaycastAll",
     [](IPhysicsWorld& w, const QueryFilter& f) {
         return w.RaycastAll({0, 0, 0}, {0, 0, 1}, 20, f);
     }},
    {"SphereCastAll",
     [](IPhysicsWorld& w, const QueryFilter& f) {
         return w.SphereCastAll({0, 0, 0}, 0.25f, {0, 0, 1}, 20, f);
     }},
    {"CapsuleCastAll",
     [](IPhysicsWorld& w, const QueryFilter& f) {
         return w.CapsuleCastAll({0, -0.3f, 0}, {0, 0.3f, 0}, 0.25f, {0, 0, 1}, 20, f);
     }},
};

// Only the layer mask is set; the other fields keep their defaults, so triggers stay skipped and
// nothing is ignored.
QueryFilter Mask(LayerMask mask) {
    QueryFilter filter;
    filter.layerMask = mask;
    return filter;
}

class QueryTest : public PhysicsScene {
protected:
    // Three walls across +z: near (z 4..5, layer 1), middle (z 9..10, layer 2), far (z 14..15, layer 3).
    void BuildWalls() {
        // A centre at 4.5 less the half depth of 0.5 puts the near face at z 4, the figure behind
        // the distances expected below. The user ids name the walls in the tests that run over a
        // table.
        near = StaticBox({0, 0, 4.5f}, {2, 2, 0.5f}, 1, false, 101);
        middle = StaticBox({0, 0, 9.5f}, {2, 2, 0.5f}, 2, false, 102);
        far = StaticBox({0, 0, 14.5f}, {2, 2, 0.5f}, 3, false, 103);
    }
    Made near, middle, far;
};

TEST_F(QueryTest, RaycastReportsPointNormalDistanceAndOwner) {
    BuildWalls();
    const auto hit = world->Raycast({0.5f, 0.25f, 0}, {0, 0, 2}, 20);  // direction need not be unit length
    ASSERT_TRUE(hit);
    // The direction has length 2. Were it not normalised, the wall would be reached at parameter
    // 2, because 2 * 2 = 4, and the distance would be wrong by half.
    EXPECT_NEAR(hit->distance, 4.0f, 2e-3f);
    EXPECT_NEAR(hit->point.x, 0.5f, 2e-3f);
    EXPECT_NEAR(hit->point.y, 0.25f, 2e-3f);
    EXPECT_NEAR(hit->point.z, 4.0f, 2e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hit->collider, near.collider);
    EXPECT_EQ(hit->body, near.body);
    EXPECT_EQ(hit->userId, 101u);
    EXPECT_FALSE(world->Raycast({0, 0, 0}, {0, 0, 1}, 3.9f)) << "a wall beyond the range is not hit";
}

TEST_F(QueryTest, EveryCastStopsAtTheNearestColliderItsMaskAdmits) {
    BuildWalls();
    const struct {
        LayerMask mask;
        uint64_t expectedUser;  // 0: no hit
    } rows[] = {{kAllLayers, 101},
                {LayerBit(2) | LayerBit(3), 102},
                {LayerBit(3), 103},
                {LayerBit(0) | LayerBit(4), 0}};
    for (const auto& cast : kCasts) {
        for (const auto& row : rows) {
            const auto hit = cast.cast(*world, Mask(row.mask));
            // A miss is turned into user id 0 so that hits and misses share one comparison; this
            // works because every wall has a nonzero id.
            EXPECT_EQ(hit ? hit->userId : 0u, row.expectedUser) << cast.name << " mask " << row.mask;
        }
    }
}

TEST_F(QueryTest, SweepDistanceIsHowFarTheShapeTravelled) {
    BuildWalls();
    const auto sphere = world->SphereCast({0, 0, 0}, 0.25f, {0, 0, 1}, 20);
    ASSERT_TRUE(sphere);
    // The distance is the travel of the sphere's centre, 4 - 0.25 = 3.75, while the reported point
    // lies on the wall at z 4. Placing a swept shape at the hit therefore needs the distance, not
    // the point.
    EXPECT_NEAR(sphere->distance, 3.75f, 5e-3f);
    EXPECT_NEAR(sphere->point.z, 4.0f, 5e-3f);
    EXPECT_NEAR(sphere->normal.z, -1.0f, 1e-2f);
    // A capsule lying along x reaches the wall at the same distance.
    const auto capsule = world->CapsuleCast({-1, 0, 0}, {1, 0, 0}, 0.25f, {0, 0, 1}, 20);
    ASSERT_TRUE(capsule);
    EXPECT_NEAR(capsule->distance, 3.75f, 5e-3f);
}

TEST_F(QueryTest, AllHitCastsListEveryAdmittedColliderOnceNearestFirst) {
    BuildWalls();
    for (const auto& cast : kCastAlls) {
        const auto all = cast.cast(*world, {});
        ASSERT_EQ(all.size(), 3u) << cast.name;
        EXPECT_EQ(all[0].userId, 101u) << cast.name;
        EXPECT_EQ(all[1].userId, 102u) << cast.name;
        EXPECT_EQ(all[2].userId, 103u) << cast.name;
        EXPECT_LT(all[0].distance, all[1].distance);
        // The mask leaves out the middle wall, so finding 103 in second place shows that a refused
        // collider neither appears in the list nor ends the search behind it.
        const auto masked = cast.cast(*world, Mask(LayerBit(1) | LayerBit(3)));
        ASSERT_EQ(masked.size(), 2u) << cast.name;
        EXPECT_EQ(masked[1].userId, 103u) << cast.name;
    }
}

TEST_F(QueryTest, IgnoredColliderOrBodyIsSeenThrough) {
    BuildWalls();
    QueryFilter ignoreCollider;
    // The near wall is a body with a single collider, so ignoring either one must give the same
    // result: the next wall, 102.
    ignoreCollider.ignoreCollider = near.collider;
    QueryFilter ignoreBody;
    ignoreBody.ignoreBody = near.body;
    for (const auto& cast : kCasts) {
        for (const QueryFilter& filter : {ignoreCollider, ignoreBody}) {
            const auto hit = cast.cast(*world, filter);
            ASSERT_TRUE(hit) << cast.name;
            EXPECT_EQ(hit->userId, 102u) << cast.name;
        }
    }
}

TEST_F(QueryTest, CasterInsideItsOwnMovingBodyNeedsNoIgnore) {
    BuildWalls();
    // The caster: a dynamic capsule body around the origin, as a player is.
    ColliderDesc capsule;
    capsule.shape = CapsuleShape{0.4f, 1.8f};
    // No step is run after this, so gravity never moves the capsule off the origin and every cast
    // still starts inside it.
    Add(At(BodyType::Dynamic, {0, 0, 0}), capsule);
    for (const auto& cast : kCasts) {
        const auto hit = cast.cast(*world, {});
        ASSERT_TRUE(hit) << cast.name;
        EXPECT_EQ(hit->userId, 101u) << cast.name << " must not report the collider it starts in";
    }
}

TEST_F(QueryTest, CollidersTheCastStartsInsideAreNeverReported) {
    BuildWalls();
    // This box is static, so the exclusion cannot depend on the collider belonging to a moving
    // caster. Its far side at z 1 is nearer than the first wall, so a cast that reported the
    // surface on the way out would return user id 7.
    const Made around = StaticBox({0, 0, 0}, {1, 1, 1}, 1, false, 7);  // encloses every cast's start
    for (const auto& cast : kCasts) {
        const auto hit = cast.cast(*world, {});
        ASSERT_TRUE(hit) << cast.name;
        EXPECT_EQ(hit->userId, 101u) << cast.name;
    }
    for (const auto& cast : kCastAlls) {
        for (const RayHit& hit : cast.cast(*world, {})) EXPECT_NE(hit.collider, around.collider) << cast.name;
    }
}

TEST_F(QueryTest, SweepTouchingAWallAtTheStartHitsItAtOnceWhenMovingIn) {
    BuildWalls();
    // The sphere's front is at 3.7495 + 0.25 = 3.9995, half a millimetre short of the wall. That
    // counts as touching, not as starting inside, so the exclusion of enclosing colliders must not
    // swallow this hit, or a mover resting against a wall could sweep through it.
    const auto into = world->SphereCast({0, 0, 3.7495f}, 0.25f, {0, 0, 1}, 5);
    ASSERT_TRUE(into);
    EXPECT_EQ(into->userId, 101u);
    EXPECT_LT(into->distance, 2e-3f);
    const auto away = world->SphereCast({0, 0, 3.7495f}, 0.25f, {0, 0, -1}, 3);
    EXPECT_FALSE(away) << "moving away from a surface it touches is free";
}

TEST_F(QueryTest, TriggersAreSkippedUnlessTheFilterAsksForThem) {
    BuildWalls();
    // The trigger spans z 1.75 to 2.25, in front of the first wall, so a cast that admits triggers
    // must return 55 and one that does not must pass through to 101.
    const Made trigger = StaticBox({0, 0, 2}, {1, 1, 0.25f}, 1, true, 55);
    QueryFilter withTriggers;
    withTriggers.hitTriggers = true;
    for (const auto& cast : kCasts) {
        EXPECT_EQ(cast.cast(*world, {})->userId, 101u) << cast.name;
        EXPECT_EQ(cast.cast(*world, withTriggers)->userId, 55u) << cast.name;
    }
    // Three walls plus the trigger make four, so admitting triggers adds to the solid hits and
    // does not replace them.
    for (const auto& cast : kCastAlls) EXPECT_EQ(cast.cast(*world, withTriggers).size(), 4u) << cast.name;
    EXPECT_TRUE(world->OverlapSphere({0, 0, 2}, 0.5f).empty());
    EXPECT_EQ(world->OverlapSphere({0, 0, 2}, 0.5f, withTriggers), std::vector<ColliderId>{trigger.collider});
}

TEST_F(QueryTest, OverlapSphereFindsTouchingAndEnclosingCollidersInHandleOrder) {
    const Made a = StaticBox({0, 0, 0}, {1, 1, 1}, 4);
    const Made b = DynamicSphere({1.9f, 0, 0}, 0.5f, 5);
    StaticBox({5, 0, 0}, {1, 1, 1}, 4);  // out of reach
    // The query sphere spans x 0.9 to 1.5. It reaches 0.1 into the box, which ends at 1, and 0.1
    // into the ball, which begins at 1.4; the third box begins at 4. Comparing whole vectors also
    // checks the order of the handles.
    const auto found = world->OverlapSphere({1.2f, 0, 0}, 0.3f);
    EXPECT_EQ(found, (std::vector<ColliderId>{a.collider, b.collider}));
    EXPECT_EQ(world->OverlapSphere({1.2f, 0, 0}, 0.3f, Mask(LayerBit(5))),
              std::vector<ColliderId>{b.collider});
    // Overlaps differ from casts here: a collider that wholly encloses the query sphere is
    // reported, whereas a cast starting inside it would leave it out.
    EXPECT_EQ(world->OverlapSphere({0, 0, 0}, 0.1f), std::vector<ColliderId>{a.collider})
        << "deep inside counts";
    QueryFilter ignore;
    ignore.ignoreBody = b.body;
    EXPECT_EQ(world->OverlapSphere({1.2f, 0, 0}, 0.3f, ignore), std::vector<ColliderId>{a.collider});
}

TEST_F(QueryTest, CompoundChildrenAreHitAndFilteredOneByOne) {
    const BodyId body = world->CreateBody(At(BodyType::Dynamic, {0, 0, 6}));
    ColliderDesc front = Box({1, 1, 0.5f}, 6, false, 1);
    // The offsets are relative to the body at z 6, so the front box spans z 4.5 to 5.5 and the
    // back box 6.5 to 7.5, with a gap between them.
    front.localPosition = {0, 0, -1};
    ColliderDesc back = Box({1, 1, 0.5f}, 7, false, 2);
    back.localPosition = {0, 0, 1};
    const ColliderId frontId = world->AddCollider(body, front);
    const ColliderId backId = world->AddCollider(body, back);
    for (const auto& cast : kCasts) {
        const auto any = cast.cast(*world, {});
        ASSERT_TRUE(any) << cast.name;
        EXPECT_EQ(any->collider, frontId) << cast.name;
        EXPECT_EQ(any->body, body) << cast.name;
        // Both boxes belong to one body, so the filter has to be applied to each child. Refusing
        // the front one must not discard the body, or the back box would be missed.
        const auto backOnly = cast.cast(*world, Mask(LayerBit(7)));
        ASSERT_TRUE(backOnly) << cast.name;
        EXPECT_EQ(backOnly->collider, backId) << cast.name;
        QueryFilter skipFront;
        skipFront.ignoreCollider = frontId;
        EXPECT_EQ(cast.cast(*world, skipFront)->collider, backId) << cast.name;
    }
    EXPECT_EQ(world->OverlapSphere({0, 0, 7}, 0.2f), std::vector<ColliderId>{backId});
}

TEST_F(QueryTest, TriangleMeshIsHitFromItsFrontOnly) {
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    // Winding decides the front side. For the first triangle, (v2 - v0) x (v1 - v0) = (10, 0, 10)
    // x (10, 0, 0) = (0, 100, 0), which points up; swapping two indices would turn the face down.
    mesh->indices = {0, 2, 1, 0, 3, 2};  // facing up
    ColliderDesc floor;
    floor.shape = MeshShape{mesh};
    floor.userId = 9;
    Add(At(BodyType::Static, {0, 1, 0}), floor);
    const auto down = world->Raycast({1, 5, 1}, {0, -1, 0}, 10);
    ASSERT_TRUE(down);
    EXPECT_NEAR(down->distance, 4.0f, 1e-3f);
    EXPECT_NEAR(down->normal.y, 1.0f, 1e-3f);
    // The floor is at y 1, only 4 m above this start and within the 10 m range, so the miss comes
    // from the facing and not from the length.
    EXPECT_FALSE(world->Raycast({1, -3, 1}, {0, 1, 0}, 10)) << "back faces are not hit";
    const auto ball = world->SphereCast({1, 5, 1}, 0.5f, {0, -1, 0}, 10);
    ASSERT_TRUE(ball);
    // The lowest point of the ball starts at 5 - 0.5 = 4.5 and the floor is at 1, which leaves 3.5
    // of travel.
    EXPECT_NEAR(ball->distance, 3.5f, 5e-3f);
    EXPECT_EQ(ball->userId, 9u);
}

TEST_F(QueryTest, QueriesSeeATeleportAtOnceWithoutAStep) {
    const Made box = DynamicBox({0, 0, 50}, {1, 1, 1});
    EXPECT_FALSE(world->Raycast({0, 0, 0}, {0, 0, 1}, 20));
    // The front face moves from z 49, beyond the 20 m ray, to z 9. No step follows, so the query
    // must already work with bounds that match the new pose.
    world->SetPose(box.body, {0, 0, 10}, glm::quat{1, 0, 0, 0});
    const auto hit = world->Raycast({0, 0, 0}, {0, 0, 1}, 20);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 9.0f, 2e-3f);
}

TEST_F(QueryTest, BadArgumentsFindNothingAndSayWhy) {
    BuildWalls();
    LogCapture log;
    EXPECT_FALSE(world->Raycast({0, 0, 0}, {0, 0, 0}, 10));
    EXPECT_TRUE(log.Contains("Raycast")) << "zero direction";
    EXPECT_FALSE(world->SphereCast({0, 0, 0}, -1.0f, {0, 0, 1}, 10));
    EXPECT_TRUE(log.Contains("radius"));
    // A position that is not a number is refused before it can give a meaningless answer, and the
    // log names the query.
    EXPECT_TRUE(world->OverlapSphere({0, NAN, 0}, 1.0f).empty());
    EXPECT_TRUE(log.Contains("OverlapSphere"));
    EXPECT_FALSE(world->Raycast({0, 0, 0}, {0, 0, 1}, 0.0f)) << "an empty range finds nothing, quietly";
    // The near wall is still found, so an infinite range is a valid way to ask for no limit,
    // unlike the zero direction and negative radius above.
    EXPECT_TRUE(world->Raycast({0, 0, 0}, {0, 0, 1}, INFINITY)) << "an endless range is capped, not refused";
}

}  // namespace
}  // namespace eng::physics::test
