/*
 * Collects raw input events in a queue and turns them, one frame at a time, into touch phases, key
 * states and mouse motion. Push and the helpers built on it only queue; ApplyFrame clears last
 * frame's one-frame values and then applies the queue in order. An event that would hide an
 * earlier change of the same finger or key stays queued for a later frame, so quick taps are not
 * lost. TakeQueued instead hands the events out unapplied, as InputRecorder needs.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/log/Log.h"

namespace eng {
namespace {

/// What an event changes: one finger, one key, or the mouse (which never waits).
struct Channel {
    int kind;  // 0 finger, 1 key, 2 mouse
    int id;
    bool operator==(const Channel&) const = default;
};

bool IsTouch(InputEventKind kind) {
    return kind == InputEventKind::TouchDown || kind == InputEventKind::TouchMove ||
           kind == InputEventKind::TouchUp || kind == InputEventKind::TouchCancel;
}

// Mouse buttons are key events and so get a key channel each; motion and wheel share the mouse
// channel. The kind keeps finger 1 apart from key code 1.
Channel ChannelOf(const InputEvent& e) {
    if (IsTouch(e.kind)) return {0, e.fingerId};
    if (e.kind == InputEventKind::KeyDown || e.kind == InputEventKind::KeyUp)
        return {1, static_cast<int>(e.key)};
    return {2, 0};
}

bool Gone(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

std::optional<KeyCode> MouseKey(int button) {
    if (button < 0 || button > 2) {
        LogWarning("Input: mouse button " + std::to_string(button) + " ignored (expected 0, 1 or 2)");
        return std::nullopt;
    }
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

}  // namespace

// --- Raw events --------------------------------------------------------------------------------------

void InputState::Push(const InputEvent& event) {
    // Dropping one event per push keeps the queue at its limit. The warning comes once, until the
    // queue is next taken, applied or cleared.
    if (queue.size() >= kMaxQueuedEvents) {
        if (!overflowReported)
            LogWarning("Input: more than " + std::to_string(kMaxQueuedEvents) +
                       " events waiting; the oldest are dropped");
        overflowReported = true;
        queue.erase(queue.begin());
    }
    queue.push_back(event);
}

std::vector<InputEvent> InputState::TakeQueued() {
    std::vector<InputEvent> taken;
    taken.swap(queue);
    overflowReported = false;
    return taken;
}

void InputState::TouchDown(int fingerId, glm::vec2 position) {
    Push({.kind = InputEventKind::TouchDown, .fingerId = fingerId, .position = position});
}
void InputState::TouchMove(int fingerId, glm::vec2 position) {
    Push({.kind = InputEventKind::TouchMove, .fingerId = fingerId, .position = position});
}
void InputState::TouchUp(int fingerId) { Push({.kind = InputEventKind::TouchUp, .fingerId = fingerId}); }
void InputState::TouchCancel(int fingerId) {
    Push({.kind = InputEventKind::TouchCancel, .fingerId = fingerId});
}
void InputState::KeyDown(KeyCode key) { Push({.kind = InputEventKind::KeyDown, .key = key}); }
void InputState::KeyUp(KeyCode key) { Push({.kind = InputEventKind::KeyUp, .key = key}); }

// A button becomes a key event, so it follows the same one-change-per-frame rules; a bad number is
// dropped before it reaches the queue.
void InputState::MouseButtonDown(int button) {
    if (const auto key = MouseKey(button)) KeyDown(*key);
}
void InputState::MouseButtonUp(int button) {
    if (const auto key = MouseKey(button)) KeyUp(*key);
}
void InputState::MouseMoveBy(glm::vec2 delta) { Push({.kind = InputEventKind::MouseMove, .delta = delta}); }
void InputState::MouseMoveTo(glm::vec2 position) {
    Push({.kind = InputEventKind::MouseMove, .position = position, .absolute = true});
}
void InputState::MouseWheel(float notches) { Push({.kind = InputEventKind::MouseWheel, .wheel = notches}); }

// --- Frame update ------------------------------------------------------------------------------------

void InputState::ApplyFrame() {
    // Ended touches stay in the list for one frame and go here, before the events, so the same
    // finger can begin a new touch.
    std::erase_if(touchList, Gone);
    for (Touch& t : touchList) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }
    // These last a single frame, while `held` carries over.
    pressed.reset();
    released.reset();
    motion = glm::vec2(0.0f);
    wheel = 0.0f;

    std::vector<InputEvent> events;
    // The loop puts postponed events back into `queue`, so it must walk a separate list. Their
    // order is kept.
    events.swap(queue);
    overflowReported = false;
    std::vector<Channel> waiting;  // once one event of a finger or key waits, its later ones wait too
    for (const InputEvent& e : events) {
        const Channel channel = ChannelOf(e);
        const bool blocked = std::find(waiting.begin(), waiting.end(), channel) != waiting.end();
        // With down, move and up of one finger queued together, the down applies, the move is
        // refused and the up is blocked behind it. Next frame both apply and the touch is Ended.
        if (!blocked && Apply(e)) continue;
        queue.push_back(e);
        if (!blocked) waiting.push_back(channel);
    }
}

// Drops everything without reporting ends or releases: held keys simply stop being held, and a
// later KeyUp for them has no effect.
void InputState::Clear() {
    queue.clear();
    overflowReported = false;
    touchList.clear();
    held.reset();
    pressed.reset();
    released.reset();
    cursor = motion = glm::vec2(0.0f);
    wheel = 0.0f;
}

// True means the event is used up, even if it changed nothing; false asks ApplyFrame to keep it
// for the next frame.
bool InputState::Apply(const InputEvent& e) {
    if (IsTouch(e.kind)) return ApplyTouch(e);
    switch (e.kind) {
        case InputEventKind::KeyDown:
        case InputEventKind::KeyUp:
            return ApplyKey(e);
        case InputEventKind::MouseMove:
            ApplyMouseMove(e);
            return true;
        case InputEventKind::MouseWheel:
            wheel += e.wheel;
            return true;
        default:
            return true;
    }
}

bool InputState::ApplyTouch(const InputEvent& e) {
    Touch* t = FindTouch(e.fingerId);
    if (e.kind == InputEventKind::TouchDown) {
        if (t) return false;  // still down, or ended this frame: a new touch begins next frame
        touchList.push_back({.fingerId = e.fingerId, .position = e.position, .phase = TouchPhase::Began});
        return true;
    }
    if (!t || Gone(*t)) return true;  // not down: nothing to move or lift
    // Began has to stay visible for a whole frame, so moves and lifts wait.
    if (t->phase == TouchPhase::Began) return false;
    if (e.kind == InputEventKind::TouchMove) {
        if (e.position != t->position) t->phase = TouchPhase::Moved;
        // Several moves in one frame add up: x going 10, 15, 12 gives a delta of 2.
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        return true;
    }
    t->phase = e.kind == InputEventKind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
    return true;
}

bool InputState::ApplyKey(const InputEvent& e) {
    const auto i = static_cast<size_t>(e.key);
    if (e.key == KeyCode::None || i >= held.size()) return true;
    if (e.kind == InputEventKind::KeyDown) {
        // A key released this frame cannot be pressed again until the next, so down, up, down
        // takes three frames to show.
        if (released.test(i)) return false;
        if (held.test(i)) return true;  // key repeat
        held.set(i);
        pressed.set(i);
        return true;
    }
    if (pressed.test(i)) return false;
    if (!held.test(i)) return true;
    held.reset(i);
    released.set(i);
    return true;
}

void InputState::ApplyMouseMove(const InputEvent& e) {
    // The delta is worked out before the cursor changes: from (100, 50) to (130, 40) it is (30,
    // -10).
    const glm::vec2 delta = e.absolute ? e.position - cursor : e.delta;
    cursor = e.absolute ? e.position : cursor + delta;
    motion += delta;
}

// Also finds a touch that ended this frame, which is what makes a new down of that finger wait.
// Use the pointer before touchList changes.
Touch* InputState::FindTouch(int fingerId) {
    for (Touch& t : touchList)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

}  // namespace eng
