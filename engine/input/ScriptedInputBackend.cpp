/*
 * Plays a script of input commands, mostly by turning them into calls on InputState. Each Poll
 * first advances the command being waited on; when that finishes, or none was pending, it runs
 * further commands until one waits or the list ends, so commands that do not wait land in the same
 * frame. `waiting` says which kind of wait is in progress and `current` which command holds its
 * parameters, while `next` is already past it. Screen sizes and UI button presses bypass
 * InputState and act at once.
 */
#include "engine/input/ScriptedInputBackend.h"

#include <algorithm>
#include <array>
#include <glm/common.hpp>
#include <utility>

#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/platform/Screen.h"

namespace eng {
namespace {
// Frame times add up with float rounding: thirty frames of 1/60 s end a wait of 0.5 s.
constexpr float kTimeEpsilon = 1e-5f;

bool Reached(float elapsed, float seconds) { return elapsed + kTimeEpsilon >= seconds; }
}  // namespace

// Scans ahead without moving `next`, so the same screen commands run again, with the same sizes,
// once Poll reaches them. The scan stops at the first command of a waiting kind, even one of zero
// length.
ScriptedInputBackend::ScriptedInputBackend(InputScript s) : script(std::move(s)) {
    for (const InputCommand& c : script.commands()) {
        if (c.kind == InputCommand::Kind::Screen) {
            InputState unused;
            RunScreen(c, unused);
            continue;
        }
        const bool waits = c.kind == InputCommand::Kind::Wait || c.kind == InputCommand::Kind::WaitFrames ||
                           c.kind == InputCommand::Kind::TouchDrag || c.kind == InputCommand::Kind::Press;
        if (waits || c.kind == InputCommand::Kind::End) break;
    }
}

void ScriptedInputBackend::Poll(InputState& state, float realDeltaSeconds) {
    if (!Advance(state, realDeltaSeconds)) return;
    RunCommands(state);
}

// Time past the end of a wait is not carried over: with frames of 0.06 s a wait of 0.1 s ends at
// 0.12 s, and the next wait counts from zero.
bool ScriptedInputBackend::Advance(InputState& state, float dt) {
    if (waiting == Waiting::None) return true;
    elapsed += dt;
    const InputCommand& c = script.commands()[current];
    switch (waiting) {
        case Waiting::Seconds:
            if (!Reached(elapsed, c.seconds)) return false;
            break;
        case Waiting::Frames:
            // A wait of 2 frames set in one Poll drops to 1 in the next, which still waits, and to
            // 0 in the one after, where the following commands run.
            if (--framesLeft > 0) return false;
            break;
        case Waiting::Drag: {
            const bool done = Reached(elapsed, c.seconds);
            // Testing `done` first keeps a drag of 0 seconds from dividing by zero and makes the
            // last move land exactly on c.to. Halfway through, a drag from x = 100 to x = 300 has
            // t = 0.5 and moves to x = 200.
            const float t = done ? 1.0f : std::clamp(elapsed / c.seconds, 0.0f, 1.0f);
            state.TouchMove(c.number, done ? c.to : glm::mix(c.from, c.to, t));
            if (!done) return false;
            break;
        }
        case Waiting::Press:
            if (!Reached(elapsed, c.seconds)) return false;
            // Queued before the commands that follow in this Poll, so a second press of the same
            // key comes after this release and, by the rules of InputState, takes effect one frame
            // later.
            state.KeyUp(c.key);
            break;
        case Waiting::None:
            break;
    }
    waiting = Waiting::None;
    return true;
}

void ScriptedInputBackend::RunCommands(InputState& state) {
    while (next < script.commands().size()) {
        // Moved on before the command runs, which is why finished() also has to look at `waiting`.
        const size_t index = next++;
        if (Execute(script.commands()[index], state)) {
            current = index;
            elapsed = 0.0f;
            return;
        }
    }
}

bool ScriptedInputBackend::Execute(const InputCommand& c, InputState& state) {
    using Kind = InputCommand::Kind;
    using Run = void (ScriptedInputBackend::*)(const InputCommand&, InputState&);
    // In the order of InputCommand::Kind.
    static constexpr std::array<std::pair<Kind, Run>, 17> kRun{{
        {Kind::Wait, &ScriptedInputBackend::RunWait},
        {Kind::WaitFrames, &ScriptedInputBackend::RunWaitFrames},
        {Kind::TouchDown, &ScriptedInputBackend::RunTouchDown},
        {Kind::TouchMove, &ScriptedInputBackend::RunTouchMove},
        {Kind::TouchDrag, &ScriptedInputBackend::RunTouchDrag},
        {Kind::TouchUp, &ScriptedInputBackend::RunTouchUp},
        {Kind::Tap, &ScriptedInputBackend::RunTap},
        {Kind::Key, &ScriptedInputBackend::RunKey},
        {Kind::Press, &ScriptedInputBackend::RunPress},
        {Kind::MouseMove, &ScriptedInputBackend::RunMouseMove},
        {Kind::MouseButton, &ScriptedInputBackend::RunMouseButton},
        {Kind::MouseWheel, &ScriptedInputBackend::RunMouseWheel},
        {Kind::Button, &ScriptedInputBackend::RunButton},
        {Kind::TouchCancel, &ScriptedInputBackend::RunTouchCancel},
        {Kind::MouseTo, &ScriptedInputBackend::RunMouseTo},
        {Kind::Screen, &ScriptedInputBackend::RunScreen},
        {Kind::End, &ScriptedInputBackend::RunEnd},
    }};
    // Execute indexes the table by the kind's number, so a row out of place would run another
    // command's handler.
    static_assert(
        [] {
            for (size_t i = 0; i < kRun.size(); ++i)
                if (static_cast<size_t>(kRun[i].first) != i) return false;
            return true;
        }(),
        "kRun must list every command kind once, in order");
    (this->*kRun[static_cast<size_t>(c.kind)].second)(c, state);
    // `waiting` is None on entry, because Poll runs commands only after Advance returned true; a
    // wait seen here was started by this command.
    return waiting != Waiting::None;
}

void ScriptedInputBackend::RunWait(const InputCommand& c, InputState&) {
    if (c.seconds > 0.0f) waiting = Waiting::Seconds;
}

void ScriptedInputBackend::RunWaitFrames(const InputCommand& c, InputState&) {
    framesLeft = c.number;
    if (c.number > 0) waiting = Waiting::Frames;
}

void ScriptedInputBackend::RunTouchDown(const InputCommand& c, InputState& state) {
    state.TouchDown(c.number, c.from);
    fingersDown.insert(c.number);
}

void ScriptedInputBackend::RunTouchMove(const InputCommand& c, InputState& state) {
    state.TouchMove(c.number, c.from);
}

void ScriptedInputBackend::RunTouchDrag(const InputCommand& c, InputState& state) {
    // insert tells whether the finger was new: a finger already down continues its touch with a
    // move to the start point instead of a second down. It stays down after the drag, until a
    // touch up or cancel command.
    if (fingersDown.insert(c.number).second)
        state.TouchDown(c.number, c.from);
    else
        state.TouchMove(c.number, c.from);
    waiting = Waiting::Drag;
}

void ScriptedInputBackend::RunTouchUp(const InputCommand& c, InputState& state) {
    state.TouchUp(c.number);
    fingersDown.erase(c.number);
}

void ScriptedInputBackend::RunTouchCancel(const InputCommand& c, InputState& state) {
    state.TouchCancel(c.number);
    fingersDown.erase(c.number);
}

void ScriptedInputBackend::RunTap(const InputCommand& c, InputState& state) {
    // Down and up together: the frame update shows Began in this frame and Ended in the next.
    state.TouchDown(nextTapFinger, c.from);
    // A fresh id for each tap lets several taps in one frame begin together; a reused id would
    // have to wait for the earlier tap to end.
    state.TouchUp(nextTapFinger++);
}

void ScriptedInputBackend::RunKey(const InputCommand& c, InputState& state) {
    if (c.down)
        state.KeyDown(c.key);
    else
        state.KeyUp(c.key);
}

void ScriptedInputBackend::RunPress(const InputCommand& c, InputState& state) {
    state.KeyDown(c.key);
    waiting = Waiting::Press;
}

void ScriptedInputBackend::RunMouseMove(const InputCommand& c, InputState& state) { state.MouseMoveBy(c.to); }

void ScriptedInputBackend::RunMouseTo(const InputCommand& c, InputState& state) { state.MouseMoveTo(c.from); }

void ScriptedInputBackend::RunScreen(const InputCommand& c, InputState&) {
    Screen::SetSize(static_cast<int>(c.from.x), static_cast<int>(c.from.y));
}

// Not a wait: RunCommands does not stop here, and the owner learns of it through ended().
void ScriptedInputBackend::RunEnd(const InputCommand&, InputState&) { endReached = true; }

void ScriptedInputBackend::RunMouseButton(const InputCommand& c, InputState& state) {
    if (c.down)
        state.MouseButtonDown(c.number);
    else
        state.MouseButtonUp(c.number);
}

void ScriptedInputBackend::RunMouseWheel(const InputCommand& c, InputState& state) {
    // The command's `seconds` field carries the wheel notches here.
    state.MouseWheel(c.seconds);
}

void ScriptedInputBackend::RunButton(const InputCommand& c, InputState&) {
    if (Input::PressButton(c.name)) return;
    LogError(script.fileName() + ":" + std::to_string(c.line) + ": button \"" + c.name +
             "\": no UI button of that name took the press");
}

}  // namespace eng
