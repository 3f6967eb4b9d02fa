// Delayed calls and routines: found by method name, on game or real time, every wait kind, stop by
// name, and their end when the host is deactivated or destroyed.

#include <algorithm>

#include "SceneTestSupport.h"
#include "engine/scene/Scheduler.h"

namespace scenetest {
namespace {

using eng::Engine;
using eng::GameObject;
using eng::Routine;
using eng::Time;

// Joins an event to the number of frames run so far, so one exact match checks both what ran and
// when. Before the first frame the number is 0, as in "begin@0".
std::string At(const std::string& what) { return what + "@" + std::to_string(Time::frameCount()); }

// The component under test, both as the target of delayed calls and as the host of routines. Its
// bodies only write to the journal or count, and the tests read order and timing from there.
class Clock : public eng::Component {
    ENG_COMPONENT(Clock);
    int ticks = 0;
    // Read by the WaitUntil condition in Waits; a test sets it between two frames to let that
    // routine go on.
    bool flag = false;
    void Tick() {
        ++ticks;
        Journal::Add(At("tick"));
    }
    // Has a parameter on purpose: a delayed call passes no argument, so this one is found by name
    // but cannot be called.
    void NeedsArg(int) {}

    // Passes through the wait kinds one after another. With frames of 0.02 s and the flag set
    // after frame 10, the journal reads begin@0, next frame@1, 0.1 game s@6, end of frame@6, fixed
    // step@7, until@11, child@11, child end@12, after child@12.
    Routine Waits() {
        Journal::Add(At("begin"));
        co_await eng::NextFrame();
        Journal::Add(At("next frame"));
        co_await eng::WaitForSeconds(0.1f);
        Journal::Add(At("0.1 game s"));
        co_await eng::WaitForEndOfFrame();
        Journal::Add(At("end of frame"));
        co_await eng::WaitForFixedUpdate();
        Journal::Add(At("fixed step"));
        // The condition captures just a pointer and owns nothing. A temporary condition that owns
        // what it reads, such as a captured shared_ptr, is meant to be refused at compile time.
        co_await eng::WaitUntil([this] { return flag; });
        Journal::Add(At("until"));
        co_await Child();
        Journal::Add(At("after child"));
    }
    Routine Child() {
        Journal::Add(At("child"));
        co_await eng::NextFrame();
        Journal::Add(At("child end"));
    }
    // Takes the tag by value, so the coroutine keeps its own copy. A reference to the caller's
    // temporary string would dangle after the first wait. Lines carry no frame number here, which
    // lets tests compare the bare tags.
    Routine Loop(std::string tag) {
        for (;;) {
            Journal::Add(tag);
            co_await eng::NextFrame();
        }
    }
    Routine RealWait() {
        co_await eng::WaitForSecondsRealtime(0.05f);
        Journal::Add(At("real"));
    }
    Routine GameWait() {
        co_await eng::WaitForSeconds(0.05f);
        Journal::Add(At("game"));
    }
    // Waits once before throwing, so the exception leaves the body during a frame and not inside
    // StartCoroutine.
    Routine Throws() {
        co_await eng::NextFrame();
        throw std::runtime_error("bad routine");
    }
    // The stop goes by name, so it finds this routine only if it was started by name too. It does
    // not cut the running body short: the code goes on to the co_await and is not resumed from
    // there.
    Routine StopsItself() {
        StopCoroutine("StopsItself");
        Journal::Add("still runs to its wait");
        co_await eng::NextFrame();
        Journal::Add("never");
    }

protected:
    // Marks each fixed step, against which the WaitForFixedUpdate line is placed. Tests that
    // compare the whole journal therefore use frames too short for a step, or time scale 0.
    void FixedUpdate() override { Journal::Add(At("FixedUpdate")); }
};
// Lists what can be reached by string: the first two for Invoke, the routines for StartCoroutine
// by name. The other routines are passed as Routine objects and need no entry.
ENG_DESCRIBE(Clock) {
    d.Method("Tick", &Clock::Tick);
    d.Method("NeedsArg", &Clock::NeedsArg);
    d.Routine("Loop", &Clock::Loop);
    d.Routine("StopsItself", &Clock::StopsItself);
}

// Gives each test an active host with one Clock, made before any frame has run, so the frame
// numbers in the expectations count from the start of the test.
class SceneTimers : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        host = GameObject::Create("Host");
        clock = host->AddComponent<Clock>();
    }
    GameObject* host = nullptr;
    Clock* clock = nullptr;
};

TEST_F(SceneTimers, InvokeCallsByNameAfterGameTimeAndRepeatsUntilCancelled) {
    clock->Invoke("Tick", 0.1f);
    EXPECT_TRUE(clock->IsInvoking("Tick"));
    Frames(4);
    EXPECT_EQ(clock->ticks, 0);
    Frames(1);  // 5 x 0.02 s
    // The fixed step of frame 5 also writes a line, so finding the tick last shows that delayed
    // calls run after the fixed steps of their frame.
    EXPECT_EQ(Journal::Lines().back(), "tick@5");
    EXPECT_FALSE(clock->IsInvoking());

    // The clock stands at 0.10 s, so calls fall due at 0.12, 0.16 and 0.20 s. Three more ticks on
    // top of the first one make 4.
    clock->InvokeRepeating("Tick", 0.02f, 0.04f);
    Frames(5);  // frames 6..10: calls at 6, 8, 10
    EXPECT_EQ(clock->ticks, 4);
    clock->CancelInvoke("Tick");
    EXPECT_FALSE(clock->IsInvoking("Tick"));
    Frames(5);
    EXPECT_EQ(clock->ticks, 4);
}

TEST_F(SceneTimers, DelayedCallsHoldAtTimeScaleZeroSurviveDeactivationAndEndWithTheHost) {
    clock->Invoke("Tick", 0.04f);
    eng::Time::SetTimeScale(0);
    Frames(10);
    EXPECT_EQ(clock->ticks, 0);
    eng::Time::SetTimeScale(1);
    // Two frames give the 0.04 s the call still needs, since the ten frames at scale 0 added
    // nothing. The call goes through on the inactive host.
    host->SetActive(false);
    Frames(2);
    EXPECT_EQ(clock->ticks, 1);

    clock->Invoke("Tick", 0.04f);
    eng::Destroy(host);
    Frames(5);
    // Counted in the journal because the clock goes with its host and must not be read any more.
    // The one tick is from before the Destroy; the second call was due after two of the five
    // frames.
    EXPECT_EQ(std::count_if(Journal::Lines().begin(), Journal::Lines().end(),
                            [](const std::string& l) { return l.starts_with("tick"); }),
              1);
}

TEST_F(SceneTimers, BadDelayedCallsAreLoggedAndScheduleNothing) {
    clock->Invoke("Tock", 0.1f);
    EXPECT_TRUE(Logged("Invoke: Clock on \"Host\" has no method \"Tock\""));
    clock->InvokeRepeating("Tick", 0.1f, 0.0f);
    EXPECT_TRUE(Logged("rate 0.000000 (expected seconds > 0)"));
    // The refused repeat leaves nothing behind, not even its first call at 0.1 s.
    EXPECT_FALSE(clock->IsInvoking());
    clock->Invoke("NeedsArg", 0.0f);
    // A call with zero delay comes due in this frame, and the missing argument is reported without
    // stopping the test.
    Frames(1);
    EXPECT_TRUE(Logged("Invoke \"NeedsArg\" to Clock on \"Host\": expected int argument, got none"));
}

TEST_F(SceneTimers, ARoutineRunsAtOnceToItsFirstWaitThenThroughEveryWaitKind) {
    clock->StartCoroutine(clock->Waits());
    EXPECT_EQ(Journal::Lines(), std::vector<std::string>{"begin@0"});
    Frames(1);
    EXPECT_TRUE(Journal::Has("next frame@1"));
    Frames(4);  // waits from t = 0.02 to 0.12
    EXPECT_FALSE(Journal::Has("0.1 game s@5"));
    Frames(1);
    EXPECT_TRUE(Journal::Has("0.1 game s@6"));
    EXPECT_TRUE(Journal::Has("end of frame@6"));  // the same frame, after the routine pass
    Frames(1);
    // The routine resumes directly after the component's own FixedUpdate in the same step. IndexOf
    // gives -1 for a missing line, so if both were missing the check would compare -1 with 0 and
    // fail.
    EXPECT_EQ(Journal::IndexOf("fixed step@7"), Journal::IndexOf("FixedUpdate@7") + 1);
    Frames(3);
    EXPECT_FALSE(Journal::Has("until@10"));
    clock->flag = true;
    Frames(1);
    EXPECT_TRUE(Journal::Has("until@11"));
    EXPECT_TRUE(Journal::Has("child@11"));
    Frames(1);
    // The awaiting routine carries on as soon as the awaited one ends.
    EXPECT_EQ(Journal::IndexOf("after child@12"), Journal::IndexOf("child end@12") + 1);
    // Neither the outer routine nor the child it awaited is left in the scheduler.
    EXPECT_EQ(eng::Scheduler::Get().RunningRoutineCount(), 0u);
}

TEST_F(SceneTimers, GameSecondsHoldAtTimeScaleZeroRealSecondsDoNot) {
    eng::Time::SetTimeScale(0);
    clock->StartCoroutine(clock->RealWait());
    clock->StartCoroutine(clock->GameWait());
    Frames(10);
    // Three frames make 0.06 s, the first total to reach 0.05 s of real time. The game wait needs
    // the same three frames, but only once the scale is back at 1, hence frame 13.
    EXPECT_TRUE(Journal::Has("real@3"));
    EXPECT_EQ(Journal::Lines().size(), 1u);
    eng::Time::SetTimeScale(1);
    Frames(3);
    EXPECT_TRUE(Journal::Has("game@13"));
}

TEST_F(SceneTimers, StoppingByNameStopsEveryRoutineOfThatNameOnThatHostOnly) {
    auto* other = GameObject::Create("Other")->AddComponent<Clock>();
    clock->StartCoroutine("Loop", "a");
    clock->StartCoroutine("Loop", "b");
    // Runs the same method but is started from a Routine object, so it has no name for
    // StopCoroutine("Loop") to match.
    const eng::RoutineHandle kept = clock->StartCoroutine(clock->Loop("unnamed"));
    other->StartCoroutine("Loop", "other");
    clock->StopCoroutine("Loop");
    // Each of the four routines wrote its tag once while being started; those lines must go before
    // the survivors are compared.
    Journal::Lines().clear();
    Frames(1, 0.01);  // no fixed step: only the routines write
    EXPECT_EQ(Journal::Lines(), (std::vector<std::string>{"unnamed", "other"}));
    EXPECT_TRUE(kept.IsRunning());
    clock->StopCoroutine(kept);
    EXPECT_FALSE(kept.IsRunning());
}

TEST_F(SceneTimers, DeactivatingOrDestroyingTheHostEndsItsRoutines) {
    const auto a = clock->StartCoroutine(clock->Loop("loop"));
    host->SetActive(false);
    // Checked without running a frame: deactivation ends the routine at once, whereas Destroy
    // below waits for the end of the frame.
    EXPECT_FALSE(a.IsRunning());
    host->SetActive(true);
    Journal::Lines().clear();
    Frames(2, 0.005);                       // no fixed step: only the routine would write
    EXPECT_TRUE(Journal::Lines().empty());  // reactivation does not bring it back

    // A routine of another component, hosted here, goes with this host.
    auto* other = GameObject::Create("Other")->AddComponent<Clock>();
    // The body belongs to the other clock, but the component on which StartCoroutine is called is
    // the host, and its end decides.
    const auto b = clock->StartCoroutine(other->Loop("borrowed"));
    eng::Destroy(host);
    EXPECT_TRUE(b.IsRunning());  // until the end of the frame
    Frames(1);
    EXPECT_FALSE(b.IsRunning());

    // The first host is gone by now and the clock pointer with it, so the rest works on a new
    // object.
    host = GameObject::Create("Off");
    host->SetActive(false);
    EXPECT_FALSE(host->AddComponent<Clock>()->StartCoroutine("Loop", "x").valid());
    EXPECT_TRUE(Logged("the object is inactive; the routine does not run"));
}

TEST_F(SceneTimers, AThrowingRoutineIsLoggedAndEndsASelfStopTakesEffectAtItsNextWait) {
    const auto t = clock->StartCoroutine(clock->Throws());
    Frames(1);
    EXPECT_FALSE(t.IsRunning());
    EXPECT_TRUE(Logged("routine on Clock on \"Host\" threw: bad routine"));

    clock->StartCoroutine("StopsItself");
    Frames(2);
    EXPECT_TRUE(Journal::Has("still runs to its wait"));
    EXPECT_FALSE(Journal::Has("never"));
}

TEST_F(SceneTimers, StoppingARoutineStopsTheRoutineItAwaitsAsANestedStep) {
    struct Local {
        // The clock comes in as a parameter, which the coroutine copies into its own frame. A
        // capturing lambda would leave its captures in the closure object, which may be gone when
        // the routine resumes.
        static Routine Outer(Clock* c) { co_await c->Loop("nested"); }
    };
    const auto outer = clock->StartCoroutine(Local::Outer(clock));
    // The outer routine runs at once into the loop, which runs to its first wait, and each of them
    // counts. The loop has no end of its own, so a stop that missed it would leave the count at 1.
    EXPECT_EQ(eng::Scheduler::Get().RunningRoutineCount(), 2u);
    clock->StopCoroutine(outer);
    EXPECT_EQ(eng::Scheduler::Get().RunningRoutineCount(), 0u);
}

// Awaits the handle of a routine that was started on its own, unlike Waits, which awaits a nested
// Routine. Both parameters are held by value across the wait.
Routine AwaitHandle(eng::RoutineHandle other, std::string tag) {
    co_await other;
    Journal::Add(At(tag));
}

TEST_F(SceneTimers, ARoutineAwaitingAnotherCarriesOnWhenThatOneEndsOrIsStopped) {
    const auto worker = clock->StartCoroutine(clock->Child());
    clock->StartCoroutine(AwaitHandle(worker, "after worker"));
    Frames(1, 0.01);
    EXPECT_EQ(Journal::IndexOf("after worker@1"), Journal::IndexOf("child end@1") + 1);

    const auto spinner = clock->StartCoroutine(clock->Loop("spin"));
    clock->StartCoroutine(AwaitHandle(spinner, "after spinner"));
    Frames(1, 0.01);
    clock->StopCoroutine(spinner);
    // The frame count is still 2 here, so a waiter resumed from inside StopCoroutine would have
    // written exactly this line.
    EXPECT_FALSE(Journal::Has("after spinner@2"));
    Frames(1, 0.01);  // a stopped routine lets its waiters go at the next routine pass
    EXPECT_TRUE(Journal::Has("after spinner@3"));
}

}  // namespace
}  // namespace scenetest
