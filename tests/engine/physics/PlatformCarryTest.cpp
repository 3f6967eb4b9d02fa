// Bodies riding moving platforms (layer 15): friction carries a crate, SetCarrier carries a walker that
// steers its own velocity, on sliding, lifting and turning platforms.

#include <glm/gtc/constants.hpp>

#include "PhysicsTestScene.h"
#include "engine/physics/CapsuleBody.h"

namespace eng::physics::test {
namespace {

constexpr int kPlatformLayer = 15;

class PlatformCarryTest : public PhysicsScene {
protected:
    void SetUp() override {
        Ground(-5.0f);
        ColliderDesc deck = Box({3, 0.25f, 3}, kPlatformLayer);
        platform = Add(At(BodyType::Kinematic, {0, -0.25f, 0}), deck);  // top at y 0
    }
    std::unique_ptr<CapsuleBody> Walker(glm::vec3 feet) {
        CapsuleBodyDesc desc;
        desc.position = feet + glm::vec3(0, 0.76f, 0);
        desc.height = 1.52f;
        desc.radius = 0.38f;
        return std::make_unique<CapsuleBody>(*world, desc);  // frictionless, like the walker
    }
    /// Steps `steps` times; the platform moves by `perStep` and turns by `turnPerStep` (radians about y) each
    /// step, and `onStep` runs before every step.
    template <class Fn>
    void Drive(int steps, glm::vec3 perStep, float turnPerStep, Fn onStep) {
        for (int i = 0; i < steps; ++i) {
            onStep();
            world->MovePosition(platform.body, world->GetPosition(platform.body) + perStep);
            world->MoveRotation(platform.body, glm::angleAxis(turnPerStep, glm::vec3(0, 1, 0)) *
                                                   world->GetRotation(platform.body));
            world->Step(kStep);
        }
    }
    void Drive(int steps, glm::vec3 perStep, float turnPerStep = 0.0f) {
        Drive(steps, perStep, turnPerStep, [] {});
    }
    /// The walker's own steering: it drives its horizontal velocity to zero each step.
    void StandStill(const CapsuleBody& walker) {
        const glm::vec3 v = world->GetLinearVelocity(walker.Body());
        world->SetLinearVelocity(walker.Body(), {0, v.y, 0});
    }
    /// Rides whatever layer-15 body it lands on, as the walker's collision tracking does.
    void RideWhatItStandsOn(const CapsuleBody& walker) {
        for (const ContactEvent& event : world->Events()) {
            if (event.collider != walker.Collider() || event.type != ContactEventType::CollisionEnter)
                continue;
            const bool fromBelow =
                !event.contacts.empty() && event.contacts[0].normal.y > std::cos(glm::radians(70.0f));
            if (fromBelow && world->GetColliderLayer(event.otherCollider) == kPlatformLayer) {
                world->SetCarrier(walker.Body(), event.otherBody);
            }
        }
    }

    Made platform;
};

TEST_F(PlatformCarryTest, FrictionCarriesACrateOnASlidingPlatform) {
    const Made crate = DynamicBox({0, 0.25f, 0}, {0.25f, 0.25f, 0.25f});
    Drive(150, {0.02f, 0, 0});  // 1 m/s for 3 s
    EXPECT_NEAR(world->GetPosition(crate.body).x, 3.0f, 0.1f);
    EXPECT_NEAR(world->GetPosition(crate.body).y, 0.25f, 0.02f);
    EXPECT_NEAR(world->GetLinearVelocity(crate.body).x, 1.0f, 0.05f);
}

TEST_F(PlatformCarryTest, CarrierMovesAWalkerThatZeroesItsOwnVelocity) {
    auto rider = Walker({0, 0.05f, 1});
    auto left = Walker({0, 0.05f, -1});  // the same walker, but nobody makes it ride
    Drive(10, {0, 0, 0}, 0.0f, [&] { RideWhatItStandsOn(*rider); });
    ASSERT_EQ(world->GetCarrier(rider->Body()), platform.body);
    Drive(100, {0.02f, 0, 0}, 0.0f, [&] {
        StandStill(*rider);
        StandStill(*left);
    });
    EXPECT_NEAR(world->GetPosition(rider->Body()).x, 2.0f, 0.02f) << "carried the whole way";
    EXPECT_NEAR(world->GetLinearVelocity(rider->Body()).x, 0.0f, 1e-3f) << "its own velocity stays its own";
    EXPECT_LT(world->GetPosition(left->Body()).x, 0.5f) << "steering to rest on a slippery deck: left behind";
    world->SetCarrier(rider->Body(), {});
    Drive(50, {0.02f, 0, 0}, 0.0f, [&] { StandStill(*rider); });
    EXPECT_LT(world->GetPosition(rider->Body()).x, 2.2f) << "off the ride it stays behind";
}

TEST_F(PlatformCarryTest, LiftingPlatformRaisesItsRiders) {
    auto rider = Walker({0, 0.05f, 0});
    const Made crate = DynamicBox({2, 0.3f, 2}, {0.25f, 0.25f, 0.25f});
    Run(10);
    world->SetCarrier(rider->Body(), platform.body);
    Drive(100, {0, 0.02f, 0}, 0.0f, [&] { StandStill(*rider); });
    EXPECT_NEAR(world->GetColliderBounds(rider->Collider()).min.y, 2.0f, 0.05f);
    EXPECT_NEAR(world->GetPosition(crate.body).y, 2.25f, 0.05f);
    Drive(100, {0, -0.02f, 0}, 0.0f, [&] { StandStill(*rider); });
    EXPECT_NEAR(world->GetColliderBounds(rider->Collider()).min.y, 0.0f, 0.05f) << "and lowers them again";
}

TEST_F(PlatformCarryTest, TurningPlatformCarriesARiderRoundAtItsRadius) {
    auto rider = Walker({2, 0.05f, 0});
    Run(10);
    world->SetCarrier(rider->Body(), platform.body);
    Drive(100, {0, 0, 0}, glm::pi<float>() / 100, [&] { StandStill(*rider); });  // half a turn in 2 s
    const glm::vec3 at = world->GetPosition(rider->Body());
    EXPECT_NEAR(at.x, -2.0f, 0.05f);
    EXPECT_NEAR(at.z, 0.0f, 0.05f);
    EXPECT_NEAR(glm::length(glm::vec2(at.x, at.z)), 2.0f, 0.02f) << "no outward drift";
}

TEST_F(PlatformCarryTest, DestroyingTheCarrierEndsTheRide) {
    auto rider = Walker({0, 0.05f, 0});
    world->SetCarrier(rider->Body(), platform.body);
    world->DestroyBody(platform.body);
    EXPECT_FALSE(world->GetCarrier(rider->Body()));
    Run(5);
    LogCapture log;
    world->SetCarrier(rider->Body(), rider->Body());
    EXPECT_TRUE(log.Contains("SetCarrier"));
}

}  // namespace
}  // namespace eng::physics::test
