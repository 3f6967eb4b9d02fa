#pragma once
// ServiceTask<T>: the result of a service call that ends later, on the client's thread. Its status is
// readable at any time; continuations run on the main thread, posted to the client's MainThreadQueue
// (so they run in the frame loop's drain of that client, never on the worker).

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/MainThreadQueue.h"

namespace eng {

enum class TaskStatus { Running = 0, Succeeded = 1, Faulted = 2, Cancelled = 3 };

template <class T>
class ServiceTask {
public:
    using Continuation = std::function<void(const ServiceTask<T>&)>;

    /// An empty task never completes; service calls return tasks made with Make.
    ServiceTask() = default;
    static ServiceTask Make(std::shared_ptr<MainThreadQueue> mainThread) {
        ServiceTask task;
        task.state = std::make_shared<State>();
        task.state->mainThread = std::move(mainThread);
        return task;
    }

    // ---- Reading (any thread) ----------------------------------------------------------------
    TaskStatus Status() const {
        if (!state) return TaskStatus::Running;
        std::lock_guard lock(state->mutex);
        return state->status;
    }
    bool IsCompleted() const { return Status() != TaskStatus::Running; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Cancelled; }
    /// The value of a succeeded task; a default value otherwise.
    T Result() const {
        if (!state) return T{};
        std::lock_guard lock(state->mutex);
        return state->result;
    }
    /// What went wrong, for a faulted task; empty otherwise.
    std::string Error() const {
        if (!state) return {};
        std::lock_guard lock(state->mutex);
        return state->error;
    }

    /// Runs `next` on the main thread once the task has completed (at once, at the next drain, when
    /// it already has). Continuations run in the order attached.
    void ContinueWithOnMainThread(Continuation next) const {
        if (!state || !next) return;
        std::unique_lock lock(state->mutex);
        if (state->status == TaskStatus::Running) {
            state->continuations.push_back(std::move(next));
            return;
        }
        lock.unlock();
        Post(std::move(next));
    }

    // ---- Completing (the service) ------------------------------------------------------------
    void Succeed(T value) const { Finish(TaskStatus::Succeeded, std::move(value), {}); }
    void Fault(std::string why) const { Finish(TaskStatus::Faulted, T{}, std::move(why)); }
    void Cancel() const { Finish(TaskStatus::Cancelled, T{}, {}); }

private:
    struct State {
        std::mutex mutex;
        TaskStatus status = TaskStatus::Running;
        T result{};
        std::string error;
        std::vector<Continuation> continuations;
        std::shared_ptr<MainThreadQueue> mainThread;
    };

    void Finish(TaskStatus status, T value, std::string why) const {
        if (!state) return;
        std::vector<Continuation> waiting;
        {
            std::lock_guard lock(state->mutex);
            if (state->status != TaskStatus::Running) return;  // a task completes once
            state->status = status;
            state->result = std::move(value);
            state->error = std::move(why);
            waiting.swap(state->continuations);
        }
        for (auto& next : waiting) Post(std::move(next));
    }
    void Post(Continuation next) const {
        ServiceTask self = *this;
        state->mainThread->Post([self, next = std::move(next)] { next(self); });
    }

    std::shared_ptr<State> state;
};

}  // namespace eng
