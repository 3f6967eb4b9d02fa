#pragma once
// One finger on the screen as a frame sees it: which finger, where (pixels, origin bottom-left, y up),
// how far it moved since the previous frame, and its phase.

#include <glm/vec2.hpp>

namespace eng {

/// Began: the frame the finger went down. Moved / Stationary: each later frame it is down, moved
/// or not. Ended / Canceled: the frame it lifted (or the system took it); gone the frame after.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = -1;              // stable while the finger is down; may be reused afterwards
    glm::vec2 position{0.0f};       // pixels; (0, 0) is the bottom-left corner of the screen
    glm::vec2 deltaPosition{0.0f};  // pixels moved since the previous frame; 0 in Began
    TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace eng
