// Tweens: the value over time for each style, delays, reversing, jumping with no duration, and the
// finish binding of a tween that runs once.

#include <functional>

#include "engine/scene/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweener.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace uitest {
namespace {

TEST_F(UiTest, TweensMoveTheirValueByStyleAndFinishOnce) {
    // Cases that set no duration rely on the default of one second, so a frame of 0.25 s moves
    // alpha by 0.25. The delay of 0.5 s uses up two frames first, and the loop shows 0 rather than
    // 1 on the frame where it wraps.
    const struct {
        const char* what;
        std::function<void(eng::TweenAlpha&)> setup;
        std::vector<float> alphas;  // after each frame of 0.25 s
        bool runningAtEnd;
    } cases[] = {
        {"once, forward", [](eng::TweenAlpha&) {}, {0.25f, 0.5f, 0.75f, 1.0f, 1.0f}, false},
        {"once, after a delay",
         [](eng::TweenAlpha& t) { t.delay = 0.5f; },
         {0.0f, 0.0f, 0.25f, 0.5f, 0.75f},
         true},
        {"loop",
         [](eng::TweenAlpha& t) { t.style = eng::UITweener::Style::Loop; },
         {0.25f, 0.5f, 0.75f, 0.0f, 0.25f},
         true},
        {"ping-pong",
         [](eng::TweenAlpha& t) {
             // Half a second is two frames each way, so five frames cover the way up, the way back
             // and the start of the next rise.
             t.style = eng::UITweener::Style::PingPong;
             t.duration = 0.5f;
         },
         {0.5f, 1.0f, 0.5f, 0.0f, 0.5f},
         true},
        {"reverse from the end",
         [](eng::TweenAlpha& t) {
             // Puts the tween at its end first; played in reverse from the beginning it would have
             // no way left to go.
             t.Sample(1.0f);
             t.PlayReverse();
         },
         {0.75f, 0.5f, 0.25f, 0.0f, 0.0f},
         false},
        {"no duration jumps",
         [](eng::TweenAlpha& t) { t.duration = 0.0f; },
         {1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
         false},
        {"paused game, own clock",
         [](eng::TweenAlpha&) { eng::Time::SetTimeScale(0.0f); },
         {0.25f, 0.5f, 0.75f, 1.0f, 1.0f},
         false},
        {"paused game, game clock",
         [](eng::TweenAlpha& t) {
             eng::Time::SetTimeScale(0.0f);
             // Tweens ignore the time scale by default, as the case before this one shows, so
             // following the game clock has to be asked for.
             t.ignoreTimeScale = false;
         },
         {0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
         true},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty scene, so a tween still running from the last one cannot
        // add values or events.
        eng::Engine::Reset();
        eng::GameObject* root = MakeRoot();
        eng::GameObject* dialog = eng::GameObject::Create("Dialog");
        dialog->transform()->SetParent(root->transform(), false);
        auto* panel = dialog->AddComponent<eng::UIPanel>();
        eng::GameObject* owner = eng::GameObject::Create("Owner");
        owner->AddComponent<Recorder>();
        auto* tween = dialog->AddComponent<eng::TweenAlpha>();
        tween->from = 0.0f;
        tween->to = 1.0f;
        tween->finishTarget = owner;
        tween->finishMethod = "Clicked";
        tween->Sample(0.0f);
        Recorder::events.clear();
        // Runs after the common set-up and the clearing of events, so a case can override any
        // default and only what follows is counted.
        c.setup(*tween);
        std::vector<float> seen;
        for (size_t i = 0; i < c.alphas.size(); ++i) {
            eng::Engine::Frame(0.25);
            seen.push_back(panel->alpha);
        }
        for (size_t i = 0; i < seen.size(); ++i)
            EXPECT_NEAR(seen[i], c.alphas[i], 1e-4f) << c.what << " frame " << i;
        // A tween that runs once switches itself off at its end; one that loops or is held by a
        // stopped clock stays enabled.
        EXPECT_EQ(static_cast<bool>(tween->enabled), c.runningAtEnd) << c.what;
        const size_t finishes = c.runningAtEnd ? 0u : 1u;
        EXPECT_EQ(Recorder::events.size(), finishes)
            << c.what << ": the finish binding runs once, at the end";
        // Undoes the zero scale of the paused cases, so it does not outlive them.
        eng::Time::SetTimeScale(1.0f);
    }
}

TEST_F(UiTest, PositionAndScaleTweensRestartFromTheirBeginning) {
    eng::GameObject* badge = eng::GameObject::Create("HeadShot");
    auto* pop = badge->AddComponent<eng::TweenScale>();
    pop->from = glm::vec3(2.0f);
    pop->to = glm::vec3(1.0f);
    pop->duration = 0.5f;
    auto* slide = badge->AddComponent<eng::TweenPosition>();
    slide->from = {0, -100, 0};
    slide->to = {0, 100, 0};
    slide->duration = 0.5f;
    eng::Engine::Frame(0.25);
    // Halfway through 0.5 s: the scale is between 2 and 1, at 1.5, and the position between -100
    // and 100, at 0.
    EXPECT_EQ(badge->transform()->localScale, glm::vec3(1.5f));
    EXPECT_EQ(badge->transform()->localPosition, glm::vec3(0, 0, 0));
    eng::Engine::Frame(0.5);
    EXPECT_FALSE(pop->enabled);

    // Takes effect at once, without a frame. The tween had switched itself off, so PlayForward is
    // needed to get it moving again.
    pop->ResetToBeginning();
    EXPECT_EQ(badge->transform()->localScale, glm::vec3(2.0f));
    pop->PlayForward();
    eng::Engine::Frame(0.25);
    EXPECT_EQ(badge->transform()->localScale, glm::vec3(1.5f));
}

}  // namespace
}  // namespace uitest
