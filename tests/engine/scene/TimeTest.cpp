// Time and time scale: fixed steps of scaled time, none at scale 0, a cap per frame, the values seen
// inside a fixed step, the smoothed frame time and refused values.

#include "SceneTestSupport.h"

namespace scenetest {
namespace {

using eng::Engine;
using eng::GameObject;
using eng::Time;

class FixedCounter : public eng::Component {
    ENG_COMPONENT(FixedCounter);
    int steps = 0;
    float deltaInStep = 0;
    float timeInStep = 0;

protected:
    void FixedUpdate() override {
        ++steps;
        deltaInStep = Time::deltaTime();
        timeInStep = Time::time();
    }
};
ENG_DESCRIBE(FixedCounter) {}

class SceneTime : public SceneTest {};

TEST_F(SceneTime, FixedStepsFollowScaledTimeNoneAtScaleZeroAndAreCappedPerFrame) {
    auto* counter = GameObject::Create("C")->AddComponent<FixedCounter>();
    Frames(10, 0.05);  // 0.5 s of game time
    EXPECT_EQ(counter->steps, 25);
    EXPECT_FLOAT_EQ(counter->deltaInStep, 0.02f);  // deltaTime reads the step inside FixedUpdate
    EXPECT_FLOAT_EQ(counter->timeInStep, 0.5f);
    EXPECT_FLOAT_EQ(Time::time(), 0.5f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_EQ(Time::frameCount(), 10);

    Time::SetTimeScale(0);
    Frames(10, 0.05);
    EXPECT_EQ(counter->steps, 25);
    EXPECT_FLOAT_EQ(Time::time(), 0.5f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.0f);

    Time::SetTimeScale(0.5f);
    Frames(4, 0.04);
    EXPECT_EQ(counter->steps, 29);

    Time::SetTimeScale(5);
    Engine::Frame(1.0);  // capped at 1/3 s x 5 of game time: far more than the step cap
    EXPECT_EQ(counter->steps, 29 + Time::kMaxFixedStepsPerFrame);
    EXPECT_NEAR(Time::deltaTime(), 5.0f / 3.0f, 1e-5f);
    Time::SetTimeScale(1);
    Engine::Frame(0.02);  // the dropped backlog does not come back
    EXPECT_EQ(counter->steps, 29 + Time::kMaxFixedStepsPerFrame + 1);
}

TEST_F(SceneTime, SmoothedFrameTimeFollowsAndBadValuesAreRefused) {
    Engine::Frame(0.1);
    EXPECT_FLOAT_EQ(Time::smoothDeltaTime(), 0.1f);
    Engine::Frame(0.0);
    EXPECT_NEAR(Time::smoothDeltaTime(), 0.08f, 1e-6f);
    Time::SetTimeScale(-1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(Logged("refused time scale"));
    Engine::Frame(-3);
    EXPECT_TRUE(Logged("frame time -3.000000 taken as 0"));
}

}  // namespace
}  // namespace scenetest
