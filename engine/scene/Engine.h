#pragma once
// The frame loop of the scene (driven by the runner with the real frame time), its hook slots for
// later modules (input, physics, UI, render), and the reset to the first-start state.

#include <functional>

namespace eng {

// Usage, for game code and runners (umbrella header: engine/scene/Scene.h).
//
// (1) A component type describes itself once:
//     // PlayUI.h
//     class PlayUI : public eng::Component {
//         ENG_COMPONENT(PlayUI);
//         static inline eng::Ref<PlayUI> playUIScript;   // class-level registration, null once gone
//         float speed = 1.0f;
//         eng::Ref<eng::GameObject> scope;
//         void ApplyDamage(float amount);
//         void HideMsg();
//         eng::Routine ShowTime();
//     protected:
//         void Awake() override { playUIScript = this; }
//         void Update() override;
//     };
//     // PlayUI.cpp
//     ENG_DESCRIBE(PlayUI) {
//         d.Field("speed", &PlayUI::speed);
//         d.Field("scope", &PlayUI::scope);
//         d.Message("ApplyDamage", &PlayUI::ApplyDamage);
//         d.Method("HideMsg", &PlayUI::HideMsg);
//         d.Routine("ShowTime", &PlayUI::ShowTime);
//     }
//     // screens/RegisterScreens.cpp: one module per subsystem, called by the runner at start
//     void RegisterScreens() {
//         eng::RegisterComponent<PlayUI>(); ...         // and each type's row of the game's order table
//         eng::RegisterClassFields<PlayUI>("PlayUI");   // its class-level fields (ClassFields.h)
//     }
//
// (2) Build list and first scene (data/build.json, data/scenes/UI2.json):
//     eng::SceneManager::LoadBuildList();          // also read on first use
//     eng::SceneManager::LoadScene("UI2");          // outside a frame: swapped now, woken (Awake, OnEnable)
//
// (3) Frames, on a fixed or real clock:
//     while (running) eng::Engine::Frame(1.0 / 60.0);   // Start runs in the first frame
//
// (4) Finds:
//     GameObject* games = eng::GameObject::FindWithTag("Games");
//     auto enemies = eng::GameObject::FindGameObjectsWithTag("Gangsters");
//     GameObject* hud = eng::GameObject::Find("HUD");
//     Transform* points = games->transform()->Find("Map1/FreePoint");
//
// (5) Asynchronous load with activation held back, in a routine:
//     eng::Routine LoadMap() {
//         eng::AsyncOperation op = eng::SceneManager::LoadSceneAsync("map1");
//         if (op.failed()) co_return;                      // unknown scene: logged
//         op.SetAllowSceneActivation(false);
//         while (!op.isDone() && op.progress() < 0.9f) co_await eng::NextFrame();  // stops at 0.9
//         if (op.failed()) co_return;                      // the file did not parse: logged
//         co_await eng::WaitForSeconds(0.1f);
//         op.SetAllowSceneActivation(true);                // activated at the end of a later frame
//         co_await op;                                     // the host goes with the old scene
//     }
//
// Between tests: eng::Engine::Reset().

/// Frame order (each pass in execution order, ties in creation order):
///   1. input hook
///   2. Start of components due (also before each fixed step and before Update)
///   3. fixed steps, 0.02 s of game time each (none while the time scale is 0; at most
///      Time::kMaxFixedStepsPerFrame): FixedUpdate, physics-step hook, physics-events hook
///      (trigger and collision callbacks), then routines waiting for the fixed step
///   4. UI-dispatch hook (touches to widgets, so flags are set before updates)
///   5. Update
///   6. delayed calls, then routines (next frame, game and real seconds, conditions)
///   7. LateUpdate
///   8. render hook
///   9. OnGUI
///  10. end of frame: routines waiting for it, deferred destroys, pending scene loads
/// Hooks are plain slots; an empty function clears one. Exceptions thrown by game code or hooks are
/// caught and logged at the call: none leaves Frame.
class Engine {
public:
    /// Runs one frame. `realDeltaSeconds` is the real time since the previous frame (>= 0).
    static void Frame(double realDeltaSeconds);
    /// True while Frame runs (scene loads asked then wait for the end of the frame).
    static bool InFrame();

    /// Back to the first-start state: every object destroyed (kept ones too, with OnDisable and
    /// OnDestroy), delayed calls and routines dropped, templates and scene state forgotten, time
    /// and the random source reset; then every class-level field registered with ClassFields goes
    /// back to its start value (in registration order) and the reset callbacks run (the engine's own
    /// caches). Component registrations, the execution order table, hooks, scene-loaded listeners,
    /// the field registry and the reset callbacks themselves stay. Refused (logged) inside a frame.
    static void Reset();
    /// Adds a callback run by every Reset, in the order added. For the engine's own caches: game
    /// code registers its class-level fields with ClassFields instead.
    static void OnReset(std::function<void()> callback);
    /// Adds a callback run at each scene activation once the old scene's objects are gone and before
    /// the new scene is built: for the engine's caches of content, to let go of what nothing holds.
    static void OnSceneUnloaded(std::function<void()> callback);
    /// Runs those callbacks (the scene manager's activation does).
    static void SceneUnloaded();

    static void SetInputHook(std::function<void()> hook);
    /// One physics step of `fixedDeltaTime` seconds, after each fixed step's FixedUpdate.
    static void SetPhysicsStepHook(std::function<void(float fixedDeltaTime)> hook);
    /// Trigger and collision callbacks, right after the physics step.
    static void SetPhysicsEventsHook(std::function<void()> hook);
    static void SetUiDispatchHook(std::function<void()> hook);
    static void SetRenderHook(std::function<void()> hook);
};

}  // namespace eng
