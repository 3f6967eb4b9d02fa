// The stand-in services' worker thread and its two clocks.

#include "engine/services/ServiceThread.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"

namespace eng {

ServiceThread::ServiceThread(std::string threadName, bool manualClock)
    : name(std::move(threadName)), manual(manualClock) {
    // The thread starts in the constructor body, and worker is the last member declared, so Run
    // finds every other member already initialised.
    worker = std::thread([this] { Run(); });
}

ServiceThread::~ServiceThread() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        // Only waiting tasks are dropped; one that is already running finishes first, because join
        // below waits for it.
        tasks.clear();
    }
    wake.notify_all();
    idle.notify_all();
    if (worker.joinable()) worker.join();
}

double ServiceThread::NowLocked() const {
    if (manual) return manualNow;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double ServiceThread::Now() const {
    std::lock_guard lock(mutex);
    return NowLocked();
}

bool ServiceThread::DueLocked(double now) const {
    // A hand-moved clock runs nothing between Advance calls: a test acts on a still world.
    if (manual && advancing == 0) return false;
    // The manual clock compares with manualTarget and not with now: after Advance(5) from 0, a
    // task due at 3 counts as due while manualNow is still 0.
    return !tasks.empty() && tasks.begin()->first.first <= (manual ? manualTarget : now);
}

void ServiceThread::Schedule(double delaySeconds, std::function<void()> task) {
    if (!task) return;
    {
        std::lock_guard lock(mutex);
        if (stopping) return;
        const double due = NowLocked() + std::max(0.0, delaySeconds);
        // nextOrder makes each key unique and breaks ties between equal due times in scheduling
        // order.
        tasks.emplace(std::make_pair(due, nextOrder++), std::move(task));
    }
    wake.notify_all();
}

// Call it from a thread other than the worker: running stays true during a task, so a task that
// called this would wait for itself.
void ServiceThread::Advance(double seconds) {
    if (!manual && seconds > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    std::unique_lock lock(mutex);
    if (manual) manualTarget += std::max(0.0, seconds);
    ++advancing;
    wake.notify_all();
    idle.wait(lock, [this] {
        return stopping || (!running && !DueLocked(NowLocked()) && (!manual || manualNow == manualTarget));
    });
    --advancing;
}

void ServiceThread::WaitIdle() { Advance(0.0); }

void ServiceThread::Run() {
    std::unique_lock lock(mutex);
    while (!stopping) {
        const double now = NowLocked();
        if (DueLocked(now)) {
            auto first = tasks.begin();
            // A hand-moved clock stops at each task's own time, so the task reads the time it was due.
            if (manual) manualNow = std::max(manualNow, first->first.first);
            // The task is moved out and erased before unlocking, since other threads may change
            // the map while it runs and the task itself may call Schedule.
            std::function<void()> task = std::move(first->second);
            tasks.erase(first);
            running = true;
            lock.unlock();
            try {
                task();
            } catch (const std::exception& e) {
                LogError(name + ": a service callback failed: " + e.what());
            } catch (...) {
                LogError(name + ": a service callback failed");
            }
            lock.lock();
            running = false;
            continue;
        }
        // Nothing is left up to the target, so the clock jumps the rest of the way: with target 5
        // and the last task due at 3, it goes from 3 to 5, the equality Advance waits for.
        if (manual && advancing > 0) manualNow = manualTarget;
        idle.notify_all();
        if (tasks.empty() || manual) {
            // No timeout is needed here: new work, an Advance call or the destructor notifies
            // wake.
            wake.wait(lock);
        } else {
            const double wait = tasks.begin()->first.first - now;
            // Schedule also notifies wake, so a newly added earlier task cuts this wait short and
            // the loop works out a new one.
            wake.wait_for(lock, std::chrono::duration<double>(wait));
        }
    }
    idle.notify_all();
}

}  // namespace eng
