#pragma once
// A raw input event as a backend reports it (a finger, a key, the mouse), before the frame update
// turns the events of a frame into touches, held keys and mouse deltas.

#include <glm/vec2.hpp>

#include "engine/input/KeyCode.h"

namespace eng {

enum class InputEventKind {
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel,
    KeyDown,
    KeyUp,
    MouseMove,
    MouseWheel
};

/// Positions are pixels with the origin at the bottom-left corner of the screen and y up.
struct InputEvent {
    InputEventKind kind = InputEventKind::KeyDown;
    int fingerId = 0;             // touch events
    KeyCode key = KeyCode::None;  // key events (mouse buttons are keys Mouse0..Mouse2)
    glm::vec2 position{0.0f};     // TouchDown, TouchMove; MouseMove when `absolute`
    glm::vec2 delta{0.0f};        // MouseMove when not `absolute`
    bool absolute = false;        // MouseMove: `position` is the new cursor position
    float wheel = 0.0f;           // MouseWheel: notches, positive away from the user
};

}  // namespace eng
