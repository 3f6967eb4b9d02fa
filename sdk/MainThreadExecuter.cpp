/*
 * Moves work onto the main thread through three class-level queues, drained by Update, LateUpdate
 * and FixedUpdate. Posting needs only a queue and its lock, while finding or creating the
 * dispatcher touches the scene. Because the queues belong to the class, actions still waiting when
 * one dispatcher goes away are run by the next.
 */
#include "sdk/MainThreadExecuter.h"

#include <exception>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"

ENG_DESCRIBE(MainThreadExecuter) {}

MainThreadExecuter* MainThreadExecuter::Instance() {
    if (MainThreadExecuter* live = registered.Get()) return live;
    eng::GameObject* object = eng::GameObject::Find("MainThreadExecuter");
    MainThreadExecuter* executer = object ? object->GetComponent<MainThreadExecuter>() : nullptr;
    // A disabled dispatcher is passed over for a new object, in line with OnDisable, which takes a
    // disabled one out of registered.
    if (!executer || !executer->enabled) {
        object = eng::GameObject::Create("MainThreadExecuter");
        eng::DontDestroyOnLoad(object);
        executer = object->AddComponent<MainThreadExecuter>();
    }
    registered = executer;
    return executer;
}

bool MainThreadQueue::Post(Action action) {
    if (!action) {
        eng::LogError("MainThreadExecuter: argument \"action\" is null; nothing queued");
        return false;
    }
    std::lock_guard guard(lock);
    actions.push_back(std::move(action));
    // Set under the same lock as the list, so the two agree whenever the lock is free.
    empty.store(false, std::memory_order_release);
    return true;
}

void MainThreadQueue::Clear() {
    std::lock_guard guard(lock);
    actions.clear();
    empty.store(true, std::memory_order_release);
}

bool MainThreadExecuter::executeInFrame(Action action) { return frameQueue.Post(std::move(action)); }
bool MainThreadExecuter::executeAfterFrame(Action action) { return afterFrameQueue.Post(std::move(action)); }
bool MainThreadExecuter::executeInPhysicsStep(Action action) { return physicsQueue.Post(std::move(action)); }

void MainThreadExecuter::executeRoutine(eng::Routine routine) {
    if (!registered.Get()) return;
    // Actions are copyable; the routine is not, so it travels in a shared holder.
    auto holder = std::make_shared<eng::Routine>(std::move(routine));
    // The dispatcher is looked up again when the action runs, as it may have changed since the
    // post. If none is left by then, the routine is destroyed with its holder.
    executeInFrame([holder] {
        if (MainThreadExecuter* host = registered.Get()) host->StartCoroutine(std::move(*holder));
    });
}

void MainThreadExecuter::Drain(Queue& queue, std::vector<Action>& copy) {
    // The read without a lock may just miss a post made at the same moment; that action waits for
    // the next drain.
    if (queue.empty.load(std::memory_order_acquire)) return;
    copy.clear();
    {
        std::lock_guard guard(queue.lock);
        // Swapping keeps the lock short and leaves it free while actions run, so an action may
        // post without deadlocking. With A and B queued, if A posts C, this batch is A and B, and
        // C waits. The queue also inherits the cleared vector's storage.
        copy.swap(queue.actions);
        queue.empty.store(true, std::memory_order_release);
    }
    // Actions posted from here on land in the queue and run at the next drain.
    for (size_t i = 0; i < copy.size(); ++i) {
        if (!copy[i]) continue;
        try {
            copy[i]();
        } catch (const std::exception& e) {
            eng::LogError(std::string("MainThreadExecuter: action failed: ") + e.what());
        } catch (...) {
            eng::LogError("MainThreadExecuter: action failed");
        }
    }
    // Destroys the actions now, so that whatever they captured is not kept alive until the next
    // drain.
    copy.clear();
}

void MainThreadExecuter::Update() { Drain(frameQueue, frameCopy); }
void MainThreadExecuter::LateUpdate() { Drain(afterFrameQueue, afterFrameCopy); }
void MainThreadExecuter::FixedUpdate() { Drain(physicsQueue, physicsCopy); }

void MainThreadExecuter::OnDisable() {
    // A spare dispatcher being disabled must not unregister the live one.
    if (registered.Get() == this) registered.Reset();
}

void MainThreadExecuter::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("registered", &registered);
    for (auto entry : {std::pair{"frameQueue", &frameQueue}, std::pair{"afterFrameQueue", &afterFrameQueue},
                       std::pair{"physicsQueue", &physicsQueue}}) {
        // Named copies, not a structured binding: lambdas may not capture those in every compiler.
        const char* name = entry.first;
        auto* queue = entry.second;
        // A queue holds a mutex and an atomic and cannot be plainly copied or assigned, so it is
        // described by how to empty it and how to tell that it is empty.
        f.Custom(
            name, queue, [queue] { queue->Clear(); },
            [queue] { return queue->empty.load(std::memory_order_acquire); });
    }
}
