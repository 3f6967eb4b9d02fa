// Trigger and collision callbacks: who gets them (both objects, the body's object, only enabled listeners
// on active objects), in which sequence, and what a Collision carries.

#include "PhysicsComponentsFixture.h"

namespace physicstest {
namespace {

using namespace eng;

using ContactCallbackComponentTest = PhysicsComponentsTest;

TEST_F(ContactCallbackComponentTest, ATriggerVolumeReportsEnterStayAndExitToBothSides) {
    GameObject* zone = StaticBox("Zone", {0, 0, 0}, {2, 2, 2});
    zone->GetComponent<Collider>()->isTrigger = true;
    auto* zoneSensor = zone->AddComponent<Sensor>();
    GameObject* ball = DynamicBox("Ball", {-3, 0, 0}, glm::vec3{0.5f});
    auto* body = ball->GetComponent<Rigidbody>();
    // Without gravity the ball keeps to the x axis; falling would carry it out through the bottom
    // of the zone.
    body->useGravity = false;
    body->SetVelocity({5, 0, 0});
    auto* ballSensor = ball->AddComponent<Sensor>();
    // The ball's front touches the zone after 1.75 m and its back leaves after 4.25 m, which is
    // 0.35 s and 0.85 s at 5 m/s, so 60 steps of 0.02 s cover the whole visit.
    Steps(60);  // crosses the zone in about 0.5 s

    const std::vector<std::string>& calls = zoneSensor->calls;
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "TriggerEnter Ball");
    EXPECT_EQ(calls.back(), "TriggerExit Ball");
    EXPECT_EQ(zoneSensor->Count("TriggerEnter Ball"), 1);
    EXPECT_EQ(zoneSensor->Count("TriggerExit Ball"), 1);
    EXPECT_GT(zoneSensor->Count("TriggerStay Ball"), 5);
    EXPECT_EQ(ballSensor->Count("TriggerEnter Zone"), 1);
    EXPECT_EQ(ballSensor->Count("TriggerExit Zone"), 1);
    EXPECT_NEAR(body->velocity().x, 5.0f, 1e-3f) << "a trigger never pushes";
}

TEST_F(ContactCallbackComponentTest,
       OnlyEnabledListenersOnActiveObjectsHearAndAChildColliderAlsoTellsItsBody) {
    GameObject* zone = StaticBox("Zone", {0, 0, 0}, {4, 4, 4});
    zone->GetComponent<Collider>()->isTrigger = true;
    auto* quiet = zone->AddComponent<Sensor>();
    quiet->enabled = false;
    // Two listeners on one object are judged separately: the disabled one must stay silent without
    // muting its neighbour.
    auto* loud = zone->AddComponent<Sensor>();

    GameObject* player = GameObject::Create("Player");
    player->transform()->SetPosition({0, 10, 0});
    auto* body = player->AddComponent<Rigidbody>();
    body->useGravity = false;
    auto* playerSensor = player->AddComponent<Sensor>();
    GameObject* feet = GameObject::Create("Feet");
    // With false the feet keep their local position of zero and so start at the player's y = 10,
    // clear of the zone, whose top is at y = 2.
    feet->transform()->SetParent(player->transform(), false);
    feet->AddComponent<SphereCollider>()->radius = 0.3f;
    auto* feetSensor = feet->AddComponent<Sensor>();
    body->SetPosition({0, 0, 0});
    Steps(2);
    EXPECT_TRUE(quiet->calls.empty());
    EXPECT_EQ(loud->Count("TriggerEnter Feet"), 1) << "the other side is the collider";
    EXPECT_EQ(feetSensor->Count("TriggerEnter Zone"), 1);
    EXPECT_EQ(playerSensor->Count("TriggerEnter Zone"), 1) << "the body's object hears its collider";

    loud->disableOwnColliderOnEnter = true;  // a callback that removes its collider ends the pair silently
    // Leaving gives the one exit. On the way back the second enter switches the zone's collider
    // off, so no further exit may follow.
    body->SetPosition({0, 10, 0});
    Steps(2);
    body->SetPosition({0, 0, 0});
    Steps(2);
    EXPECT_EQ(loud->Count("TriggerEnter Feet"), 2);
    EXPECT_FALSE(zone->GetComponent<Collider>()->enabled);
    Steps(3);
    EXPECT_EQ(loud->Count("TriggerExit Feet"), 1) << "only the exit of the first visit";
}

TEST_F(ContactCallbackComponentTest, ALandingReportsItsImpactSpeedContactsAndTheOtherBody) {
    GameObject* floor = StaticBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto* floorSensor = floor->AddComponent<Sensor>();
    GameObject* crate = DynamicBox("Crate", {0, 2, 0});
    auto* crateSensor = crate->AddComponent<Sensor>();
    Steps(100);

    EXPECT_EQ(crateSensor->Count("CollisionEnter Floor"), 1);
    EXPECT_GT(crateSensor->Count("CollisionStay Floor"), 10) << "a pair at rest keeps reporting";
    ASSERT_EQ(floorSensor->Count("CollisionEnter Crate"), 1);
    // After 100 steps the crate rests, and the stays since the landing have overwritten
    // lastCollision, so these checks see the resting contact rather than the impact.
    const Collision& seenByFloor = floorSensor->lastCollision;
    EXPECT_EQ(seenByFloor.rigidbody, crate->GetComponent<Rigidbody>());
    EXPECT_EQ(seenByFloor.collider, crate->GetComponent<Collider>());
    const Collision& seenByCrate = crateSensor->lastCollision;
    EXPECT_EQ(seenByCrate.rigidbody, nullptr) << "the floor is static";
    ASSERT_FALSE(seenByCrate.contacts.empty());
    for (const ContactPoint& p : seenByCrate.contacts) {
        EXPECT_NEAR(p.normal.y, 1.0f, 1e-3f) << "from the floor towards the crate";
        EXPECT_NEAR(p.point.y, 0.0f, 0.02f);
    }

    // The impact speed of the first contact: about sqrt(2 g h) for a 1.5 m drop.
    Engine::Reset();
    RegisterPhysics();
    ASSERT_TRUE(Physics::Install("bullet"));
    StaticBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    // crate and crateSensor are pointed at the new scene's objects; the ones from before the reset
    // must not be used any more.
    crate = DynamicBox("Crate", {0, 2, 0});
    crateSensor = crate->AddComponent<Sensor>();
    // Stops at the first callback: a later stay would replace the impact velocity in
    // lastCollision.
    for (int i = 0; i < 100 && crateSensor->calls.empty(); ++i) Steps(1);
    ASSERT_EQ(crateSensor->calls.front(), "CollisionEnter Floor");
    // sqrt(2 * 9.81 * 1.5) is about 5.42, and negative because the crate moves down relative to
    // the floor. One step of gravity is worth about 0.2 m/s, which the tolerance has to cover.
    EXPECT_NEAR(crateSensor->lastCollision.relativeVelocity.y, -std::sqrt(2 * 9.81f * 1.5f), 0.3f);

    crate->GetComponent<Rigidbody>()->SetVelocity({0, 8, 0});  // jumps off
    // After 10 steps the crate is about 1.4 m up and still rising, so it cannot have touched the
    // floor again.
    Steps(10);
    EXPECT_EQ(crateSensor->Count("CollisionExit Floor"), 1);
}

}  // namespace
}  // namespace physicstest
