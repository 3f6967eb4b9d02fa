// Recording a backend's input as a script: what the recorder passes on, and that the scripted backend
// plays the written file back as the same events in the same frames, with the start options and the
// length of the session.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/platform/Screen.h"
#include "tests/support/ScratchDataDir.h"

namespace {

using eng::InputEvent;
using eng::InputEventKind;
using eng::KeyCode;
using Frames = std::map<int, std::vector<InputEvent>>;  // poll number (1-based) -> its events

/// Pushes the listed events of each poll, as the window's backend pushes what arrived.
class ListBackend final : public eng::IInputBackend {
public:
    explicit ListBackend(Frames f) : frames(std::move(f)) {}
    void Poll(eng::InputState& state, float) override {
        for (const InputEvent& e : frames[++polls]) state.Push(e);
    }

private:
    Frames frames;
    int polls = 0;
};

InputEvent Touch(InputEventKind kind, int finger, glm::vec2 at = {}) {
    return {.kind = kind, .fingerId = finger, .position = at};
}
InputEvent Key(InputEventKind kind, KeyCode key) { return {.kind = kind, .key = key}; }

std::string Describe(const InputEvent& e) { return eng::InputRecorder::Line(e); }

/// What reaches the game of an event: the scripted backend cannot (and need not) give an up the
/// position the window's backend sends with it, which the frame update ignores.
bool SameForTheGame(const InputEvent& a, const InputEvent& b) {
    const bool lift = a.kind == InputEventKind::TouchUp || a.kind == InputEventKind::TouchCancel;
    return a.kind == b.kind && a.fingerId == b.fingerId && a.key == b.key && a.absolute == b.absolute &&
           a.wheel == b.wheel && a.delta == b.delta && (lift || a.position == b.position);
}

void ExpectSameFrame(const std::vector<InputEvent>& expected, const std::vector<InputEvent>& got, int frame) {
    ASSERT_EQ(got.size(), expected.size()) << "frame " << frame;
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_TRUE(SameForTheGame(expected[i], got[i]))
            << "frame " << frame << ": expected " << Describe(expected[i]) << ", got " << Describe(got[i]);
}

class InputRecorderTest : public ::testing::Test {
protected:
    void TearDown() override { eng::Screen::SetSize(1280, 720); }
    testsupport::ScratchFolder scratch{"input_recorder"};
};

TEST_F(InputRecorderTest, ARecordedSessionReplaysTheSameEventsInTheSameFrames) {
    constexpr int kSessionFrames = 9;
    // Every kind of event; positions a short decimal cannot hold; nothing in the first two frames and
    // the last one; a frame with events after a frame without.
    const Frames session = {
        {3,
         {Touch(InputEventKind::TouchDown, 0, {640.25f, 359.875f}),
          {.kind = InputEventKind::MouseMove, .position = {640.25f, 359.875f}, .absolute = true},
          Key(InputEventKind::KeyDown, KeyCode::LeftShift)}},
        {4,
         {Touch(InputEventKind::TouchMove, 0, {1.0e-7f, 123.456789f}),
          {.kind = InputEventKind::MouseMove, .delta = {-0.1f, 3.3333333f}},
          Key(InputEventKind::KeyDown, KeyCode::Mouse1),
          Touch(InputEventKind::TouchDown, 1, {10.0f, 20.0f})}},
        {6,
         {Touch(InputEventKind::TouchUp, 0, {1.0e-7f, 123.456789f}),
          Touch(InputEventKind::TouchCancel, 1),
          {.kind = InputEventKind::MouseWheel, .wheel = -2.0f},
          Key(InputEventKind::KeyUp, KeyCode::Mouse1),
          Key(InputEventKind::KeyUp, KeyCode::LeftShift)}},
        {8, {Key(InputEventKind::KeyDown, KeyCode::W)}},
    };
    const std::string file = scratch.File("session.txt");
    {
        std::string error;
        auto recorder = eng::InputRecorder::Open(file, std::make_unique<ListBackend>(session),
                                                 {"--scene", "map1", "--seed", "7"}, error);
        ASSERT_TRUE(recorder) << error;
        eng::InputState state;
        for (int frame = 1; frame <= kSessionFrames; ++frame) {
            if (frame == 5) eng::Screen::SetSize(1024, 600);  // the window resized
            recorder->Poll(state, 0.03f);
            // Everything goes on to the game unchanged.
            const auto it = session.find(frame);
            ExpectSameFrame(it == session.end() ? std::vector<InputEvent>{} : it->second, state.TakeQueued(),
                            frame);
        }
        EXPECT_TRUE(recorder->Close());
    }
    eng::Screen::SetSize(1280, 720);

    std::string error;
    auto script = eng::InputScript::Load(file, error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->runOptions(), (std::vector<std::string>{"--scene", "map1", "--seed", "7"}));
    eng::ScriptedInputBackend replay(std::move(*script));
    eng::InputState state;
    for (int frame = 1; frame <= kSessionFrames; ++frame) {
        EXPECT_FALSE(replay.ended()) << "the session lasts " << kSessionFrames << " frames, not "
                                     << frame - 1;
        // Another frame length than the recording's: frames, not seconds, place the events.
        replay.Poll(state, 1.0f / 60.0f);
        const auto it = session.find(frame);
        ExpectSameFrame(it == session.end() ? std::vector<InputEvent>{} : it->second, state.TakeQueued(),
                        frame);
        EXPECT_EQ(eng::Screen::width(), frame >= 5 ? 1024 : 1280) << "frame " << frame;
    }
    EXPECT_TRUE(replay.ended());
}

TEST_F(InputRecorderTest, TheFirstFramesSizeHoldsFromTheStartAndABadPathIsNamed) {
    const std::string file = scratch.File("sized.txt");
    eng::Screen::SetSize(800, 480);
    {
        std::string error;
        auto recorder = eng::InputRecorder::Open(file, nullptr, {}, error);
        ASSERT_TRUE(recorder) << error;
        eng::InputState state;
        recorder->Poll(state, 0.02f);
    }  // closed by going away
    eng::Screen::SetSize(1280, 720);
    std::string error;
    auto script = eng::InputScript::Load(file, error);
    ASSERT_TRUE(script) << error;
    EXPECT_TRUE(script->runOptions().empty());
    eng::ScriptedInputBackend replay(std::move(*script));
    // Installed, before any frame: the scene loaded then lays out at the recorded size.
    EXPECT_EQ(eng::Screen::width(), 800);
    EXPECT_EQ(eng::Screen::height(), 480);

    const std::string bad = scratch.File("no_such_folder/session.txt");
    EXPECT_EQ(eng::InputRecorder::Open(bad, nullptr, {}, error), nullptr);
    EXPECT_EQ(error, "cannot write the recording \"" + bad + "\"");
}

}  // namespace
