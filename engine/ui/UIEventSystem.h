#pragma once
// Delivers touches to widgets in the UI-dispatch phase of each frame: hit-tests buttons from the top
// depth down, keeps each press with its finger until release, and answers presses of buttons by name.

#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Ref.h"

namespace eng {

class UIButton;
class UIRect;

/// Rules, per touch of the frame (Input::touches(), in order of touch-down):
/// - Began: the top visible rect under the finger that is a button or blocks touches takes it. A
///   button gets OnPress(true) and owns the finger until it lifts; either way the finger is "over UI"
///   (IsTouchOverUI) until it is gone, so view turning and the move zone leave it alone.
/// - Moved: the owning button gets OnDrag with the frame's delta, wherever the finger is.
/// - Ended: OnPress(false), then OnClick when the finger is inside the button and the button is
///   still interactive. Canceled, or a finger that vanished: OnPress(false) only. A button that
///   scrolls a list (a UIDragScrollView on its object) is not clicked when its finger travelled
///   more than kScrollClickSlop pixels: that finger was scrolling, not choosing a row.
/// Touches that began elsewhere never reach a button, even when they move onto one. A click also
/// calls the content binding, or when there is none the click callback with the object name.
/// Main thread only; listeners may deactivate or destroy widgets during delivery.
class UIEventSystem {
public:
    static constexpr float kScrollClickSlop = 12.0f;

    /// Sets the engine's UI-dispatch hook to dispatch Input::touches(), answers the input module's
    /// named-button presses with PressButtonByName, and makes Engine::Reset drop every press.
    /// Idempotent (RegisterUi calls it).
    static void Install();
    /// One dispatch of a frame's touches (the hook's work; tests call it with their own touches).
    static void Dispatch(const std::vector<Touch>& touches);

    /// A scripted tap on the interactive button whose object is named `objectName` (the top one when
    /// several match): OnPress(true), OnPress(false), OnClick, as a finger would deliver them. False,
    /// with nothing delivered, when there is no such button.
    static bool PressButtonByName(const std::string& objectName);
    /// The finger's touch began on a button or a touch-blocking rect (this frame included).
    static bool IsTouchOverUI(int fingerId);
    /// The top button or touch-blocking rect under a pixel, or null. `button` is set to its button
    /// (null for a blocking rect without one).
    static UIRect* HitTest(glm::vec2 pixel, UIButton** button = nullptr);

    /// During delivery: the button being pressed or clicked, else null.
    static UIButton* currentButton();
    /// During delivery of a finger's event: that touch, else null (also for scripted presses).
    static const Touch* currentTouch();

    /// Called after each click of a button without a click binding, with the clicked object's name
    /// (the game's button router); a bound button's click goes to its binding alone. Stays
    /// across Engine::Reset, like a hook; an empty function clears it.
    static void SetClickCallback(std::function<void(const std::string& objectName)> callback);
    /// Placeholders drawn over the UI (the phone services' dialogs and full-screen ads) take a touch
    /// before any widget: when `take` answers true for the pixel a touch began at, the touch counts as
    /// over the UI and reaches no button. Empty: none.
    static void SetOverlayPress(std::function<bool(glm::vec2 pixel)> take);

    /// Drops every press without delivering releases (Engine::Reset: the widgets are gone).
    static void Reset();

private:
    struct Press {
        Ref<UIButton> button;    // null: the touch landed on a blocking rect
        bool ended = false;      // released this frame; forgotten at the next dispatch
        float travelled = 0.0f;  // pixels the finger moved while it held the button
    };
    static void Began(const Touch& touch);
    static void Moved(const Touch& touch);
    static void Ended(const Touch& touch, bool canceled);
    /// Releases presses whose fingers are no longer in the touch list.
    static void DropVanished(const std::vector<Touch>& touches);
    static void DeliverPress(UIButton& button, bool pressed, const Touch* touch);
    static void DeliverClick(UIButton& button, const Touch* touch);
    static void DeliverDrag(UIButton& button, const Touch& touch);
    static std::map<int, Press>& presses();
};

/// Shorthands for UIEventSystem::PressButtonByName and IsTouchOverUI.
inline bool PressButtonByName(const std::string& objectName) {
    return UIEventSystem::PressButtonByName(objectName);
}
inline bool IsTouchOverUI(int fingerId) { return UIEventSystem::IsTouchOverUI(fingerId); }

}  // namespace eng
