// The sweep-and-slide character: grounding, sliding along walls, slope limit, steps, ceilings, layers
// and triggers.

#include <cmath>
#include <glm/trigonometric.hpp>

#include "PhysicsTestScene.h"
#include "engine/physics/CharacterMotor.h"

namespace eng::physics::test {
namespace {

// Moves a CharacterMotor by explicit displacements and checks where it ends and which sides its
// last move touched. Character builds it from the shared dimensions, and Walk repeats a sideways
// move with a constant downward press, stepping the world after each one so that bodies and events
// keep up. Ramp and the static boxes supply the obstacles. Expected positions follow from the
// radius, half height and skin, since the character stops one skin width short of a surface.
constexpr float kRadius = 0.4f;
constexpr float kHeight = 1.8f;
constexpr float kSkin = 0.02f;
// This comes to 0.9 + 0.02 = 0.92.
constexpr float kStanding = 0.5f * kHeight + kSkin;  // centre height resting on flat ground at y 0

class CharacterMotorTest : public PhysicsScene {
protected:
    std::unique_ptr<CharacterMotor> Character(glm::vec3 at, int layer = 0) {
        CharacterMotorDesc desc;
        desc.position = at;
        desc.radius = kRadius;
        desc.height = kHeight;
        desc.slopeLimit = 45.0f;
        desc.stepOffset = 0.3f;
        desc.skinWidth = kSkin;
        desc.layer = layer;
        return std::make_unique<CharacterMotor>(*world, desc);
    }
    /// `steps` moves of `perStep` plus a fall of 0.2 m each; the flags of the last.
    CollisionFlags Walk(CharacterMotor& character, glm::vec3 perStep, int steps) {
        CollisionFlags flags;
        for (int i = 0; i < steps; ++i) {
            // The added 0.2 is a distance per move, not a speed. Without it a character on flat
            // ground would not press down and would stop counting as grounded.
            flags = character.Move(perStep + glm::vec3(0, -0.2f, 0));
            world->Step(kStep);
        }
        return flags;
    }
    /// A ramp rising towards +x at `degrees`, its foot along x = `foot` at ground level.
    void Ramp(float degrees, float foot) {
        const float angle = glm::radians(degrees);
        // From the foot, go 5 along the slope and 0.5 back along its normal to reach the box
        // centre, which puts the lower edge of the top face on the ground at the foot. At 30
        // degrees with the foot at 2, the centre is about (6.58, 2.07).
        BodyDesc desc = At(BodyType::Static, {foot + 5 * std::cos(angle) + 0.5f * std::sin(angle),
                                              5 * std::sin(angle) - 0.5f * std::cos(angle), 0});
        desc.rotation = glm::angleAxis(angle, glm::vec3(0, 0, 1));
        Add(desc, Box({5, 0.5f, 5}));
    }
};

TEST_F(CharacterMotorTest, WalksOnFlatGroundAndIsGroundedOnlyWhilePressingOnIt) {
    Ground();
    auto character = Character({0, 3, 0});
    // The drop from 3 to 0.92 is 2.08 m, so at 0.2 per move it lands on the 11th of these 30
    // moves.
    Walk(*character, {0, 0, 0}, 30);
    EXPECT_TRUE(character->IsGrounded());
    EXPECT_NEAR(character->Position().y, kStanding, 2e-3f);
    const CollisionFlags flags = Walk(*character, {0.1f, 0, 0}, 20);
    EXPECT_TRUE(flags.below);
    EXPECT_FALSE(flags.sides);
    EXPECT_NEAR(character->Position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(world->GetPosition(character->Body()).x, 2.0f, 1e-3f) << "its body follows";
    character->Move({0, 1, 0});
    EXPECT_FALSE(character->IsGrounded()) << "a move that does not press down leaves the ground";
}

TEST_F(CharacterMotorTest, SlidesAlongAWallInsteadOfStopping) {
    Ground();
    StaticBox({0, 1, 1.5f}, {10, 1, 0.5f});  // a wall whose face is the plane z = 1
    auto character = Character({0, kStanding, 0});
    // The wall leaves 1 - 0.4 - 0.02 = 0.58 m of travel in z, used up on the sixth move. The later
    // moves keep pushing into it, which is why the last one still reports sides.
    const CollisionFlags flags = Walk(*character, {0.1f, 0, 0.1f}, 30);
    EXPECT_TRUE(flags.sides);
    EXPECT_TRUE(flags.below);
    EXPECT_NEAR(character->Position().x, 3.0f, 0.05f) << "the part along the wall is kept";
    EXPECT_NEAR(character->Position().z, 1.0f - kRadius - kSkin, 5e-3f);
    EXPECT_NEAR(character->Position().y, kStanding, 5e-3f);
}

TEST_F(CharacterMotorTest, ClimbsSlopesUpToItsLimitAndStopsAtSteeperOnes) {
    const struct {
        float degrees;
        bool climbs;
    } rows[] = {{30.0f, true}, {40.0f, true}, {50.0f, false}, {60.0f, false}, {80.0f, false}};
    for (const auto& row : rows) {
        // Each row needs its own world, or the ramps of earlier rows would still stand in the way.
        world = CreatePhysicsWorld("bullet");
        Ground();
        Ramp(row.degrees, 2.0f);
        auto character = Character({0, kStanding, 0});
        // Sixty moves ask for 6 m, of which 2 m lead to the foot. A rise of 1.5 m at 30 degrees
        // needs about 2.6 m of ground beyond it.
        const CollisionFlags flags = Walk(*character, {0.1f, 0, 0}, 60);
        if (row.climbs) {
            EXPECT_GT(character->Position().y, kStanding + 1.5f) << row.degrees << " degrees: walked up";
            EXPECT_TRUE(flags.below) << row.degrees;
        } else {
            EXPECT_LT(character->Position().x, 2.0f) << row.degrees << " degrees: held at the foot";
            EXPECT_LT(character->Position().y, kStanding + 0.05f) << row.degrees;
            EXPECT_TRUE(flags.sides) << row.degrees;
        }
    }
}

TEST_F(CharacterMotorTest, StepsOntoLowLedgesOnly) {
    Ground();
    StaticBox({3, 0.1f, 0}, {1, 0.1f, 5});    // 0.2 high
    // Both ledges start at x 2 and their z ranges overlap from 3 to 5, but the walks at z 0 and z
    // 8 each meet only one of them. The step offset of 0.3 lies between the two heights.
    StaticBox({3, 0.25f, 8}, {1, 0.25f, 5});  // 0.5 high, well apart
    auto low = Character({0, kStanding, 0});
    Walk(*low, {0.1f, 0, 0}, 30);
    EXPECT_NEAR(low->Position().y, 0.2f + kStanding, 5e-3f);
    // Thirty moves would give 3.0 on open ground, so climbing the ledge may cost less than one
    // move of progress.
    EXPECT_GT(low->Position().x, 2.9f);
    auto high = Character({0, kStanding, 8});
    const CollisionFlags flags = Walk(*high, {0.1f, 0, 0}, 30);
    EXPECT_TRUE(flags.sides);
    EXPECT_LT(high->Position().x, 2.0f - kRadius + 0.01f);
    EXPECT_NEAR(high->Position().y, kStanding, 5e-3f);
}

TEST_F(CharacterMotorTest, CeilingStopsARiseAndReportsAbove) {
    Ground();
    StaticBox({0, 3.5f, 0}, {5, 0.5f, 5});  // ceiling underside at 3
    auto character = Character({0, kStanding, 0});
    // One move asks for 2 m but has only 1.16 m of room, from 0.92 up to 3 - 0.9 - 0.02 = 2.08, so
    // it must be cut short.
    const CollisionFlags flags = character->Move({0, 2, 0});
    EXPECT_TRUE(flags.above);
    EXPECT_NEAR(character->Position().y, 3.0f - 0.5f * kHeight - kSkin, 5e-3f);
}

TEST_F(CharacterMotorTest, FollowsTheLayerTableAndPassesThroughTriggers) {
    world->IgnoreLayerCollision(8, 9);
    Ground(0.0f, 9);
    const Made trigger = StaticBox({2, 1, 0}, {0.5f, 1, 1}, 0, true);
    auto ghost = Character({10, kStanding, 0}, 8);
    Walk(*ghost, {0, 0, 0}, 10);
    EXPECT_LT(ghost->Position().y, kStanding - 1.0f) << "falls through ground it ignores";

    // This character is on layer 0, so the ignored pair 8 and 9 does not affect it and the same
    // ground holds it up.
    auto character = Character({0, kStanding, 0});
    bool entered = false;
    for (int i = 0; i < 40; ++i) {
        character->Move({0.1f, -0.2f, 0});
        world->Step(kStep);
        for (const ContactEvent& event : world->Events()) {
            // The enter event belongs to a single step's list, so the result is latched across the
            // loop.
            entered |= event.type == ContactEventType::TriggerEnter &&
                       event.collider == character->Collider() && event.otherCollider == trigger.collider;
        }
    }
    EXPECT_TRUE(entered);
    EXPECT_NEAR(character->Position().x, 4.0f, 1e-3f) << "triggers never block";
}

TEST_F(CharacterMotorTest, BadSettingsAreReportedAndReplaced) {
    LogCapture log;
    CharacterMotorDesc desc;
    desc.radius = -1.0f;
    desc.slopeLimit = 120.0f;
    // The capture has to exist before this constructor runs, because the bad settings are reported
    // during construction.
    CharacterMotor character(*world, desc);
    EXPECT_TRUE(log.Contains("radius -1"));
    EXPECT_TRUE(log.Contains("slope limit 120"));
    EXPECT_TRUE(world->IsValid(character.Collider()));
    character.Move({NAN, 0, 0});
    EXPECT_TRUE(log.Contains("displacement is not finite"));
}

}  // namespace
}  // namespace eng::physics::test
