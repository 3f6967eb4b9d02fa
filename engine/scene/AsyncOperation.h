#pragma once
// Handle to a scene load started with SceneManager::LoadSceneAsync: progress, completion and the
// activation switch. Copies share one load. A default or failed handle reports failed() and isDone().

#include <memory>
#include <string>

namespace eng {

struct SceneDocument;

class AsyncOperation {
public:
    /// The failed handle (what LoadSceneAsync returns for an unknown scene).
    AsyncOperation() = default;

    /// True for a load that was accepted and has not failed.
    explicit operator bool() const { return state && !state->failed; }
    /// The scene is unknown or its file could not be read or parsed (an error was logged).
    bool failed() const { return !state || state->failed; }
    /// 0 when queued, 0.9 once the file is parsed (it stays there while activation is held), 1 when
    /// the scene is active. 0 for a failed load.
    float progress() const { return state ? state->progress : 0.0f; }
    /// The new scene is active, or the load failed.
    bool isDone() const { return !state || state->done || state->failed; }
    /// While false, a parsed scene waits at 0.9 and the current scene stays. True by default.
    bool allowSceneActivation() const { return state && state->allowActivation; }
    void SetAllowSceneActivation(bool allow) {
        if (state) state->allowActivation = allow;
    }
    const std::string& sceneName() const;

    /// Shared by the handle copies and the scene manager's queue.
    struct State {
        std::string sceneName;
        std::string fileName;                           // e.g. "scenes/map1.json"
        std::shared_ptr<const SceneDocument> document;  // set once parsed
        float progress = 0.0f;
        bool allowActivation = true;
        bool done = false;
        bool failed = false;
        int parsedFrame = -1;
    };
    explicit AsyncOperation(std::shared_ptr<State> s) : state(std::move(s)) {}
    const std::shared_ptr<State>& shared() const { return state; }

private:
    std::shared_ptr<State> state;
};

}  // namespace eng
