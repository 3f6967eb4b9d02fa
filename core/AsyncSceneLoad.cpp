/*
 * Drives a scene change through the handle in GameR::async: Begin starts the load and enters
 * PROGRESS, then repeated Poll calls return the progress and release the activation. Begin must
 * come first, since it clears the timer and flag left by an earlier load and saves the state that
 * Poll restores on failure.
 */
#include "core/AsyncSceneLoad.h"

#include "core/GameR.h"
#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"
#include "engine/scene/Scene.h"

bool AsyncSceneLoad::Begin(const std::string& scene) {
    eng::AsyncOperation op = eng::SceneManager::LoadSceneAsync(scene);
    if (op.failed()) {
        eng::LogError("AsyncSceneLoad: cannot load scene \"" + scene + "\"; staying in the current scene");
        return false;
    }
    op.SetAllowSceneActivation(false);
    GameR::async = op;
    previousState = GameR::gameState();
    activateAt = -1.0f;
    activated = false;
    GameR::SetGameState(GameState::PROGRESS);
    return true;
}

float AsyncSceneLoad::Poll() {
    eng::AsyncOperation& op = GameR::async;
    if (activated) return 1.0f;
    if (op.failed()) {
        // The file could not be read or parsed after the load started: give the screen back.
        if (GameR::gameState() == GameState::PROGRESS) {
            eng::LogError("AsyncSceneLoad: the scene load failed; back to the previous screen");
            GameR::SetGameState(previousState);
        }
        return 0.0f;
    }
    const float now = eng::Time::time();
    if (activateAt < 0.0f) {
        if (op.progress() < 0.9f && !op.isDone()) return op.progress();
        // If progress reaches 0.9 at time 12.0, activateAt becomes about 12.1; polls before then
        // return 1, and the first one at or after it activates the scene.
        activateAt = now + kActivationDelay;
    }
    if (now >= activateAt) {
        activated = true;
        activateAt = -1.0f;
        op.SetAllowSceneActivation(true);
    }
    return 1.0f;
}

void AsyncSceneLoad::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("activateAt", &activateAt, -1.0f);
    f.Field("activated", &activated, false);
    f.Field("previousState", &previousState, 0);
}
