// The main-thread dispatcher: posting order, actions posted while a batch runs, null posts, failing
// actions, posts from several threads while frames drain, the three schedule points, and a disabled
// dispatcher handing its queue to the next one.

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "sdk/MainThreadExecuter.h"
#include "sdk/SDKImp.h"
#include "sdk/SDKMgr.h"
#include "tests/sdk/SdkTest.h"
#include "tests/support/LogCapture.h"

namespace {

class MainThreadExecuterTest : public sdktest::SdkTest {};

// The counter shows how far the routine has come: 1 once it has started, 2 after it has been
// resumed in a later frame. The pointer must stay valid until then.
eng::Routine TwoSteps(int* steps) {
    ++*steps;
    co_await eng::NextFrame();
    ++*steps;
}

TEST_F(MainThreadExecuterTest, RunsInPostingOrderAndLeavesNewPostsForTheNextFrame) {
    std::vector<std::string> ran;
    MainThreadExecuter* executer = MainThreadExecuter::Instance();
    executer->executeInFrame([&] {
        ran.push_back("a");
        // Posted while the batch of "a" and "b" is running. It must wait for the next frame,
        // because an action that keeps posting itself would otherwise never let the frame end.
        MainThreadExecuter::Instance()->executeInFrame([&] { ran.push_back("c"); });
    });
    executer->executeInFrame([&] { ran.push_back("b"); });
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
    // A further frame with nothing new posted shows that finished actions were taken out of the
    // queue.
    Frames(1);
    EXPECT_EQ(ran.size(), 3u) << "each action runs once";
    EXPECT_FALSE(MainThreadExecuter::FrameQueued());
}

TEST_F(MainThreadExecuterTest, ANullActionIsRefusedAndQueuesNothing) {
    testsupport::LogCapture log;
    MainThreadExecuter* executer = MainThreadExecuter::Instance();
    // The three post methods share one signature, so one loop over member pointers covers them
    // all. A false return is how the caller learns of the refusal.
    for (auto post : {&MainThreadExecuter::executeInFrame, &MainThreadExecuter::executeAfterFrame,
                      &MainThreadExecuter::executeInPhysicsStep})
        EXPECT_FALSE((executer->*post)(nullptr));
    // One error for each refused post, and the message names the parameter that was null.
    EXPECT_EQ(log.Errors(), 3) << log.All();
    EXPECT_TRUE(log.Contains("\"action\"")) << log.All();
    EXPECT_FALSE(MainThreadExecuter::FrameQueued());
}

TEST_F(MainThreadExecuterTest, AThrowingActionIsLoggedAndTheRestOfItsBatchRuns) {
    testsupport::LogCapture log;
    std::vector<int> ran;
    MainThreadExecuter* executer = MainThreadExecuter::Instance();
    executer->executeInFrame([&] { ran.push_back(1); });
    executer->executeInFrame([] { throw std::runtime_error("ad callback broke"); });
    // An int is not a std::exception, so a handler for that type alone would let it escape and
    // take the rest of the batch with it.
    executer->executeInFrame([] { throw 7; });
    executer->executeInFrame([&] { ran.push_back(2); });
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    // One error for each of the two failures, while the actions before and after them ran
    // normally.
    EXPECT_EQ(log.Errors(), 2) << log.All();
    EXPECT_TRUE(log.Contains("ad callback broke")) << log.All();
    Frames(1);
    EXPECT_EQ(ran.size(), 2u) << "the failed actions are not retried";
}

TEST_F(MainThreadExecuterTest, PostsFromSeveralThreadsAllRunOnceInEachThreadsOrder) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 2000;
    MainThreadExecuter* executer = MainThreadExecuter::Instance();
    const std::thread::id mainThread = std::this_thread::get_id();
    // Needs no lock as long as that holds, and offMainThread checks that it does.
    std::vector<std::vector<int>> seen(kThreads);  // touched only by actions, on the main thread
    std::atomic<int> offMainThread{0};
    std::atomic<int> finished{0};
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        // `t` is captured by value because the loop changes it while the threads are already
        // running. The inner lambda copies `i` for the same reason, as it runs frames later.
        posters.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                executer->executeInFrame([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) ++offMainThread;
                    seen[t].push_back(i);
                });
            }
            // Raised only after a thread's last post, so once the count reaches kThreads all 8000
            // actions have been queued.
            ++finished;
        });
    }
    // Frames drain while the threads are still posting.
    while (finished < kThreads) Frames(1);
    for (auto& poster : posters) poster.join();
    // The last posts may have come in after the loop's final frame had taken its batch, so one
    // more frame is needed to run them.
    Frames(1);
    EXPECT_EQ(offMainThread, 0);
    // Only the order within each thread is promised. How the threads interleave is left open, so
    // each one's numbers are checked on their own.
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kPerThread)) << "thread " << t;
        for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
}

TEST_F(MainThreadExecuterTest, EachQueueRunsAtItsOwnPointOfTheFrame) {
    std::vector<std::string> ran;
    MainThreadExecuter* executer = MainThreadExecuter::Instance();
    // Posted in an order that differs from the expected one, so the result can only come from the
    // point of the frame at which each queue runs.
    executer->executeAfterFrame([&] { ran.push_back("after"); });
    executer->executeInFrame([&] { ran.push_back("frame"); });
    executer->executeInPhysicsStep([&] { ran.push_back("physics"); });
    Frames(1, 0.05);  // long enough for a fixed step
    EXPECT_EQ(ran, (std::vector<std::string>{"physics", "frame", "after"}));
}

TEST_F(MainThreadExecuterTest, ADisabledDispatcherLeavesItsQueueToTheNextOne) {
    int ran = 0;
    MainThreadExecuter* first = MainThreadExecuter::Instance();
    // A disabled dispatcher still accepts posts but is no longer the registered one, so nothing
    // drains the queue in the frames that follow.
    first->enabled = false;
    first->executeInFrame([&] { ++ran; });
    Frames(2);
    EXPECT_EQ(ran, 0);
    // With none registered, Instance() makes a new dispatcher. The queue does not belong to a
    // single object, so the new one finds the waiting action and runs it.
    MainThreadExecuter* next = MainThreadExecuter::Instance();
    EXPECT_NE(next, first);
    Frames(1);
    EXPECT_EQ(ran, 1);
}

TEST_F(MainThreadExecuterTest, EverySdkStartMakesSureTheDispatcherExists) {
    EXPECT_EQ(eng::GameObject::Find("MainThreadExecuter"), nullptr);
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);  // the second start returns early, but not before this
        SDKMgr::Instance()->InitSDK(std::make_unique<SDKImp>(), false, BannerSize::Standard,
                                    BannerPosition::Bottom);
        eng::GameObject* object = eng::GameObject::Find("MainThreadExecuter");
        ASSERT_NE(object, nullptr);
        EXPECT_NE(object->GetComponent<MainThreadExecuter>(), nullptr);
        // Destroyed after each start, with a frame to let that take effect, so the second start
        // has to make the object anew and cannot pass on the one left by the first.
        eng::Destroy(object);
        Frames(1);
    }
}

TEST_F(MainThreadExecuterTest, ARoutineStartsOnTheDispatcherOnlyWhenOneIsRegistered) {
    int steps = 0;
    MainThreadExecuter* executer = MainThreadExecuter::Instance();
    executer->enabled = false;  // no dispatcher registered now
    testsupport::LogCapture log;
    // Without a registered dispatcher the routine is dropped quietly: nothing is queued, nothing
    // is logged, and its first step never runs, as the count of 0 further down confirms.
    executer->executeRoutine(TwoSteps(&steps));
    EXPECT_FALSE(MainThreadExecuter::FrameQueued());
    EXPECT_TRUE(log.Lines().empty()) << log.All();

    MainThreadExecuter* next = MainThreadExecuter::Instance();
    next->executeRoutine(TwoSteps(&steps));
    EXPECT_EQ(steps, 0) << "started from the frame queue, not at the call";
    // The first frame starts the routine, which runs up to its wait, and a later frame resumes it
    // for the second step.
    Frames(1);
    EXPECT_EQ(steps, 1);
    Frames(2);
    EXPECT_EQ(steps, 2);
}

}  // namespace
