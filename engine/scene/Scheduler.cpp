/*
 * Runs coroutine routines and delayed calls against the game clock. A routine runs at once when
 * started, until its first wait; SetWait records what it waits for, and the frame, fixed-step and
 * end-of-frame passes resume it through Resume, which hands an ended routine to Finish. Delayed
 * calls sit in a heap ordered by due time, whose entries point at slots that hold the target and
 * method. Routines and delayed calls both live in reused slots with a generation that rises on
 * release, so old handles and heap entries are recognised as stale. Game code may start or stop
 * either kind while it is being run, so slot references are not kept across such calls.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LiveCounts.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace eng {
namespace {
// Frame times arrive as floats and add up with rounding; a wait of 1 s over fifty 0.02-s frames must
// end on the fiftieth, not the fifty-first.
constexpr double kTimeEpsilon = 1e-5;

std::string HostName(const Component* host) {
    if (!host) return "?";
    return host->type().name() + " on \"" + (host->gameObject() ? host->gameObject()->name : "?") + "\"";
}

// The standard heap functions keep the greatest element in front, so ordering by "later" puts the
// earliest due there. Equal times go by sequence: of two calls due at 3.0, the one scheduled first
// runs first.
bool LaterEntry(const auto& a, const auto& b) {
    if (a.due != b.due) return a.due > b.due;
    return a.sequence > b.sequence;
}
}  // namespace

Scheduler& Scheduler::Get() {
    static auto* scheduler = new Scheduler;  // process lifetime, like the world it serves
    return *scheduler;
}

// --- Routines -----------------------------------------------------------------------------------

RoutineHandle Scheduler::HandleOf(uint32_t slot) const {
    RoutineHandle h;
    h.slot = slot;
    h.generation = routines[slot].generation;
    return h;
}

// Generation 0 belongs to the null handle. A handle also dies when its slot is released, since the
// slot's generation then moves on.
bool Scheduler::Alive(const RoutineHandle& h) const {
    return h.generation != 0 && h.slot < routines.size() && routines[h.slot].generation == h.generation &&
           routines[h.slot].live;
}

// A routine that was stopped while executing keeps its slot until it suspends, so it is alive here
// but no longer running.
bool Scheduler::IsRunning(const RoutineHandle& h) const { return Alive(h) && !routines[h.slot].stopped; }

RoutineHandle Scheduler::Start(Component& host, Routine routine, MessageId name) {
    if (!routine) return {};
    if (host.dead || !host.gameObject() || !host.gameObject()->activeInHierarchy()) {
        LogError("StartCoroutine" + (name ? " \"" + name.name() + "\"" : std::string()) + " on " +
                 HostName(&host) + ": the object is inactive; the routine does not run");
        return {};
    }
    uint32_t slot;
    if (freeRoutines.empty()) {
        routines.emplace_back();
        slot = static_cast<uint32_t>(routines.size() - 1);
    } else {
        slot = freeRoutines.back();
        freeRoutines.pop_back();
    }
    RoutineSlot& s = routines[slot];
    // The slot takes over the coroutine frame; Finish or Clear destroys it.
    s.frame = routine.Release();
    s.frame.promise().slot = slot;
    s.host = &host;
    s.name = name;
    s.live = true;
    s.running = false;
    s.stopped = false;
    s.wait = {};
    s.nested = {};
    s.waiters.clear();
    host.routineSlots.push_back(slot);
    const RoutineHandle h = HandleOf(slot);
    // Listed before its first run, so routines it starts during that run come after it in the
    // frame pass.
    startOrder.push_back(h);
    ++runningCount;
    // The routine may finish within this call, in which case the returned handle is already stale.
    // The reference s must not be used after it, since the slots may have moved.
    Resume(slot);
    return h;
}

void Scheduler::Resume(uint32_t slot) {
    const Frame frame = routines[slot].frame;
    routines[slot].running = true;
    routines[slot].wait = {};
    frame.resume();  // may start, stop or finish other routines, and grow `routines`
    // Looked up again because the slots may have moved during resume.
    RoutineSlot& s = routines[slot];
    s.running = false;
    // Reaching the end counts as completion even if the routine was told to stop on the way, so
    // its waiters are then resumed and not merely released.
    if (frame.done() || s.stopped) Finish(slot, frame.done());
}

// Everything needed later is copied out and the slot is released first, because destroying the
// frame runs the destructors of the routine's locals and resuming waiters runs game code. Either
// may reuse this slot.
void Scheduler::Finish(uint32_t slot, bool completed) {
    const RoutineHandle self = HandleOf(slot);
    RoutineSlot& s = routines[slot];
    const Frame frame = s.frame;
    Component* host = s.host;
    const RoutineHandle nested = s.nested;
    std::vector<RoutineHandle> waiters;
    waiters.swap(s.waiters);
    s.frame = {};
    s.host = nullptr;
    s.live = false;
    s.stopped = false;
    s.wait = {};
    s.nested = {};
    // From here on each handle to this routine is stale. A wrapped counter skips 0, the null
    // generation.
    if (++s.generation == 0) s.generation = 1;
    freeRoutines.push_back(slot);
    --runningCount;
    // The entry in startOrder stays behind as a dead handle; RunFramePass removes such entries in
    // bulk.
    ++staleInOrder;
    if (host) std::erase(host->routineSlots, slot);
    frame.destroy();

    // A routine being awaited as a nested step goes with the routine that awaits it.
    if (!completed && Alive(nested)) Stop(nested);
    for (const RoutineHandle& w : waiters) {
        if (!Alive(w)) continue;
        RoutineSlot& ws = routines[w.slot];
        // The waiter may have moved on to another wait since it signed up, so it is touched only
        // if it still waits for exactly this run of the slot.
        if (ws.wait.kind != detail::WaitKind::Routine || ws.wait.routine.slot != self.slot ||
            ws.wait.routine.generation != self.generation)
            continue;
        ws.nested = {};
        if (completed && !ws.running && !ws.stopped) {
            // A waiter goes on at once, inside this call, so a chain of nested routines can unwind
            // within a single frame.
            Resume(w.slot);
        } else {
            ws.wait = {};  // the awaited routine was stopped: carry on at the next routine pass
        }
    }
}

void Scheduler::Stop(const RoutineHandle& h) {
    if (!Alive(h)) return;
    RoutineSlot& s = routines[h.slot];
    if (s.running) {
        // A coroutine may be destroyed only while suspended, so Resume finishes the job once
        // control comes back.
        s.stopped = true;  // ends when it next suspends
        return;
    }
    Finish(h.slot, false);
}

void Scheduler::StopNamed(Component& host, MessageId name) {
    // A copy, because Finish erases from the host's list. Each slot is tested again since stopping
    // one routine may end others.
    const std::vector<uint32_t> slots = host.routineSlots;
    for (const uint32_t slot : slots)
        if (routines[slot].live && routines[slot].name == name) Stop(HandleOf(slot));
}

void Scheduler::StopAll(Component& host) {
    const std::vector<uint32_t> slots = host.routineSlots;
    for (const uint32_t slot : slots)
        if (routines[slot].live) Stop(HandleOf(slot));
}

detail::Suspend Scheduler::SetWait(uint32_t slot, detail::WaitSpec&& wait) {
    const detail::Clock& clock = detail::GameClock();
    RoutineSlot& s = routines[slot];
    // Lets ReadyInFramePass hold the routine back for the rest of this frame, so even a wait of 0
    // seconds lasts until the next one.
    s.waitFrame = clock.frameCount;
    switch (wait.kind) {
        case detail::WaitKind::Seconds:
            // The wait arrives as a duration and becomes a point in time: 2 seconds asked at time
            // 10 gives 12.
            wait.until += clock.time;
            break;
        case detail::WaitKind::Realtime:
            wait.until += clock.realtime;
            break;
        case detail::WaitKind::EndOfFrame:
            endOfFrameWaiters.push_back(HandleOf(slot));
            break;
        case detail::WaitKind::FixedStep:
            fixedStepWaiters.push_back(HandleOf(slot));
            break;
        default:
            break;
    }
    s.wait = std::move(wait);
    return {false};
}

detail::Suspend Scheduler::AwaitRoutine(uint32_t slot, Routine&& child) {
    Component* host = routines[slot].host;
    // Returning true means there is nothing to wait for and the awaiting routine goes on without
    // suspending.
    if (!host || !child) return {true};
    const RoutineHandle h = Start(*host, std::move(child), MessageId());
    // The child has already run up to its first wait. If it finished there, or could not start, no
    // wait is set up.
    if (!IsRunning(h)) return {true};
    routines[h.slot].waiters.push_back(HandleOf(slot));
    // Marks the child as owned by this wait, so stopping the parent stops the child too.
    // AwaitHandle leaves this unset: stopping its caller does not affect the awaited routine.
    routines[slot].nested = h;
    detail::WaitSpec wait;
    wait.kind = detail::WaitKind::Routine;
    wait.routine = h;
    return SetWait(slot, std::move(wait));
}

detail::Suspend Scheduler::AwaitHandle(uint32_t slot, const RoutineHandle& h) {
    if (!IsRunning(h)) return {true};
    if (h.slot == slot) {
        LogError("routine on " + HostName(routines[slot].host) + " waits for itself; the wait is skipped");
        return {true};
    }
    routines[h.slot].waiters.push_back(HandleOf(slot));
    detail::WaitSpec wait;
    wait.kind = detail::WaitKind::Routine;
    wait.routine = h;
    return SetWait(slot, std::move(wait));
}

void Scheduler::ReportException(uint32_t slot) {
    const RoutineSlot& s = routines[slot];
    const std::string where =
        (s.name ? "routine \"" + s.name.name() + "\"" : std::string("routine")) + " on " + HostName(s.host);
    try {
        // Rethrows the exception being handled, so this must be called from within a catch block;
        // elsewhere the bare throw ends the program.
        throw;
    } catch (const std::exception& e) {
        LogError(where + " threw: " + e.what());
    } catch (...) {
        LogError(where + " threw a non-standard exception");
    }
}

bool Scheduler::ReadyInFramePass(uint32_t slot, int frame) {
    RoutineSlot& s = routines[slot];
    const detail::Clock& clock = detail::GameClock();
    switch (s.wait.kind) {
        case detail::WaitKind::None:
            // No wait is left when the awaited routine was stopped, so the routine goes on in this
            // pass.
            return true;
        case detail::WaitKind::NextFrame:
            return frame > s.waitFrame;
        case detail::WaitKind::Seconds:
            return frame > s.waitFrame && clock.time + kTimeEpsilon >= s.wait.until;
        case detail::WaitKind::Realtime:
            return frame > s.waitFrame && clock.realtime + kTimeEpsilon >= s.wait.until;
        case detail::WaitKind::Condition:
            break;
        default:
            // End-of-frame and fixed-step waits have their own passes, and a wait for a routine is
            // ended by Finish.
            return false;
    }
    if (frame <= s.waitFrame) return false;
    // The condition runs from a local: while it runs it may start routines (the slots move) or stop
    // its own routine (the wait is cleared), and neither may free the function that is running.
    const RoutineHandle self = HandleOf(slot);
    std::function<bool()> condition = std::move(s.wait.condition);
    bool ready = false;
    std::optional<std::string> error;
    try {
        ready = condition();
    } catch (const std::exception& e) {
        error = std::string(" threw: ") + e.what();
    } catch (...) {
        error = " threw";
    }
    if (!Alive(self)) return false;
    RoutineSlot& after = routines[slot];
    // Put back for the next test, unless the condition's own code has replaced or cleared the
    // wait.
    if (after.wait.kind == detail::WaitKind::Condition && !after.wait.condition)
        after.wait.condition = std::move(condition);
    if (error) {
        LogError("wait condition of a routine on " + HostName(after.host) + *error + "; routine stopped");
        Stop(self);
        return false;
    }
    return ready;
}

void Scheduler::RunFramePass() {
    const int frame = detail::GameClock().frameCount;
    const size_t count = startOrder.size();  // routines started during the pass have run already
    for (size_t i = 0; i < count; ++i) {
        // Copied, since resuming a routine may start others and make startOrder reallocate.
        const RoutineHandle h = startOrder[i];
        if (!Alive(h)) continue;
        const RoutineSlot& s = routines[h.slot];
        if (s.running || s.stopped || !ReadyInFramePass(h.slot, frame)) continue;
        if (Alive(h)) Resume(h.slot);
    }
    // Cleaning waits until dead entries are more than 64 and over half the list: 70 dead of 130
    // are removed, 70 of 150 are left. This keeps the cost of the sweep small per finished
    // routine.
    if (staleInOrder > 64 && staleInOrder * 2 > startOrder.size()) {
        std::erase_if(startOrder, [&](const RoutineHandle& h) { return !Alive(h); });
        staleInOrder = 0;
    }
}

void Scheduler::RunEndOfFramePass() {
    std::vector<RoutineHandle> due;
    due.swap(endOfFrameWaiters);  // waits begun during this pass belong to the next frame
    // A handle may have died or its routine moved on since it was queued, so each is checked
    // before it is resumed.
    for (const RoutineHandle& h : due)
        if (Alive(h) && !routines[h.slot].running && !routines[h.slot].stopped &&
            routines[h.slot].wait.kind == detail::WaitKind::EndOfFrame)
            Resume(h.slot);
}

void Scheduler::RunFixedStepPass() {
    std::vector<RoutineHandle> due;
    // As at the end of the frame, waits begun during this pass land in the emptied list and belong
    // to the next step.
    due.swap(fixedStepWaiters);
    for (const RoutineHandle& h : due)
        if (Alive(h) && !routines[h.slot].running && !routines[h.slot].stopped &&
            routines[h.slot].wait.kind == detail::WaitKind::FixedStep)
            Resume(h.slot);
}

size_t Scheduler::RunningRoutineCount() const { return runningCount; }

// --- Delayed calls ------------------------------------------------------------------------------

uint32_t Scheduler::NewInvokeSlot() {
    uint32_t slot;
    if (freeInvokes.empty()) {
        invokes.emplace_back();
        slot = static_cast<uint32_t>(invokes.size() - 1);
    } else {
        slot = freeInvokes.back();
        freeInvokes.pop_back();
    }
    invokes[slot].live = true;
    ++pendingInvokes;
    return slot;
}

// The heap entry is not searched for; the new generation makes RunInvokes drop it when it comes
// up.
void Scheduler::FreeInvokeSlot(uint32_t slot) {
    InvokeSlot& s = invokes[slot];
    if (!s.live) return;
    s.live = false;
    if (++s.generation == 0) s.generation = 1;
    freeInvokes.push_back(slot);
    --pendingInvokes;
}

void Scheduler::Schedule(double due, uint32_t slot, uint64_t sequence) {
    invokeHeap.push_back({due, sequence, slot, invokes[slot].generation});
    std::push_heap(invokeHeap.begin(), invokeHeap.end(),
                   [](const auto& a, const auto& b) { return LaterEntry(a, b); });
}

void Scheduler::Invoke(Component& host, MessageId method, double delay, double rate) {
    const uint32_t slot = NewInvokeSlot();
    InvokeSlot& s = invokes[slot];
    s.host = host.handle();
    s.method = method;
    s.rate = rate;
    s.destroy = false;
    host.invokeSlots.push_back(slot);
    Schedule(detail::GameClock().time + delay, slot, nextInvokeSequence++);
}

// The slot is not added to a component's invokeSlots, so CancelInvokes cannot reach a delayed
// destruction.
void Scheduler::DestroyLater(HandleId target, double delay) {
    const uint32_t slot = NewInvokeSlot();
    InvokeSlot& s = invokes[slot];
    s.host = target;
    s.method = {};
    s.rate = 0;
    s.destroy = true;
    Schedule(detail::GameClock().time + delay, slot, nextInvokeSequence++);
}

// An empty method name cancels each delayed call of the host.
void Scheduler::CancelInvokes(Component& host, MessageId method) {
    std::erase_if(host.invokeSlots, [&](uint32_t slot) {
        if (!method.empty() && invokes[slot].method != method) return false;
        FreeInvokeSlot(slot);
        return true;
    });
}

bool Scheduler::IsInvoking(const Component& host, MessageId method) const {
    for (const uint32_t slot : host.invokeSlots)
        if (method.empty() || invokes[slot].method == method) return true;
    return false;
}

void Scheduler::RunInvokes() {
    const double now = detail::GameClock().time;
    const uint64_t passStart = nextInvokeSequence;  // calls scheduled by this pass wait for the next one
    std::vector<InvokeEntry> later;
    const auto cmp = [](const auto& a, const auto& b) { return LaterEntry(a, b); };
    while (!invokeHeap.empty() && invokeHeap.front().due <= now + kTimeEpsilon) {
        std::pop_heap(invokeHeap.begin(), invokeHeap.end(), cmp);
        const InvokeEntry e = invokeHeap.back();
        invokeHeap.pop_back();
        const InvokeSlot& s = invokes[e.slot];
        if (!s.live || s.generation != e.generation) continue;
        // Due entries made during this pass are set aside and pushed back after the loop. Without
        // this, a method that invokes itself with no delay would keep the loop going forever.
        if (e.sequence >= passStart) {
            later.push_back(e);
            continue;
        }
        RunInvoke(e);
    }
    for (const InvokeEntry& e : later) {
        invokeHeap.push_back(e);
        std::push_heap(invokeHeap.begin(), invokeHeap.end(), cmp);
    }
}

void Scheduler::RunInvoke(const InvokeEntry& e) {
    // A copy, because the called method may schedule more calls and make the slots move.
    const InvokeSlot s = invokes[e.slot];
    SceneObject* target = ResolveHandle(s.host);
    if (s.destroy) {
        FreeInvokeSlot(e.slot);
        if (auto* go = dynamic_cast<GameObject*>(target))
            World::Get().MarkForDestroy(*go);
        else if (auto* c = dynamic_cast<Component*>(target))
            World::Get().MarkForDestroy(*c);
        return;
    }
    // The plain cast relies on Invoke storing a component's handle; destroy slots, which may name
    // a game object, have returned above.
    auto* host = static_cast<Component*>(target);
    if (!host) {
        FreeInvokeSlot(e.slot);
        return;
    }
    if (s.rate > 0) {
        // Keeping the old sequence lets a repeat run again in this same pass. Due at 1.0 with a
        // rate of 0.5, at time 2.1 it runs for 1.0, 1.5 and 2.0 and is left due at 2.5. It is
        // rescheduled before the call, so the method can cancel its own repetition.
        Schedule(e.due + s.rate, e.slot, e.sequence);  // behind after a long frame: catches up
    } else {
        // Released before the call, so IsInvoking inside the method no longer counts this one.
        FreeInvokeSlot(e.slot);
        std::erase(host->invokeSlots, e.slot);
    }
    if (const MethodInfo* m = host->type().FindMethod(s.method))
        World::Get().CallMethod(*host, *m, MessageArg(), "Invoke");
}

size_t Scheduler::PendingInvokeCount() const { return pendingInvokes; }

size_t RunningRoutineCount() { return Scheduler::Get().RunningRoutineCount(); }
size_t PendingInvokeCount() { return Scheduler::Get().PendingInvokeCount(); }

void Scheduler::Clear() {
    // Slots are kept, with new generations, so handles issued before read as finished afterwards.
    freeRoutines.clear();
    for (uint32_t i = 0; i < routines.size(); ++i) {
        RoutineSlot& s = routines[i];
        if (s.live && s.frame && !s.running) s.frame.destroy();
        // The highest generation wraps to 0 when raised, and 0 is reserved for the null handle, so
        // 1 is used instead.
        const uint32_t generation = s.generation + 1 == 0 ? 1 : s.generation + 1;
        s = RoutineSlot();
        s.generation = generation;
        freeRoutines.push_back(i);
    }
    startOrder.clear();
    staleInOrder = 0;
    endOfFrameWaiters.clear();
    fixedStepWaiters.clear();
    runningCount = 0;
    freeInvokes.clear();
    for (uint32_t i = 0; i < invokes.size(); ++i) {
        // Raised for free slots as well as live ones; the counter of sequences is left running.
        const uint32_t generation = invokes[i].generation + 1 == 0 ? 1 : invokes[i].generation + 1;
        invokes[i] = InvokeSlot();
        invokes[i].generation = generation;
        freeInvokes.push_back(i);
    }
    invokeHeap.clear();
    pendingInvokes = 0;
}

}  // namespace eng
