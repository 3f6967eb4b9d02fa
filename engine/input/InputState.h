#pragma once
// The per-frame input state and the frame update that builds it from raw events: touches with their
// phases, keys held / pressed / released this frame, and the mouse cursor, motion and wheel.

#include <bitset>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace eng {

/// Backends push raw events at any time on the main thread; they take effect at the next ApplyFrame
/// (the start of a frame, see Input::BeginFrame). The rules of ApplyFrame:
/// - Touches that were Ended or Canceled in the previous frame are removed; the others start the frame
///   Stationary with a zero delta. Events then apply in order: a down adds a Began touch at the end of
///   the list (so the list is in order of touch-down), a move updates the position, adds to the delta
///   and makes the touch Moved, an up makes it Ended (Canceled for a cancel) at its last position.
/// - Each finger and each key changes edge at most once per frame, so no frame misses a phase: an up
///   (or a move) of a finger that began this frame, a down of a finger that ended this frame, the
///   release of a key pressed this frame and the press of a key released this frame wait for the next
///   frame, and so do the later events of that finger or key. A tap that begins and ends between two
///   frames is therefore Began in one frame and Ended in the next.
/// - Moves and ups of a finger that is not down are dropped; a down of a key already held is a repeat
///   and is dropped, as is the release of a key that is not held.
/// - Mouse motion and the wheel add up over the frame; mouse buttons are the keys Mouse0..Mouse2.
/// Positions are pixels with the origin at the bottom-left corner and y up; backends convert.
class InputState {
public:
    // --- Raw events (queued until the next ApplyFrame) ------------------------------------------
    void Push(const InputEvent& event);
    void TouchDown(int fingerId, glm::vec2 position);
    void TouchMove(int fingerId, glm::vec2 position);
    void TouchUp(int fingerId);
    void TouchCancel(int fingerId);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    /// Buttons 0 (left), 1 (right), 2 (middle); others are refused with a warning.
    void MouseButtonDown(int button);
    void MouseButtonUp(int button);
    /// Relative motion in pixels (y up); the cursor position moves by it.
    void MouseMoveBy(glm::vec2 delta);
    /// The cursor's new position; the motion is the difference from where it was.
    void MouseMoveTo(glm::vec2 position);
    void MouseWheel(float notches);

    // --- Frame update ---------------------------------------------------------------------------
    /// Turns the queued events into this frame's state (rules above).
    void ApplyFrame();
    /// Back to no touches, no keys, the cursor at the origin and no queued events.
    void Clear();

    // --- This frame -----------------------------------------------------------------------------
    /// In order of touch-down; includes the touches Ended or Canceled this frame.
    const std::vector<Touch>& touches() const { return touchList; }
    bool GetKey(KeyCode key) const { return Bit(held, key); }
    bool GetKeyDown(KeyCode key) const { return Bit(pressed, key); }
    bool GetKeyUp(KeyCode key) const { return Bit(released, key); }
    glm::vec2 mousePosition() const { return cursor; }
    /// Cursor motion this frame, pixels.
    glm::vec2 mouseDelta() const { return motion; }
    /// Wheel notches this frame.
    float mouseWheel() const { return wheel; }
    /// Events waiting for a later frame.
    size_t queuedEvents() const { return queue.size(); }
    /// The raw events pushed and not yet applied, in order; the queue is left empty.
    std::vector<InputEvent> TakeQueued();

    /// A backend that floods events for a finger the frame update cannot keep up with loses the
    /// oldest beyond this many (with one warning), so the queue never grows without bound.
    static constexpr size_t kMaxQueuedEvents = 1024;

private:
    using KeySet = std::bitset<kKeyCodeCount>;
    static bool Bit(const KeySet& set, KeyCode key) {
        const auto i = static_cast<size_t>(key);
        return i < set.size() && set.test(i);
    }
    /// False when the event must wait for the next frame.
    bool Apply(const InputEvent& event);
    bool ApplyTouch(const InputEvent& event);
    bool ApplyKey(const InputEvent& event);
    void ApplyMouseMove(const InputEvent& event);
    Touch* FindTouch(int fingerId);

    std::vector<InputEvent> queue;
    std::vector<Touch> touchList;
    KeySet held, pressed, released;
    glm::vec2 cursor{0.0f};
    glm::vec2 motion{0.0f};
    float wheel = 0.0f;
    bool overflowReported = false;  // one warning per flood, not one per dropped event
};

}  // namespace eng
