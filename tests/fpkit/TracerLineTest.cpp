// The tracer line: from where it is placed to the first collider ahead, fading out, then given back.

#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "fpkit/ObjectPool.h"
#include "fpkit/TracerLine.h"
#include "tests/fpkit/KitTest.h"

namespace {

const glm::quat kAlongZ(1, 0, 0, 0);

// Places one plain (unpooled) tracer in a fixed step, before the frame's updates (the tracer's own included).
class TracerSpawner : public eng::Component {
    ENG_COMPONENT(TracerSpawner);
    eng::TemplateRef source;
    eng::Ref<eng::GameObject> placed;

protected:
    void FixedUpdate() override {
        if (placed || !source) return;
        placed = eng::Instantiate(source, {0, 1, 0}, kAlongZ);
        placed->GetComponent<TracerLine>()->duration = 0.0f;
        source = nullptr;
    }
};
ENG_DESCRIBE(TracerSpawner) {}

class TracerLineTest : public fpkittest::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        tracer = eng::LoadTemplate("templates/TracerLine.json");
        ASSERT_NE(tracer, nullptr);
    }
    eng::TemplateRef tracer;
};

float Length(const eng::LineRenderer& line) {
    const auto points = line.WorldPositions();
    return points.size() == 2 ? glm::distance(points[0], points[1]) : -1.0f;
}

TEST_F(TracerLineTest, RunsFromTheMuzzleToTheWallAheadOrItsFullLength) {
    Wall({0, 1, 10}, {4, 4, 1});
    Frames(2);
    eng::GameObject* atWall = ObjectPool::Instantiate(tracer, {0, 1, 0}, kAlongZ);
    const auto* line = atWall->GetComponent<eng::LineRenderer>();
    EXPECT_NEAR(Length(*line), 9.5f, 0.05f);
    EXPECT_NEAR(line->WorldPositions()[0].z, 0.0f, 1e-4f);

    // Turned away from the wall, the same kind of tracer runs its full length.
    const glm::quat away = glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));
    eng::GameObject* open = ObjectPool::Instantiate(tracer, {0, 1, 0}, away);
    const float full = open->GetComponent<TracerLine>()->maxDistance;
    EXPECT_NEAR(Length(*open->GetComponent<eng::LineRenderer>()), full, 0.01f);
}

TEST_F(TracerLineTest, FadesOverItsTimeThenGoesBackToThePool) {
    eng::GameObject* shown = ObjectPool::Instantiate(tracer, {0, 1, 0}, kAlongZ);
    const auto* line = shown->GetComponent<eng::LineRenderer>();
    auto* t = shown->GetComponent<TracerLine>();
    t->duration = 0.1f;
    const float fullAlpha = line->startColor.a;
    Frames(3);  // 50 ms
    EXPECT_TRUE(t->IsShowing());
    EXPECT_LT(line->startColor.a, fullAlpha * 0.75f);
    EXPECT_GT(line->startColor.a, fullAlpha * 0.25f);
    Frames(4);  // 117 ms
    EXPECT_FALSE(t->IsShowing());
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_EQ(ObjectPool::CountOut(tracer), 0);

    // Shown again, it starts from the content's colours.
    EXPECT_EQ(ObjectPool::Instantiate(tracer, {0, 1, 0}, kAlongZ), shown);
    EXPECT_FLOAT_EQ(line->startColor.a, fullAlpha);
    EXPECT_TRUE(t->IsShowing());
}

TEST_F(TracerLineTest, ATracerFromNoPoolIsDestroyedAndAZeroTimeOneStillShowsOnce) {
    eng::RegisterComponent<TracerSpawner>();
    auto* spawner = eng::GameObject::Create("Shooter")->AddComponent<TracerSpawner>();
    spawner->source = tracer;
    Frames(2);  // placed in a fixed step before this frame's updates: still there for its drawing
    const eng::Ref<eng::GameObject> placed = spawner->placed;
    ASSERT_TRUE(placed);
    EXPECT_TRUE(placed->GetComponent<TracerLine>()->IsShowing());
    EXPECT_TRUE(placed->GetComponent<eng::LineRenderer>()->HasGeometry());
    Frames(2);
    EXPECT_FALSE(placed);
}

}  // namespace
