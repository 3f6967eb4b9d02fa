#pragma once
// SdlInputBackend: the desktop window's input as the game reads it. The left mouse button is
// finger 0, the window's touch screen gives real fingers, the keyboard gives the desktop keys.

#include <SDL_events.h>

#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/input/IInputBackend.h"
#include "engine/input/InputEvent.h"

namespace eng {

/// The runner owns the SDL event loop and hands every event to HandleEvent; Poll then pushes what
/// arrived since the previous frame into the input state. Main thread only.
/// - Positions become drawable pixels with the origin at the bottom-left and y up: mouse events are
///   in window units (scaled by drawable / window size on high-DPI screens), touch events are
///   fractions of the window.
/// - Left button: finger 0 (down, moves while held, up); pressed while the right button (the look
///   button) is held, it is the key Mouse0 instead (the desktop fire key), and no finger. Right and
///   middle buttons: the keys Mouse1 and Mouse2. While the right button is held the mouse is in
///   relative mode (hidden, held in the window) and its motion is the event's own; otherwise every
///   motion moves the cursor to the event's position. The wheel gives notches.
/// - Touch-screen fingers get ids 1, 2, ... (the lowest free one), so they never clash with the mouse.
///   The mouse events SDL makes up from touches, and the touches it makes up from the mouse, are
///   dropped: each contact counts once.
/// - Keys by their label (the "w" key is KeyCode::W whatever the layout); key repeats are dropped.
/// - When the window loses the keyboard focus, every held key and button goes up and every finger is
///   cancelled, so nothing stays stuck down while the player is in another window.
class SdlInputBackend final : public IInputBackend {
public:
    /// Sizes of the window in window units and of its drawable in pixels (equal without high DPI).
    void SetViewSize(glm::ivec2 windowSize, glm::ivec2 drawableSize);
    /// Takes one event of the window; true when it was an input event (the caller may ignore it).
    bool HandleEvent(const SDL_Event& event);

    void Poll(InputState& state, float realDeltaSeconds) override;

    /// The game's key for an SDL key, or absent for keys the game has no code for.
    static std::optional<KeyCode> KeyFromSdl(SDL_Keycode key);

    /// The finger id of the mouse's left button.
    static constexpr int kMouseFinger = 0;
    /// The button that, held, turns the view and makes the left button the fire key.
    static constexpr KeyCode kLookKey = KeyCode::Mouse1;

private:
    bool HandleMouseButton(const SDL_MouseButtonEvent& e, bool down);
    bool HandleMouseMotion(const SDL_MouseMotionEvent& e);
    bool HandleWheel(const SDL_MouseWheelEvent& e);
    bool HandleTouch(const SDL_TouchFingerEvent& e);
    bool HandleKey(const SDL_KeyboardEvent& e, bool down);
    void ReleaseEverything();
    void MouseFinger(bool down, glm::vec2 at);
    void Key(KeyCode key, bool down);
    /// Window units (y down) to drawable pixels (y up).
    glm::vec2 FromWindow(int x, int y) const;
    /// Fractions of the window (y down) to drawable pixels (y up).
    glm::vec2 FromFraction(float x, float y) const;
    int TakeFingerId();

    std::vector<InputEvent> pending;
    glm::ivec2 window{1280, 720};
    glm::ivec2 drawable{1280, 720};
    bool mouseFingerDown = false;
    std::map<SDL_FingerID, int> fingers;  // touch-screen finger -> the game's finger id
    std::set<KeyCode> keysDown;
};

}  // namespace eng
