#pragma once
// MainThreadQueue: actions posted from any thread and run on the main thread by Drain, which the
// frame loop calls once per frame (as HttpClient::Poll). A client's own main-thread executor.

#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class MainThreadQueue {
public:
    /// Any thread. A null action is ignored.
    void Post(std::function<void()> action);
    /// Main thread: runs the actions posted before this call, in posting order, and returns how many
    /// ran. Actions they post run at the next Drain. An exception an action throws is logged and does
    /// not stop the others.
    int Drain();
    /// Actions waiting for the next Drain.
    size_t Pending() const;

private:
    mutable std::mutex mutex;
    std::vector<std::function<void()>> queued;
};

}  // namespace eng
