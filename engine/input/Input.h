#pragma once
// What game code reads of the player's input each frame: touches, desktop keys, the mouse and the
// named axes. Also the frame hook that updates it, the backend slot and the named-button hook.

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace eng {

class IInputBackend;
class InputState;

/// Main thread only. Setup, by the runner:
///   eng::Input::Install();  // the engine's input hook runs Input::BeginFrame
///   eng::Input::SetBackend(std::move(desktopBackend));  // the window's events; or a script:
///   eng::Input::RunScriptFile("scripts/smoke.txt");  // see InputScript.h
/// Each frame then starts with the backend's events turned into this frame's state (InputState.h
/// has the rules). Game code reads it anywhere in the frame:
///   for (const eng::Touch& t : eng::Input::touches()) if (t.phase == eng::TouchPhase::Began) ...
///   if (eng::Input::GetKeyUp(eng::KeyCode::Escape)) ...    if (eng::Input::GetKey(pauseKey)) ...
/// Touch positions and the mouse are pixels with the origin at the bottom-left corner, y up.
class Input {
public:
    // --- Frame and setup ------------------------------------------------------------------------
    /// Sets the engine's input hook to BeginFrame and makes Engine::Reset call Reset. Idempotent.
    static void Install();
    /// The frame's input step: the backend's Poll, then the state's frame update. Runners that keep
    /// the input hook for themselves call this from it.
    static void BeginFrame();
    /// Back to no input: the state cleared and the backend removed. The button-press handler is a
    /// registration, not state, and stays. Engine::Reset calls this once Install or BeginFrame ran.
    static void Reset();
    /// Replaces the backend (null: none; the state then changes only through state()).
    static void SetBackend(std::unique_ptr<IInputBackend> backend);
    /// The current backend, or null.
    static IInputBackend* backend();
    /// Removes the current backend and hands it over (to wrap it, as the recorder does).
    static std::unique_ptr<IInputBackend> TakeBackend();
    /// Loads an input script (InputScript.h) and makes it the backend. False, with the script's
    /// errors logged (file, line, what is wrong), when it does not load; the script then is not run.
    static bool RunScriptFile(const std::string& path);
    /// The state the backends feed; tests push events into it directly.
    static InputState& state();

    // --- Touches --------------------------------------------------------------------------------
    static int touchCount();
    /// The touch at `index` (0 .. touchCount() - 1); out of range: a default touch, with an error.
    static Touch GetTouch(int index);
    /// In order of touch-down, including the touches that ended this frame. The list changes at
    /// the next frame's input step: do not keep the reference across frames.
    static const std::vector<Touch>& touches();

    // --- Keys (held / went down this frame / went up this frame) --------------------------------
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// By content name ("space", "left shift", "c"; see KeyCode.h). An empty name is an unbound key
    /// and reads false; an unknown name reads false and logs one error per name.
    static bool GetKey(std::string_view keyName);
    static bool GetKeyDown(std::string_view keyName);
    static bool GetKeyUp(std::string_view keyName);

    // --- Mouse ----------------------------------------------------------------------------------
    static glm::vec2 mousePosition();
    /// Buttons 0 (left), 1 (right), 2 (middle), the same as the keys Mouse0..Mouse2.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Wheel notches this frame, positive away from the user.
    static float mouseScrollDelta();

    /// Named axes, unsmoothed:
    ///   "Mouse X", "Mouse Y"     cursor motion this frame in pixels x kMouseAxisScale (y up)
    ///   "Mouse ScrollWheel"      wheel notches this frame
    ///   "Horizontal"             -1, 0 or 1 from a / d and the left / right arrows
    ///   "Vertical"               -1, 0 or 1 from s / w and the down / up arrows
    /// An unknown name reads 0 and logs one error per name.
    static float GetAxis(std::string_view axisName);
    /// The mouse axes read a tenth of the pixel motion: the view turning multiplies them by 10 on the
    /// desktop, which then turns the view as far per pixel as a finger drag does.
    static constexpr float kMouseAxisScale = 0.1f;

    // --- Named UI buttons -----------------------------------------------------------------------
    /// The UI layer answers presses of a button named by its object name ("MenuBtn"): the handler
    /// returns whether such a button took the press. Scripts press buttons through it.
    static void SetButtonPressHandler(std::function<bool(std::string)> handler);
    /// Presses the named button through the handler; false when there is no handler or no such
    /// button answered (the caller reports it).
    static bool PressButton(const std::string& objectName);
};

}  // namespace eng
