// Effect objects that remove themselves after their time, and the platform that shuttles between its
// two ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "app/GameSetup.h"
#include "audio_effects/DestroyEffect.h"
#include "audio_effects/MovingPlatform.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "tests/audio_effects/AudioEffectsTest.h"
#include "tests/support/LogCapture.h"

namespace {

class SceneryEffectsTest : public audiotest::AudioEffectsTest {
protected:
    void TearDown() override {
        eng::Time::SetTimeScale(1.0f);
        AudioEffectsTest::TearDown();
    }
    static eng::GameObject* Effect(float duration) {
        eng::GameObject* effect = eng::GameObject::Create("Effect");
        effect->AddComponent<DestroyEffect>()->duration = duration;
        return effect;
    }
    static eng::Transform* Marker(const char* name, glm::vec3 at) {
        eng::GameObject* marker = eng::GameObject::Create(name);
        marker->transform()->SetPosition(at);
        return marker->transform();
    }
};

TEST_F(SceneryEffectsTest, AnEffectLivesItsDurationAndThenRemovesItself) {
    const struct {
        float duration;
        int framesAlive;  // frames after which it is still there
        int framesGone;   // and after which it is gone
    } cases[] = {
        {0.0f, 1, 2},    // the frame it starts in has no time of its own: gone in the next
        {1.0f, 54, 66},  // 0.9 s and 1.1 s after it started
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duration);
        eng::Ref<eng::GameObject> effect = Effect(c.duration);
        Frames(c.framesAlive);
        EXPECT_TRUE(effect);
        Frames(c.framesGone - c.framesAlive);
        EXPECT_FALSE(effect);
    }
}

TEST_F(SceneryEffectsTest, AnEffectWaitsWhileGameTimeStands) {
    eng::Ref<eng::GameObject> effect = Effect(0.0f);
    Frames(1);
    eng::Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_TRUE(effect);
    eng::Time::SetTimeScale(1.0f);
    Frames(1);
    EXPECT_FALSE(effect);
}

TEST_F(SceneryEffectsTest, APlatformShuttlesDiagonallyBetweenItsEndsInZ) {
    eng::GameObject* platform = eng::GameObject::Create("Platform");
    platform->transform()->SetPosition({0.0f, 1.0f, 0.0f});  // between the ends
    auto* mover = platform->AddComponent<MovingPlatform>();
    mover->pointA = Marker("A", {0.0f, 0.0f, -1.0f});
    mover->pointB = Marker("B", {0.0f, 0.0f, 1.0f});
    mover->speed = 0.01f;  // 0.6 m/s along each axis at any frame rate
    Frames(30);
    glm::vec3 p = platform->transform()->position();
    EXPECT_NEAR(p.z, 0.3f, 0.02f) << "a platform between its ends first rises in z";
    EXPECT_NEAR(p.x, -p.z, 1e-4f) << "x falls as z rises";
    EXPECT_FLOAT_EQ(p.y, 1.0f);

    float highest = p.z, lowest = p.z;
    for (int i = 0; i < 600; ++i) {  // ten seconds: several trips
        Frames(1);
        highest = std::max(highest, platform->transform()->position().z);
        lowest = std::min(lowest, platform->transform()->position().z);
    }
    EXPECT_NEAR(highest, 1.0f, 0.03f) << "turns back once past pointB";
    EXPECT_NEAR(lowest, -1.0f, 0.03f) << "and once past pointA";

    eng::Time::SetTimeScale(0.0f);
    Frames(60);  // the smoothed frame time runs down to 0
    const glm::vec3 stopped = platform->transform()->position();
    Frames(60);
    EXPECT_NEAR(glm::distance(platform->transform()->position(), stopped), 0.0f, 1e-4f)
        << "it stands while game time stands";
}

TEST_F(SceneryEffectsTest, APlatformWithoutBothEndsStaysAndSaysWhy) {
    eng::GameObject* platform = eng::GameObject::Create("Lift");
    auto* mover = platform->AddComponent<MovingPlatform>();
    mover->pointA = Marker("A", {0.0f, 0.0f, -1.0f});
    testsupport::LogCapture log;
    Frames(10);
    EXPECT_EQ(platform->transform()->position(), glm::vec3(0.0f));
    EXPECT_TRUE(log.Contains("MovingPlatform on \"Lift\": pointA and pointB must both be set")) << log.All();
}

}  // namespace
