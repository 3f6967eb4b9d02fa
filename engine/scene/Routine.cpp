/*
 * Turns each co_await in a routine into a wait that the scheduler records under the routine's
 * slot, and owns coroutine frames that nothing has started. Most await_transform overloads fill a
 * WaitSpec and pass it to SetWait; the Suspend that comes back tells the coroutine whether to
 * pause.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scheduler.h"

namespace eng {

// The frame held so far is destroyed before the other one is taken, and other is emptied so that
// the frame has one owner. Without the self check, a self-move would destroy the frame it keeps.
Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();  // never started: discard the frame unrun
}

bool RoutineHandle::IsRunning() const { return Scheduler::Get().IsRunning(*this); }

namespace {
detail::Suspend Wait(uint32_t slot, detail::WaitKind kind, double amount = 0) {
    detail::WaitSpec w;
    w.kind = kind;
    // Here until carries a duration, such as 1.0 second, not a point in time.
    w.until = amount;
    return Scheduler::Get().SetWait(slot, std::move(w));
}
}  // namespace

using detail::Suspend;
using detail::WaitKind;

Suspend Routine::promise_type::await_transform(WaitForSeconds w) {
    return Wait(slot, WaitKind::Seconds, w.seconds);
}
Suspend Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    return Wait(slot, WaitKind::Realtime, w.seconds);
}
Suspend Routine::promise_type::await_transform(NextFrame) { return Wait(slot, WaitKind::NextFrame); }
Suspend Routine::promise_type::await_transform(WaitForEndOfFrame) { return Wait(slot, WaitKind::EndOfFrame); }
Suspend Routine::promise_type::await_transform(WaitForFixedUpdate) { return Wait(slot, WaitKind::FixedStep); }

Suspend Routine::promise_type::await_transform(WaitUntil w) {
    detail::WaitSpec spec;
    spec.kind = WaitKind::Condition;
    spec.condition = std::move(w.condition);
    return Scheduler::Get().SetWait(slot, std::move(spec));
}

Suspend Routine::promise_type::await_transform(WaitWhile w) {
    detail::WaitSpec spec;
    spec.kind = WaitKind::Condition;
    // The condition is inverted because a Condition wait ends on true, while WaitWhile ends on
    // false.
    spec.condition = [c = std::move(w.condition)] { return !c(); };
    return Scheduler::Get().SetWait(slot, std::move(spec));
}

namespace detail {
Suspend AwaitRoutine(uint32_t slot, Routine&& child) {
    return Scheduler::Get().AwaitRoutine(slot, std::move(child));
}
Suspend AwaitHandle(uint32_t slot, const RoutineHandle& handle) {
    return Scheduler::Get().AwaitHandle(slot, handle);
}
Suspend AwaitOperation(uint32_t slot, const AsyncOperation& operation) {
    // A finished operation is ready at once, so the routine goes on without pausing. Otherwise the
    // condition captures its own copy of operation, as the reference may be gone when it is
    // polled.
    if (operation.isDone()) return {true};
    WaitSpec spec;
    spec.kind = WaitKind::Condition;
    spec.condition = [op = operation] { return op.isDone(); };
    return Scheduler::Get().SetWait(slot, std::move(spec));
}
void ReportRoutineException(uint32_t slot) { Scheduler::Get().ReportException(slot); }
}  // namespace detail

}  // namespace eng
