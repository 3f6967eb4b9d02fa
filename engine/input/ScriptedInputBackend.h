#pragma once
// The input backend of tests and the headless runner: plays an input script (InputScript.h) frame by
// frame against the frames' real times, pushing its touches, keys, mouse events and button presses.

#include <set>

#include "engine/input/IInputBackend.h"
#include "engine/input/InputScript.h"

namespace eng {

class ScriptedInputBackend : public IInputBackend {
public:
    /// The `screen` commands before the script's first wait take effect here, so that a run replayed
    /// at a recorded window size lays out its first frame at that size.
    explicit ScriptedInputBackend(InputScript script);

    void Poll(InputState& state, float realDeltaSeconds) override;

    /// True once every command has run and nothing waits (a drag or press in progress still runs).
    bool finished() const { return next >= script.commands().size() && waiting == Waiting::None; }
    /// True once the script's `end` ran: the run ends with the frame that ran it.
    bool ended() const { return endReached; }
    /// The script has an `end`: it says how long its run is.
    bool hasEnd() const {
        return !script.commands().empty() && script.commands().back().kind == InputCommand::Kind::End;
    }

private:
    enum class Waiting { None, Seconds, Frames, Drag, Press };

    /// Moves the command the script waits on by one frame; false while it still waits.
    bool Advance(InputState& state, float realDeltaSeconds);
    /// Runs commands from `next` until one waits or the script ends.
    void RunCommands(InputState& state);
    /// Runs one command; true when the script must wait for it.
    bool Execute(const InputCommand& command, InputState& state);
    void RunWait(const InputCommand& c, InputState& state);
    void RunWaitFrames(const InputCommand& c, InputState& state);
    void RunTouchDown(const InputCommand& c, InputState& state);
    void RunTouchMove(const InputCommand& c, InputState& state);
    void RunTouchDrag(const InputCommand& c, InputState& state);
    void RunTouchUp(const InputCommand& c, InputState& state);
    void RunTap(const InputCommand& c, InputState& state);
    void RunKey(const InputCommand& c, InputState& state);
    void RunPress(const InputCommand& c, InputState& state);
    void RunMouseMove(const InputCommand& c, InputState& state);
    void RunMouseButton(const InputCommand& c, InputState& state);
    void RunMouseWheel(const InputCommand& c, InputState& state);
    void RunButton(const InputCommand& c, InputState& state);
    void RunTouchCancel(const InputCommand& c, InputState& state);
    void RunMouseTo(const InputCommand& c, InputState& state);
    void RunScreen(const InputCommand& c, InputState& state);
    void RunEnd(const InputCommand& c, InputState& state);

    InputScript script;
    size_t next = 0;
    Waiting waiting = Waiting::None;
    size_t current = 0;    // index of the command waited on
    float elapsed = 0.0f;  // real seconds since it began
    int framesLeft = 0;
    std::set<int> fingersDown;
    int nextTapFinger = InputScript::kFirstTapFinger;
    bool endReached = false;
};

}  // namespace eng
