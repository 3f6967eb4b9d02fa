#pragma once
// Delayed calls (Invoke), delayed destroys and routines, with the passes the frame loop runs them in.
// Internal to engine/scene; components reach it through their Invoke and StartCoroutine methods.

#include <coroutine>
#include <cstdint>
#include <vector>

#include "engine/scene/MessageId.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace eng {

class Component;
struct MethodInfo;

class Scheduler {
public:
    static Scheduler& Get();

    // --- Routines -------------------------------------------------------------------------------
    /// Hosts `routine` on `host` and runs it up to its first wait. `name` is empty for routines
    /// started as objects. Invalid handle (logged) when the host's object is inactive.
    RoutineHandle Start(Component& host, Routine routine, MessageId name);
    void Stop(const RoutineHandle& routine);
    /// Stops every routine named `name` on `host`.
    void StopNamed(Component& host, MessageId name);
    void StopAll(Component& host);
    bool IsRunning(const RoutineHandle& routine) const;

    /// Routine pass after Update: next-frame, game-seconds, real-seconds and condition waits.
    void RunFramePass();
    void RunEndOfFramePass();
    /// After each fixed step's physics and callbacks.
    void RunFixedStepPass();

    // Called by Routine's promise.
    detail::Suspend SetWait(uint32_t slot, detail::WaitSpec&& wait);
    detail::Suspend AwaitRoutine(uint32_t slot, Routine&& child);
    detail::Suspend AwaitHandle(uint32_t slot, const RoutineHandle& handle);
    void ReportException(uint32_t slot);

    // --- Delayed calls --------------------------------------------------------------------------
    /// Calls `method` on `host` after `delay` game seconds, then every `rate` seconds when rate > 0.
    void Invoke(Component& host, MessageId method, double delay, double rate);
    /// Cancels the host's delayed calls of `method` (all of them for the empty id).
    void CancelInvokes(Component& host, MessageId method);
    bool IsInvoking(const Component& host, MessageId method) const;
    /// Runs every delayed call (and delayed destroy) that is due at the current game time.
    void RunInvokes();
    /// Marks `target` for destruction after `delay` game seconds.
    void DestroyLater(HandleId target, double delay);

    /// Drops everything (Engine::Reset, after every host is destroyed).
    void Clear();
    size_t RunningRoutineCount() const;
    size_t PendingInvokeCount() const;

private:
    using Frame = std::coroutine_handle<Routine::promise_type>;
    struct RoutineSlot {
        Frame frame;
        Component* host = nullptr;
        MessageId name;
        uint32_t generation = 1;
        bool live = false;
        bool running = false;
        bool stopped = false;
        detail::WaitSpec wait;
        int waitFrame = 0;     // frame count when the current wait began
        RoutineHandle nested;  // the routine this one awaits as a nested step (co_await Child())
        std::vector<RoutineHandle> waiters;
    };
    struct InvokeSlot {
        HandleId host;  // the component called, or the object/component to destroy
        MessageId method;
        double rate = 0;
        uint32_t generation = 1;
        bool live = false;
        bool destroy = false;
    };
    struct InvokeEntry {
        double due;
        uint64_t sequence;
        uint32_t slot;
        uint32_t generation;
    };

    Scheduler() = default;
    RoutineHandle HandleOf(uint32_t slot) const;
    bool Alive(const RoutineHandle& h) const;
    void Resume(uint32_t slot);
    void Finish(uint32_t slot, bool completed);
    bool ReadyInFramePass(uint32_t slot, int frame);
    uint32_t NewInvokeSlot();
    void FreeInvokeSlot(uint32_t slot);
    void Schedule(double due, uint32_t slot, uint64_t sequence);
    void RunInvoke(const InvokeEntry& entry);

    std::vector<RoutineSlot> routines;
    std::vector<uint32_t> freeRoutines;
    std::vector<RoutineHandle> startOrder;  // frame pass order; stale entries are skipped and pruned
    size_t staleInOrder = 0;
    std::vector<RoutineHandle> endOfFrameWaiters;
    std::vector<RoutineHandle> fixedStepWaiters;
    size_t runningCount = 0;

    std::vector<InvokeSlot> invokes;
    std::vector<uint32_t> freeInvokes;
    std::vector<InvokeEntry> invokeHeap;  // min-heap on (due, sequence)
    uint64_t nextInvokeSequence = 1;
    size_t pendingInvokes = 0;
};

}  // namespace eng
