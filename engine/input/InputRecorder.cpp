/*
 * Passes a wrapped backend's input through to the session while writing it out as script lines.
 * Each Poll drains the inner backend into a temporary InputState, writes what it took and pushes
 * the same events on, so the game gets them even when writing fails. Event lines carry no times:
 * WaitUntil turns the gap between writtenFrame and frameCount into a waitframes line before the
 * next output. Close writes the last gap and the end, and its result reflects any earlier write
 * failure.
 */
#include "engine/input/InputRecorder.h"

#include <charconv>
#include <utility>

#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Screen.h"

namespace eng {
namespace {

// The shortest text that reads back as the same float.
std::string Number(float value) {
    char buf[32];
    // The shortest form of a float, such as -1.1754944e-38, is far below 32 characters, so the
    // conversion cannot run out of room.
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

std::string Point(glm::vec2 p) { return Number(p.x) + " " + Number(p.y); }

std::string Finger(const InputEvent& e, const char* action) {
    return "touch " + std::to_string(e.fingerId) + " " + action;
}

}  // namespace

InputRecorder::InputRecorder(std::string path, std::unique_ptr<IInputBackend> inner)
    : file(std::move(path)), source(std::move(inner)) {}

std::unique_ptr<InputRecorder> InputRecorder::Open(const std::string& path,
                                                   std::unique_ptr<IInputBackend> inner,
                                                   const std::vector<std::string>& runOptions,
                                                   std::string& error) {
    std::unique_ptr<InputRecorder> recorder(new InputRecorder(path, std::move(inner)));
    recorder->out.open(path, std::ios::binary | std::ios::trunc);
    if (!recorder->out) {
        error = "cannot write the recording \"" + path + "\"";
        return nullptr;
    }
    recorder->out
        << "# A session's input, recorded frame by frame. Replay: game --headless --script <this file>\n";
    if (!runOptions.empty()) {
        recorder->out << "run";
        for (const std::string& word : runOptions) recorder->out << ' ' << word;
        recorder->out << '\n';
    }
    // Pushes the buffered heading out now, so that a failed write is reported by Open and not
    // first noticed during the session.
    recorder->out.flush();
    if (!recorder->out) {
        error = "cannot write the recording \"" + path + "\"";
        return nullptr;
    }
    return recorder;
}

InputRecorder::~InputRecorder() { Close(); }

// Up and cancel carry no position because the script parser accepts exactly three words there.
// Mouse buttons arrive as key events, so they become key lines.
std::string InputRecorder::Line(const InputEvent& e) {
    switch (e.kind) {
        case InputEventKind::TouchDown:
            return Finger(e, "down ") + Point(e.position);
        case InputEventKind::TouchMove:
            return Finger(e, "move ") + Point(e.position);
        case InputEventKind::TouchUp:
            return Finger(e, "up");
        case InputEventKind::TouchCancel:
            return Finger(e, "cancel");
        case InputEventKind::KeyDown:
            return std::string("key ") + KeyCodeName(e.key) + " down";
        case InputEventKind::KeyUp:
            return std::string("key ") + KeyCodeName(e.key) + " up";
        case InputEventKind::MouseMove:
            return e.absolute ? "mouse to " + Point(e.position) : "mouse move " + Point(e.delta);
        case InputEventKind::MouseWheel:
            return "mouse wheel " + Number(e.wheel);
    }
    return "# unknown event";
}

void InputRecorder::WaitUntil(int frame) {
    // Polled frames count from 1, as writtenFrame does, so events in frame 1 need no wait; if the
    // next ones come in frame 4, this writes waitframes 3.
    if (frame > writtenFrame) out << "waitframes " << frame - writtenFrame << '\n';
    writtenFrame = frame;
}

void InputRecorder::Poll(InputState& state, float realDeltaSeconds) {
    ++frameCount;
    // The window's backend fills a state of our own; its events are written, then passed on.
    InputState taken;
    if (source) source->Poll(taken, realDeltaSeconds);
    const std::vector<InputEvent> events = taken.TakeQueued();
    const bool resized = Screen::width() != screenWidth || Screen::height() != screenHeight;
    if (!closed && (resized || !events.empty())) {
        WaitUntil(frameCount);
        // The size goes before the frame's events, so that on replay they run with the new screen
        // size already set.
        if (resized) {
            screenWidth = Screen::width();
            screenHeight = Screen::height();
            out << "screen " << screenWidth << ' ' << screenHeight << '\n';
        }
        for (const InputEvent& e : events) out << Line(e) << '\n';
        out.flush();
        failed = failed || !out;
    }
    for (const InputEvent& e : events) state.Push(e);
}

bool InputRecorder::Close() {
    if (closed) return !failed;
    closed = true;
    // The end runs in the session's last frame; a session without frames ends in its first.
    WaitUntil(frameCount);
    out << "end\n";
    out.flush();
    failed = failed || !out;
    out.close();
    return !failed;
}

}  // namespace eng
