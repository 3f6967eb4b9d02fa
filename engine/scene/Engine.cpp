/*
 * Runs the scene one frame at a time and restores the start state between runs. Frame advances the
 * shared clock once, then passes control between the hook slots, the World's passes and the
 * Scheduler's in a fixed order, so later passes see what earlier ones did. Game time feeds an
 * accumulator that is paid out in fixed steps, while one in-frame flag refuses nested frames and
 * mid-frame resets. Hook slots and callback lists live in one static struct that Reset leaves in
 * place.
 */
#include "engine/scene/Engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"
#include "engine/scene/FrameProfile.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace eng {
namespace {
// Frame times add up with float rounding; fifty 0.02-s frames make fifty fixed steps, not forty-nine.
constexpr double kStepEpsilon = 1e-6;

// The single slots are replaced by their setters; the two vectors only grow, since nothing here
// removes an entry.
struct Hooks {
    std::function<void()> input;
    std::function<void(float)> physicsStep;
    std::function<void()> physicsEvents;
    std::function<void()> uiDispatch;
    std::function<void()> render;
    std::vector<std::function<void()>> reset;
    std::vector<std::function<void()>> sceneUnloaded;
};

// A function-local static is built on first use, so hooks can be set before main without depending
// on the initialization order of other files.
Hooks& TheHooks() {
    static Hooks hooks;
    return hooks;
}

bool& InFrameFlag() {
    static bool inFrame = false;
    return inFrame;
}

// Swallows the exception after logging it, so one failing hook costs only its own work and the
// rest of the frame still runs. The name serves only the log line.
template <class F>
void RunHook(const char* name, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        LogError(std::string("Engine: ") + name + " hook threw: " + e.what());
    } catch (...) {
        LogError(std::string("Engine: ") + name + " hook threw a non-standard exception");
    }
}

void AdvanceClock(double realDelta) {
    detail::Clock& c = detail::GameClock();
    ++c.frameCount;
    c.unscaledDeltaTime = realDelta;
    c.realtime += realDelta;
    // The cap applies before the time scale, and to game time only: after a long stall the
    // unscaled and real times still take the full delta.
    c.deltaTime = std::min(realDelta, static_cast<double>(Time::kMaximumDeltaTime)) * c.timeScale;
    c.time += c.deltaTime;
    // Moves a fifth of the way to the new delta each frame: from 0.020 with a delta of 0.030 it
    // becomes 0.022. The first frame seeds it, so it does not climb from zero.
    c.smoothDeltaTime =
        c.frameCount == 1 ? c.deltaTime : c.smoothDeltaTime + (c.deltaTime - c.smoothDeltaTime) * 0.2;
}

void RunFixedSteps() {
    detail::Clock& c = detail::GameClock();
    World& world = World::Get();
    Hooks& hooks = TheHooks();
    const double step = Time::kFixedDeltaTime;
    c.fixedAccumulator += c.deltaTime;
    int steps = 0;
    // With 0.05 s accumulated and a 0.02 s step, two steps run and 0.01 s waits for the next
    // frame. The epsilon can leave the accumulator a hair below zero, which later frames pay back.
    while (c.fixedAccumulator + kStepEpsilon >= step && steps < Time::kMaxFixedStepsPerFrame) {
        c.fixedAccumulator -= step;
        ++steps;
        c.fixedTime += step;
        c.inFixedStep = true;
        world.RunStartPass();
        world.RunFixedUpdate();
        if (hooks.physicsStep) {
            const auto start = std::chrono::steady_clock::now();
            RunHook("physics step", [&] { hooks.physicsStep(Time::kFixedDeltaTime); });
            // RunHook catches what the step throws, so its time is booked even then. The
            // physics-events hook runs outside this measurement.
            if (profile::Enabled())
                profile::Add(profile::Category::Physics,
                             std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        if (hooks.physicsEvents) RunHook("physics events", [&] { hooks.physicsEvents(); });
        Scheduler::Get().RunFixedStepPass();
        c.inFixedStep = false;
    }
    // True only when the step limit ended the loop. Keeping just the remainder (0.05 becomes 0.01)
    // stops a slow frame from loading the next ones with ever more steps.
    if (c.fixedAccumulator >= step)
        c.fixedAccumulator = std::fmod(c.fixedAccumulator, step);  // drop the backlog
}
}  // namespace

bool Engine::InFrame() { return InFrameFlag(); }

void Engine::Frame(double realDeltaSeconds) {
    // A hook or component calling Frame would advance the clock and run the passes a second time
    // in the middle of the first.
    if (InFrameFlag()) {
        LogError("Engine::Frame called from inside a frame; ignored");
        return;
    }
    // NaN compares false with everything, so the sign test alone would let it through and spoil
    // every accumulated time.
    if (!std::isfinite(realDeltaSeconds) || realDeltaSeconds < 0) {
        LogWarning("Engine::Frame: frame time " + std::to_string(realDeltaSeconds) + " taken as 0");
        realDeltaSeconds = 0;
    }
    InFrameFlag() = true;
    World& world = World::Get();
    Scheduler& scheduler = Scheduler::Get();
    Hooks& hooks = TheHooks();
    AdvanceClock(realDeltaSeconds);

    // Calling an empty std::function throws, so each slot is tested before use.
    if (hooks.input) RunHook("input", [&] { hooks.input(); });
    world.RunStartPass();
    RunFixedSteps();
    if (hooks.uiDispatch) RunHook("UI dispatch", [&] { hooks.uiDispatch(); });
    world.RunStartPass();
    world.RunUpdate();
    scheduler.RunInvokes();
    scheduler.RunFramePass();
    world.RunLateUpdate();
    if (hooks.render) RunHook("render", [&] { hooks.render(); });
    world.RunGui();
    scheduler.RunEndOfFramePass();
    world.ProcessDestroyQueue();
    SceneManager::EndOfFrame();
    InFrameFlag() = false;
}

void Engine::Reset() {
    if (InFrameFlag()) {
        LogError("Engine::Reset called inside a frame; ignored");
        return;
    }
    World& world = World::Get();
    // OnDestroy handlers may make objects; a few rounds leave none.
    for (int round = 0; round < 8 && !world.objects().empty(); ++round) world.DestroyAllObjects(true);
    // Runs after the destroy rounds so OnDestroy handlers still have a working world; clearing the
    // scheduler next also drops whatever they scheduled.
    world.Clear();
    Scheduler::Get().Clear();
    ClearTemplateCache();
    SceneManager::Reset();
    detail::GameClock() = detail::Clock();
    Random::Reset();
    // The scene is gone, so no component reads a class-level field while it is put back.
    ClassFields::ResetAll();
    // Iterates a copy, since a callback that calls OnReset could reallocate the list under the
    // loop. One added this way first runs at the next Reset.
    const auto callbacks = TheHooks().reset;
    for (const auto& callback : callbacks) RunHook("reset", [&] { callback(); });
}

void Engine::OnReset(std::function<void()> callback) {
    if (callback) TheHooks().reset.push_back(std::move(callback));
}

void Engine::OnSceneUnloaded(std::function<void()> callback) {
    if (callback) TheHooks().sceneUnloaded.push_back(std::move(callback));
}

void Engine::SceneUnloaded() {
    // Templates go first, so the callbacks run with the unused ones already released.
    ReleaseUnusedTemplates();
    const auto callbacks = TheHooks().sceneUnloaded;
    for (const auto& callback : callbacks) RunHook("scene unloaded", [&] { callback(); });
}

void Engine::SetInputHook(std::function<void()> hook) { TheHooks().input = std::move(hook); }
void Engine::SetPhysicsStepHook(std::function<void(float)> hook) { TheHooks().physicsStep = std::move(hook); }
void Engine::SetPhysicsEventsHook(std::function<void()> hook) { TheHooks().physicsEvents = std::move(hook); }
void Engine::SetUiDispatchHook(std::function<void()> hook) { TheHooks().uiDispatch = std::move(hook); }
void Engine::SetRenderHook(std::function<void()> hook) { TheHooks().render = std::move(hook); }

}  // namespace eng
