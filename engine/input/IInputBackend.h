#pragma once
// Where raw input comes from: the desktop window's events, or a script of timed events for tests and
// the headless runner. A backend pushes the events of each frame into the input state.

namespace eng {

class InputState;

class IInputBackend {
public:
    virtual ~IInputBackend() = default;
    /// Called once at the start of every frame, before the state's frame update: push the events that
    /// happened since the previous call. `realDeltaSeconds` is the real length of this frame.
    virtual void Poll(InputState& state, float realDeltaSeconds) = 0;
};

}  // namespace eng
