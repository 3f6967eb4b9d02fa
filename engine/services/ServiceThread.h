#pragma once
// ServiceThread: the worker thread a stand-in service raises its callbacks on, as the phone's clients
// do on their own threads. Tasks run at a time on the thread's clock: real seconds, or a hand-moved
// clock (Advance) so that tests script "answers after N seconds" without waiting.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace eng {

class ServiceThread {
public:
    /// `manualClock`: time stands still, and no task runs, until Advance moves it; else real seconds
    /// since creation.
    ServiceThread(std::string name, bool manualClock);
    /// Stops the thread; tasks not yet run are dropped.
    ~ServiceThread();
    ServiceThread(const ServiceThread&) = delete;
    ServiceThread& operator=(const ServiceThread&) = delete;

    /// Runs `task` on the worker once `delaySeconds` (>= 0, clamped) have passed on this clock.
    /// Tasks due at the same time run in the order scheduled. An exception a task throws is logged.
    void Schedule(double delaySeconds, std::function<void()> task);
    /// Seconds on this thread's clock.
    double Now() const;
    /// Manual clock: moves it by `seconds` and returns once every task due by then has run (tasks
    /// those tasks schedule within the window included), each at its own due time. Real clock: sleeps
    /// `seconds`, then waits for the tasks due by then.
    void Advance(double seconds);
    /// Returns once no task is due and none is running.
    void WaitIdle();
    bool IsManual() const { return manual; }
    /// True when called from the worker itself.
    bool OnWorker() const { return std::this_thread::get_id() == worker.get_id(); }

private:
    void Run();
    bool DueLocked(double now) const;
    double NowLocked() const;

    std::string name;
    const bool manual;
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    mutable std::mutex mutex;
    std::condition_variable wake;  // the worker waits on it
    std::condition_variable idle;  // Advance and WaitIdle wait on it
    std::multimap<std::pair<double, uint64_t>, std::function<void()>> tasks;  // (due, order)
    uint64_t nextOrder = 0;
    double manualNow = 0.0;     // seconds, manual clock only
    double manualTarget = 0.0;  // where Advance is taking manualNow
    int advancing = 0;          // Advance calls waiting; a manual clock runs tasks only then
    bool running = false;       // a task is running now
    bool stopping = false;
    std::thread worker;
};

}  // namespace eng
