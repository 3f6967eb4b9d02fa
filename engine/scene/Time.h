#pragma once
// Game time, frame time and real time as the frame loop advances them (Engine::Frame). All values are
// seconds. Game time is scaled by the time scale; "unscaled" and "realtime" values are not.

namespace eng {

class Time {
public:
    /// Game time at the start of this frame (inside a fixed step: the time of that step).
    static float time();
    /// Scaled duration of this frame, capped at maximumDeltaTime x timeScale
    /// (inside a fixed step: fixedDeltaTime).
    static float deltaTime();
    /// deltaTime smoothed over recent frames (exponential average, factor 0.2 per frame).
    static float smoothDeltaTime();
    /// Length of one fixed step in game seconds.
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    /// Game time of the last fixed step.
    static float fixedTime();
    /// Multiplier from real to game time; 0 pauses game time, fixed steps and game-time waits.
    static float timeScale();
    /// Negative or non-finite scales are refused with a warning.
    static void SetTimeScale(float scale);
    /// Real duration of this frame as the runner reported it.
    static float unscaledDeltaTime();
    /// Real seconds since start-up (the sum of every frame's real duration).
    static float realtimeSinceStartup();
    /// Game seconds since the active scene was activated.
    static float timeSinceLevelLoad();
    /// Number of frames begun since start-up; the first frame is 1.
    static int frameCount();

    static constexpr float kFixedDeltaTime = 0.02f;
    /// Frames longer than this (a breakpoint, a stall) advance game time by this much only.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;
    /// At most this many fixed steps run in one frame; a larger backlog is dropped.
    static constexpr int kMaxFixedStepsPerFrame = 20;
};

namespace detail {
/// The clock behind Time, advanced by Engine::Frame. Internal to the engine.
struct Clock {
    double time = 0;
    double deltaTime = 0;
    double smoothDeltaTime = 0;
    double unscaledDeltaTime = 0;
    double realtime = 0;
    double fixedTime = 0;
    double fixedAccumulator = 0;
    double levelLoadTime = 0;
    double timeScale = 1;
    int frameCount = 0;
    bool inFixedStep = false;
};
Clock& GameClock();
}  // namespace detail

}  // namespace eng
