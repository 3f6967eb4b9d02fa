#pragma once
// InputRecorder: writes what another input backend delivers, frame by frame, as an input script
// (InputScript.h), so that a session played in the window replays through the scripted backend.

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/IInputBackend.h"
#include "engine/input/InputEvent.h"

namespace eng {

/// Wraps the backend that reads the player (the window's); every frame it takes that backend's events,
/// writes them and passes them on unchanged. The file:
///   # comment lines saying what made it
///   run <the runner options given at the start>
///   screen <width> <height>             the screen size at the first frame, and again when it changes
///   touch / key / mouse lines           each event, in the order the backend delivered it
///   waitframes <n>                      between frames that had events
///   waitframes <n> + end                the frames that followed the last event, then the end
/// Replayed on a fixed clock from the same start, each event reaches the same frame it reached here.
/// Positions are written with every digit a float needs, so they read back exactly. The file is
/// flushed after every frame that wrote something: a session that crashes keeps what came before.
class InputRecorder final : public IInputBackend {
public:
    /// Null, with `error` naming the file, when it cannot be written.
    static std::unique_ptr<InputRecorder> Open(const std::string& path, std::unique_ptr<IInputBackend> inner,
                                               const std::vector<std::string>& runOptions,
                                               std::string& error);
    ~InputRecorder() override;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    void Poll(InputState& state, float realDeltaSeconds) override;

    /// Writes the frames since the last event and `end`, and closes the file. False when any write
    /// failed (a full disk): the recording is then incomplete. Idempotent; the destructor calls it.
    bool Close();

    /// The backend recorded (the window's input), which the runner still hands its events.
    IInputBackend* inner() const { return source.get(); }
    const std::string& path() const { return file; }
    /// Frames polled so far.
    int frames() const { return frameCount; }

    /// One event as a script line (without the line end).
    static std::string Line(const InputEvent& event);

private:
    InputRecorder(std::string path, std::unique_ptr<IInputBackend> inner);
    void WaitUntil(int frame);

    std::string file;
    std::unique_ptr<IInputBackend> source;
    std::ofstream out;
    int frameCount = 0;
    int writtenFrame = 1;  // the frame the lines written so far run in
    int screenWidth = 0, screenHeight = 0;
    bool closed = false;
    bool failed = false;
};

}  // namespace eng
