#pragma once
// Routines: C++20 coroutines that pause across frames. A component method returning eng::Routine is a
// routine; it runs at once up to its first co_await, then resumes when what it waits for has happened.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace eng {

class AsyncOperation;
class Routine;

/// Waits that a routine may co_await:
///   co_await WaitForSeconds(1.0f);          // game seconds (scaled; a time scale of 0 holds it)
///   co_await WaitForSecondsRealtime(3.0f);  // real seconds, whatever the time scale
///   co_await NextFrame();                   // resumes in the next frame's routine pass
///   co_await WaitForEndOfFrame();           // resumes at the end of this frame
///   co_await WaitForFixedUpdate();          // resumes after the next fixed step
///   co_await WaitUntil([&] { return done; });   co_await WaitWhile([&] { return busy; });
///     (a condition that owns what it reads is named first: auto done = [flag] { return *flag; };)
///   co_await OtherRoutine();                // runs it on the same host and waits for its end
///   co_await someRoutineHandle;             // waits for a routine already started
///   co_await asyncOperation;                // waits for a scene load to finish
/// Every wait except end-of-frame, fixed step and routine ends is checked from the next frame's routine
/// pass on, so a routine never resumes twice in one pass.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
namespace detail {
/// Whether a condition may be handed to WaitUntil or WaitWhile as it is. GCC 12 keeps a closure or
/// aggregate made inside a co_await expression as two bitwise copies and destroys both, so a temporary
/// condition that owns something (a shared_ptr, a string, a std::function) is released twice. Named
/// conditions are copied from the frame's own variable, and trivially copyable ones (capturing `this`,
/// references, pointers or plain numbers) survive the extra destruction, so those pass.
template <class F>
inline constexpr bool kIsCondition = std::is_invocable_r_v<bool, std::remove_reference_t<F>&>;
template <class F>
concept Condition = kIsCondition<F>;
template <class F>
inline constexpr bool kConditionSafeInAwait =
    std::is_lvalue_reference_v<F> || std::is_trivially_copyable_v<std::remove_cvref_t<F>>;
}  // namespace detail

struct WaitUntil {
    template <detail::Condition F>
    explicit WaitUntil(F&& c) : condition(std::forward<F>(c)) {
        static_assert(detail::kConditionSafeInAwait<F>,
                      "WaitUntil: a condition that owns something must be named before the co_await "
                      "(auto done = [state] { ... }; co_await WaitUntil(done);)");
    }
    std::function<bool()> condition;
};
struct WaitWhile {
    template <detail::Condition F>
    explicit WaitWhile(F&& c) : condition(std::forward<F>(c)) {
        static_assert(detail::kConditionSafeInAwait<F>,
                      "WaitWhile: a condition that owns something must be named before the co_await "
                      "(auto busy = [state] { ... }; co_await WaitWhile(busy);)");
    }
    std::function<bool()> condition;
};

/// A started routine, as StartCoroutine returns it: test it, stop it, or co_await it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    /// True while the routine has neither finished nor been stopped.
    bool IsRunning() const;
    /// True when StartCoroutine actually started something (it may have finished since).
    bool valid() const { return generation != 0; }

private:
    friend class Scheduler;
    uint32_t slot = 0;
    uint32_t generation = 0;
};

namespace detail {
enum class WaitKind : uint8_t {
    None,
    NextFrame,
    Seconds,
    Realtime,
    EndOfFrame,
    FixedStep,
    Routine,
    Condition
};

struct WaitSpec {
    WaitKind kind = WaitKind::None;
    double until = 0;  // Seconds: game time; Realtime: real time since start-up
    RoutineHandle routine;
    std::function<bool()> condition;  // true when the wait is over
};

/// What every co_await in a routine turns into: the wait is already recorded with the scheduler.
struct Suspend {
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

Suspend AwaitRoutine(uint32_t slot, Routine&& child);
Suspend AwaitHandle(uint32_t slot, const RoutineHandle& handle);
Suspend AwaitOperation(uint32_t slot, const AsyncOperation& operation);
void ReportRoutineException(uint32_t slot);
}  // namespace detail

/// Return type of routine methods:
///   Routine PlayUI::ShowTime() { while (left > 0) { co_await WaitForSeconds(1.0f); --left; } }
/// Start one with Component::StartCoroutine (by object or by its described name). A Routine that is
/// never started is discarded unrun. Parameters of routine methods must be taken by value: the routine
/// outlives the call that made it. Do not use capturing lambdas as routines, for the same reason.
class Routine {
public:
    struct promise_type {
        uint32_t slot = 0;  // the scheduler's slot, set before the first resume

        Routine get_return_object() noexcept {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { detail::ReportRoutineException(slot); }

        detail::Suspend await_transform(WaitForSeconds w);
        detail::Suspend await_transform(WaitForSecondsRealtime w);
        detail::Suspend await_transform(NextFrame);
        detail::Suspend await_transform(WaitForEndOfFrame);
        detail::Suspend await_transform(WaitForFixedUpdate);
        detail::Suspend await_transform(WaitUntil w);
        detail::Suspend await_transform(WaitWhile w);
        detail::Suspend await_transform(Routine&& child) {
            return detail::AwaitRoutine(slot, std::move(child));
        }
        detail::Suspend await_transform(const RoutineHandle& h) { return detail::AwaitHandle(slot, h); }
        detail::Suspend await_transform(const AsyncOperation& op) { return detail::AwaitOperation(slot, op); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// False for a moved-from or default Routine.
    explicit operator bool() const { return static_cast<bool>(handle); }

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle(h) {}
    std::coroutine_handle<promise_type> Release() {
        auto h = handle;
        handle = {};
        return h;
    }

    std::coroutine_handle<promise_type> handle;
};

}  // namespace eng
