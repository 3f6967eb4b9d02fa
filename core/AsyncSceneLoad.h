#pragma once
// The scene change every screen uses: start the load with activation held back (state PROGRESS,
// handle in GameR.async), follow its progress, and activate 0.1 s after it has reached 90 %.

#include <string>

namespace eng {
class ClassFieldsBuilder;
}

class AsyncSceneLoad {
public:
    /// Starts loading `scene`. On failure (unknown scene) nothing changes but a log line: the state
    /// stays as it was, so the screens never wait in PROGRESS for a load that does not run.
    static bool Begin(const std::string& scene);
    /// Called every frame (the screens' GUI pass) while the state is PROGRESS. Returns the progress
    /// to show (1 once the activation is scheduled). Schedules the activation only once.
    static float Poll();
    /// Whether an activation has been scheduled and not yet reached.
    static bool ActivationScheduled() { return activateAt >= 0.0f; }

    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static constexpr float kActivationDelay = 0.1f;  // seconds of game time after 90 %

private:
    inline static float activateAt = -1.0f;  // game time of the activation; -1 when none is due
    inline static bool activated = false;
    inline static int previousState = 0;  // the state before PROGRESS, restored when the load fails
};
