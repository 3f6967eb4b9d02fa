#pragma once
// The one bridge from the SDK's callback threads to the main thread: any thread posts an action to one
// of three class-level queues, and the dispatcher component runs them on the main thread each frame,
// after each frame and at each physics step. It is created on the main thread during the SDK's
// start-up, before any callback thread can post.

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/scene/Scene.h"

/// One of the dispatcher's queues: changed only under its own lock; `empty` is also read without the
/// lock as the idle fast path.
struct MainThreadQueue {
    using Action = std::function<void()>;
    std::mutex lock;
    std::vector<Action> actions;
    std::atomic<bool> empty{true};
    bool Post(Action action);
    void Clear();
};

class MainThreadExecuter : public eng::Component {
    ENG_COMPONENT(MainThreadExecuter);

    using Action = MainThreadQueue::Action;
    using Queue = MainThreadQueue;

    /// The registered dispatcher; finds one in the scene or creates a persistent
    /// "MainThreadExecuter" object. Main thread only (it touches the scene).
    static MainThreadExecuter* Instance();

    /// Safe from any thread: they touch only the class-level queue. A null action is refused with an
    /// error naming "action" and queues nothing (false); nothing is thrown into the poster's thread.
    bool executeInFrame(Action action);
    bool executeAfterFrame(Action action);
    bool executeInPhysicsStep(Action action);
    /// Posts the start of `routine` on the registered dispatcher (looked up when the action runs). With
    /// no dispatcher registered at the call, the routine is dropped without a word.
    void executeRoutine(eng::Routine routine);
    /// The frame queue for posters on other threads (client callbacks), which may not read Instance:
    /// the start-up has made the dispatcher before any of them can post.
    static bool Post(Action action) { return frameQueue.Post(std::move(action)); }

    /// Whether the frame queue may hold actions (tests and diagnostics).
    static bool FrameQueued() { return !frameQueue.empty.load(std::memory_order_acquire); }

    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDisable() override;

    static void DescribeStatics(eng::ClassFieldsBuilder& f);

private:
    /// Runs what was queued before this call, in posting order. Each action runs on its own: one that
    /// throws is logged and the rest of the batch still runs.
    static void Drain(Queue& queue, std::vector<Action>& copy);

    inline static eng::Ref<MainThreadExecuter> registered;
    inline static Queue frameQueue;
    inline static Queue afterFrameQueue;
    inline static Queue physicsQueue;

    // Reused by every drain so an idle or busy drain allocates nothing.
    std::vector<Action> frameCopy;
    std::vector<Action> afterFrameCopy;
    std::vector<Action> physicsCopy;
};
