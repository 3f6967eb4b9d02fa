// Props that move or turn on their own: the elevator, the fans, the yaw spinner, the forward mover,
// the position pin, the tap-to-toggle turntable, and the template root that dissolves itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "audio_effects/AutoRotateObject.h"
#include "audio_effects/FanRotate1.h"
#include "audio_effects/FanRotate2.h"
#include "audio_effects/FanRotate3.h"
#include "audio_effects/KeepPos.h"
#include "audio_effects/Move.h"
#include "audio_effects/MovingElevator.h"
#include "audio_effects/RemoveTemplateRoot.h"
#include "audio_effects/Rotate.h"
#include "engine/scene/Scene.h"
#include "tests/audio_effects/AudioEffectsTest.h"

namespace {

class MoversTest : public audiotest::AudioEffectsTest {
protected:
    void TearDown() override {
        // Two tests below install a constant random source; the empty one removes it again so that
        // later tests do not draw fixed values.
        eng::Random::SetSource({});
        AudioEffectsTest::TearDown();
    }
    static eng::Transform* Marker(const char* name, glm::vec3 at) {
        eng::GameObject* marker = eng::GameObject::Create(name);
        marker->transform()->SetPosition(at);
        return marker->transform();
    }
    // The angle in degrees between where `local` pointed at the start (identity) and where it points now.
    static float Turned(const eng::Transform* t, glm::vec3 local) {
        // Only the turned vector is normalized, so local has to be a unit vector. The clamp keeps
        // a dot product such as 1.0000001 from turning into NaN in acos. The result is unsigned,
        // from 0 to 180 degrees, and does not tell which way something turned.
        const glm::vec3 now = t->TransformDirection(local);
        return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(now), local), -1.0f, 1.0f)));
    }
};

// At 0.01 m a frame, 600 frames cover 6 m, which is three round trips of 2 m when pointB lies 1 m
// below. The second case records that with pointB above the lift stays within one step of its
// start and does not travel up to the marker.
TEST_F(MoversTest, AnElevatorShuttlesBetweenItsStartAndPointB) {
    struct Case {
        float bHeight;
        float lowest, highest;  // the heights it reaches
    } cases[] = {
        {-1.0f, -1.0f, 0.0f},   // pointB below: down to it and back to the start height
        {1.0f, -0.01f, 0.01f},  // pointB above: one step up and down around the start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bHeight);
        // Clears the scene of the previous case, so that its Lift and B are not around while the
        // next one runs.
        eng::Engine::Reset();
        eng::GameObject* lift = eng::GameObject::Create("Lift");
        lift->transform()->SetPosition({2.0f, 0.0f, 3.0f});
        auto* elevator = lift->AddComponent<MovingElevator>();
        // The marker stands at x = 0 and z = 0 while the lift is at 2 and 3. The check on x at the
        // end therefore shows that pointB is followed in height and not sideways.
        elevator->pointB = Marker("B", {0.0f, c.bHeight, 0.0f});
        elevator->speed = 0.01f;  // 0.6 m/s
        Frames(1);
        EXPECT_GT(lift->transform()->position().y, 0.0f) << "it rises in its first frame";
        float lowest = 0.0f, highest = 0.0f;
        for (int i = 0; i < 600; ++i) {
            Frames(1);
            // The extremes are collected on every frame, as the final height says nothing about
            // how far the lift went in between.
            lowest = std::min(lowest, lift->transform()->position().y);
            highest = std::max(highest, lift->transform()->position().y);
        }
        // The tolerance is one and a half steps, enough for a turn that comes one step early or
        // late.
        EXPECT_NEAR(lowest, c.lowest, 0.015f);
        EXPECT_NEAR(highest, c.highest, 0.015f);
        EXPECT_EQ(elevator->pointA, glm::vec3(2.0f, 0.0f, 3.0f)) << "pointA is where it started";
        EXPECT_FLOAT_EQ(lift->transform()->position().x, 2.0f);
    }
}

TEST_F(MoversTest, FansTurnAboutTheirOwnAxisByTheirSpeed) {
    eng::Random::SetSource([] { return 0u; });  // FanRotate1 draws the bottom of its range: 1 x factor
    eng::GameObject* f1 = eng::GameObject::Create("Fan1");
    f1->SetActive(false);  // set the factor before it draws its speed
    f1->AddComponent<FanRotate1>()->factor = 45.0f;
    f1->SetActive(true);
    eng::GameObject* f2 = eng::GameObject::Create("Fan2");
    f2->AddComponent<FanRotate2>()->m_Speed = 45.0f;
    eng::GameObject* f3 = eng::GameObject::Create("Fan3");
    f3->AddComponent<FanRotate3>()->m_Speed = 45.0f;
    Run(1.0);
    // Each fan is checked with two directions: the one along its axis must not move, and one at
    // right angles to it must swing by the full 45 degrees. Either check alone would let a turn
    // about a wrong axis or at a wrong speed through.
    const struct {
        eng::GameObject* fan;
        glm::vec3 axis;   // stays put
        glm::vec3 probe;  // turns by the speed
    } cases[] = {
        {f1, {0, 0, 1}, {0, 1, 0}},
        {f2, {1, 0, 0}, {0, 1, 0}},
        {f3, {0, 1, 0}, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fan->name);
        // The tolerance cannot be much tighter: near zero degrees acos magnifies rounding, and a
        // dot product one float step below 1 already reads as about 0.02 degrees.
        EXPECT_NEAR(Turned(c.fan->transform(), c.axis), 0.0f, 0.05f);
        EXPECT_NEAR(Turned(c.fan->transform(), c.probe), 45.0f, 2.0f);
        EXPECT_FLOAT_EQ(glm::length(c.fan->transform()->position()), 0.0f) << "it turns in place";
    }
    EXPECT_FLOAT_EQ(f1->GetComponent<FanRotate1>()->m_Speed, 45.0f);
    eng::Random::SetSource([] { return 0xFFFFFFFFu; });
    // Switching the component off and on redraws the speed at once, with no frame needed. With the
    // source at its top the draw is 2 x 45 = 90, so the range runs from one to two times factor.
    f1->GetComponent<FanRotate1>()->enabled = false;
    f1->GetComponent<FanRotate1>()->enabled = true;
    EXPECT_FLOAT_EQ(f1->GetComponent<FanRotate1>()->m_Speed, 90.0f) << "drawn afresh when enabled";
}

TEST_F(MoversTest, SpinnerMoverAndPinWorkInGameTime) {
    eng::GameObject* spinner = eng::GameObject::Create("Spinner");
    spinner->transform()->SetEulerAngles({0.0f, 10.0f, 0.0f});
    spinner->AddComponent<Rotate>();
    eng::GameObject* mover = eng::GameObject::Create("Mover");
    // A yaw of 90 degrees turns the forward axis from z to x, so 0.5 s at 2 m/s should show up as
    // 1 m in x and nothing in z.
    mover->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    mover->AddComponent<Move>()->moveSpeed = 2.0f;
    eng::GameObject* parent = eng::GameObject::Create("Parent");
    parent->transform()->SetPosition({5.0f, 1.0f, 0.0f});
    eng::GameObject* pinned = eng::GameObject::Create("Pinned");
    pinned->transform()->SetParent(parent->transform(), false);
    pinned->AddComponent<KeepPos>();
    Frames(1);
    // Both starting values are taken after the first frame, so the differences below cover just
    // the 0.5 s run. That first frame has already turned the spinner a little, which is why yaw0
    // is only near 10.
    const float yaw0 = spinner->GetComponent<Rotate>()->angle.y;
    const glm::vec3 at0 = mover->transform()->position();
    // Pushes the pinned object away from its place. The pin has to put its local position back to
    // zero, which in the world is the parent's (5, 1, 0).
    pinned->transform()->localPosition = {3.0f, 3.0f, 3.0f};
    Run(0.5);
    EXPECT_NEAR(spinner->GetComponent<Rotate>()->angle.y - yaw0, 50.0f, 0.5f);
    EXPECT_NEAR(yaw0, 10.0f, 2.0f) << "it starts from its own angles";
    const glm::vec3 moved = mover->transform()->position() - at0;
    EXPECT_NEAR(moved.x, 1.0f, 0.01f) << "along its forward axis";
    EXPECT_NEAR(moved.z, 0.0f, 0.01f);
    EXPECT_EQ(pinned->transform()->position(), glm::vec3(5.0f, 1.0f, 0.0f));
}

TEST_F(MoversTest, ATurntableTappedTwiceTurnsTheOtherWay) {
    eng::Random::SetSource([] { return 0u; });
    eng::GameObject* table = eng::GameObject::Create("Table");
    auto* turn = table->AddComponent<AutoRotateObject>();
    Frames(1);
    EXPECT_TRUE(turn->rotating);
    EXPECT_FLOAT_EQ(turn->speed, 40.0f);
    // Gives the direction the table faces and not an angle; the sign of its x tells to which side
    // of the start it has turned.
    auto yaw = [&] { return table->transform()->TransformDirection({0, 0, 1}); };
    Run(0.5);
    const glm::vec3 before = yaw();
    EXPECT_GT(before.x, 0.0f) << "turns one way at first";
    // The message is handled before SendMessage returns, so rotating can be checked with no frame
    // in between.
    table->SendMessage("OnMouseDown");
    EXPECT_FALSE(turn->rotating);
    Run(0.5);
    EXPECT_NEAR(glm::distance(yaw(), before), 0.0f, 1e-5f) << "a tap stops it";
    table->SendMessage("OnMouseDown");
    EXPECT_TRUE(turn->rotating);
    EXPECT_EQ(turn->dir, -1);
    // This run is twice as long as the first one, so the table turns back through its starting
    // direction and x changes sign.
    Run(1.0);  // 60 degrees back: past where it started
    EXPECT_LT(yaw().x, 0.0f);
}

TEST_F(MoversTest, ATemplateRootLetsItsChildrenGoAndRemovesItself) {
    eng::GameObject* root = eng::GameObject::Create("Root");
    root->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    eng::GameObject* child = eng::GameObject::Create("Child");
    child->transform()->SetParent(root->transform(), false);
    child->transform()->localPosition = {1.0f, 0.0f, 0.0f};
    // A Ref reads as false once its object is destroyed, so it can be tested where the plain
    // pointer root would dangle.
    eng::Ref<eng::GameObject> rootRef = root;
    // Kept inactive until the children are listed, so that the component does not start with an
    // empty list, in which case it would leave the root alone as the last part of this test shows.
    root->SetActive(false);
    root->AddComponent<RemoveTemplateRoot>()->children = {child};
    root->SetActive(true);
    Frames(1);
    EXPECT_FALSE(rootRef);
    EXPECT_EQ(child->transform()->parent(), nullptr);
    // The child keeps its place in the world when it is let go: (1, 2, 3) plus its local (1, 0, 0)
    // gives (2, 2, 3).
    EXPECT_EQ(child->transform()->position(), glm::vec3(2.0f, 2.0f, 3.0f));

    eng::GameObject* empty = eng::GameObject::Create("Empty");
    eng::Ref<eng::GameObject> emptyRef = empty;
    empty->AddComponent<RemoveTemplateRoot>();
    Frames(1);
    EXPECT_TRUE(emptyRef) << "with no children it does nothing";
}

}  // namespace
