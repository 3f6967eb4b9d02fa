// The main-thread queue of the stand-in services.

#include "engine/services/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/log/Log.h"

namespace eng {

// An empty std::function is dropped here because calling it in Drain would throw
// std::bad_function_call.
void MainThreadQueue::Post(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(mutex);
    queued.push_back(std::move(action));
}

int MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        // The whole batch is swapped out under the lock and run without it, so an action may
        // itself call Post without deadlocking on this non-recursive mutex.
        std::lock_guard lock(mutex);
        batch.swap(queued);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            LogError(std::string("services: a main-thread action failed: ") + e.what());
        } catch (...) {
            LogError("services: a main-thread action failed");
        }
    }
    // Actions that threw are counted too.
    return static_cast<int>(batch.size());
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex);
    return queued.size();
}

}  // namespace eng
