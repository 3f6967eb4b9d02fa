// Input scripts: the checks that keep a bad script from running, and the timing of each command
// when the scripted backend plays it frame by frame.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "InputTestSupport.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInputBackend.h"
#include "tests/support/ScratchDataDir.h"

namespace {

using eng::Input;
using eng::KeyCode;
using eng::TouchPhase;
using inputtest::InputTest;

// Parses a text that must be refused and returns the message. If it parses after all, the check
// fails but does not stop the test, and the caller compares whatever message there is.
std::string ParseError(const std::string& text) {
    std::string error;
    const auto script = eng::InputScript::Parse(text, "test.txt", error);
    EXPECT_FALSE(script) << text;
    return error;
}

/// Installs `text` as the running script; the test then runs frames.
eng::ScriptedInputBackend* StartScript(const std::string& text) {
    std::string error;
    auto script = eng::InputScript::Parse(text, "test.txt", error);
    EXPECT_TRUE(script) << error;
    // EXPECT_TRUE does not leave the function, so this return keeps a failed parse from being
    // dereferenced.
    if (!script) return nullptr;
    auto backend = std::make_unique<eng::ScriptedInputBackend>(std::move(*script));
    // Input takes ownership in the next call. The raw pointer serves to ask about progress and is
    // good only until another backend is installed.
    auto* raw = backend.get();
    Input::SetBackend(std::move(backend));
    return raw;
}

TEST(InputScriptParse, BadLinesAreReportedWithFileLineAndProblem) {
    // `message` is a part of the expected error, found anywhere in it. Rows that start with the
    // file name also fix the line number, which matters most where an earlier line sets up the
    // conflict, as with a finger put down twice.
    const struct {
        const char* text;
        const char* message;
    } bad[] = {
        {"jump 3", "test.txt:1: unknown command \"jump\""},
        {"wait", "test.txt:1: missing words: expected wait <seconds>"},
        {"wait -1", "seconds: expected 0 or more, found \"-1\""},
        {"wait inf", "seconds: expected a number, found \"inf\""},
        {"wait 1s", "seconds: expected a number, found \"1s\""},
        {"waitframes 1.5", "frame count: expected a whole number from 0"},
        {"tap 1 2 3", "extra words: expected tap <x> <y>"},
        {"touch 100 down 1 2", "finger: expected a whole number from 0 to 99, found \"100\""},
        {"touch 1 hop", "touch: expected down, move, up, cancel or drag, found \"hop\""},
        {"touch 1 move 3 4", "touch 1 move: that finger is not down"},
        {"touch 1 up", "touch 1 up: that finger is not down"},
        {"\n# two downs\ntouch 1 down 1 2\ntouch 1 down 3 4",
         "test.txt:4: touch 1 down: that finger is already down"},
        {"touch 1 drag 0 0 5 5", "missing words: expected touch <finger> drag <x1> <y1> <x2> <y2> <seconds>"},
        {"key spcae down", "unknown key name \"spcae\""},
        {"key space up", "key space: not down"},
        {"key left shift sideways", "expected down or up, found \"sideways\""},
        {"press space 1\npress space 1\nkey space down\npress space 1",
         "test.txt:4: press space: that key is already down"},
        {"mouse button 3 down", "mouse button: expected a whole number from 0 to 2, found \"3\""},
        {"mouse fly", "mouse: expected move, to, wheel or button, found \"fly\""},
        {"button", "expected button <objectName>"},
        {"touch 2 cancel", "touch 2 cancel: that finger is not down"},
        {"touch 2 down 1 1\ntouch 2 cancel\ntouch 2 up", "test.txt:3: touch 2 up: that finger is not down"},
        {"mouse to 3", "missing words: expected mouse to <x> <y>"},
        {"screen 0 720", "screen width: expected a whole number from 1 to 16384, found \"0\""},
        {"screen 1280", "missing words: expected screen <width> <height>"},
        {"end\nwait 1", "test.txt:2: nothing may follow end (found \"wait\")"},
        {"end 3", "extra words: expected end"},
        {"run", "expected run <option> ..."},
        {"run --seed 1\nwait 1\nrun --mode 2",
         "test.txt:3: run: the runner options come before every other command"},
    };
    for (const auto& c : bad)
        EXPECT_NE(ParseError(c.text).find(c.message), std::string::npos)
            << c.text << "\n -> " << ParseError(c.text);
}

TEST(InputScriptParse, EveryProblemIsReportedAndNothingRuns) {
    const std::string error = ParseError("wait 1\r\nfly\n\n  tap x 2  # comment\nwait 2\n");
    EXPECT_EQ(error,
              "test.txt:2: unknown command \"fly\" (expected wait, waitframes, touch, tap, key, press, "
              "mouse, button, screen, end or run)\ntest.txt:4: x: expected a number, found \"x\"");
}

// Times follow from Frame(), which lasts 1/60 s here. Commands run one after another within a
// frame until one has to wait.
TEST_F(InputTest, WaitsCountFrameTimesAndFrames) {
    const auto* script = StartScript(
        "# a tap, then space half a second later, held for two frames\n"
        "tap 100 200\n"
        "wait 0.5\n"
        "key space down\n"
        "waitframes 2\n"
        "key space up\n");
    // Frame 1 puts the finger down and also begins the wait, so a tap does not hold up the
    // commands after it.
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(100, 200));
    Frame();
    // A tap lasts one frame: down in the first, up in the next, even while the script waits.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // Frames so far: 1 + 1 + 28 = 30. The wait began in frame 1, so 29/60 s have passed, just
    // short of 0.5.
    Frames(28);  // frame 30: 29 frames of 1/60 s since the wait began
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    Frame();  // frame 31: half a second
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    // The key went down in frame 31 and `waitframes 2` holds it through frame 32; the release
    // comes in frame 33.
    Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(script->finished());
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    // Finished as soon as the last command has run, in that same frame.
    EXPECT_TRUE(script->finished());
}

TEST_F(InputTest, DragMovesOneStepEachFrameAndTheScriptWaitsForIt) {
    // The `up` has to wait for the drag. At 0.025 s a frame the 0.1 s take four steps of 25. The
    // last step and the `up` fall in the same frame, so the touch ends at 100 without a separate
    // Moved there.
    StartScript("touch 2 drag 0 0 100 0 0.1\ntouch 2 up\n");
    const struct {
        TouchPhase phase;
        float x;
    } frames[] = {{TouchPhase::Began, 0},
                  {TouchPhase::Moved, 25},
                  {TouchPhase::Moved, 50},
                  {TouchPhase::Moved, 75},
                  {TouchPhase::Ended, 100}};
    for (const auto& f : frames) {
        Frame(0.025);
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, f.phase);
        EXPECT_NEAR(Input::GetTouch(0).position.x, f.x, 1e-3);
    }
    Frame(0.025);
    // An ended touch is reported for one frame and is gone in the next.
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, PressHoldsTheKeyForItsTimeAndMouseCommandsApply) {
    const auto* script =
        StartScript("press left shift 0.05\nmouse move 30 -10\nmouse wheel 2\nmouse button 1 down\n");
    // The press covers 0.05 s, two frames of 0.025 s: down in the first, held in the second, up in
    // the third. The script waits for it, so the mouse commands all run in the third frame.
    Frame(0.025);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftShift));
    Frame(0.025);
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftShift));
    Frame(0.025);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftShift));
    // The axis gives a tenth of the movement, 30 to 3.0, while the wheel passes through unscaled.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 2.0f);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(script->finished());
}

TEST_F(InputTest, ButtonsGoThroughTheHandlerAndUnansweredOnesAreLogged) {
    std::vector<std::string> pressed;
    // Returns whether a button took the press. It captures a local by reference, so it has to be
    // replaced before the test returns, which the empty handler below does.
    Input::SetButtonPressHandler([&](const std::string& name) {
        pressed.push_back(name);
        return name != "Nope";
    });
    StartScript("button MenuBtn\nbutton Nope\nwaitframes 1\nbutton Level 3\n");
    Frame();
    // Both presses arrive in the first frame: an unanswered one is logged but does not stop the
    // script.
    EXPECT_EQ(pressed, (std::vector<std::string>{"MenuBtn", "Nope"}));
    EXPECT_TRUE(Logged("test.txt:2: button \"Nope\": no UI button of that name took the press"));
    Frame();
    // The name is the rest of the line, spaces included.
    EXPECT_EQ(pressed.back(), "Level 3");

    // An empty std::function throws when called, so the backend has to check for it and treat the
    // press as unanswered.
    Input::SetButtonPressHandler({});  // no UI at all: every press is unanswered
    StartScript("button MenuBtn\n");
    Frame();
    EXPECT_TRUE(Logged("test.txt:1: button \"MenuBtn\": no UI button"));
}

TEST_F(InputTest, ScriptFilesThatDoNotParseAreNotRun) {
    const testsupport::ScratchFolder scratch("input_script");
    const auto& dir = scratch.Path();
    const std::string bad = scratch.File("bad_input_script.txt");
    const std::string good = scratch.File("good_input_script.txt");
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before it is read.
    std::ofstream(bad) << "tap 1 2\nkey nokey down\n";
    std::ofstream(good) << "tap 1 2\n";

    EXPECT_FALSE(Input::RunScriptFile(bad));
    EXPECT_TRUE(Logged(bad + ":2: unknown key name \"nokey\""));
    // A refused file leaves no backend installed, not one with the good part of the script.
    EXPECT_EQ(Input::backend(), nullptr);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);  // not even the good first line ran

    EXPECT_FALSE(Input::RunScriptFile((dir / "missing_script.txt").string()));
    EXPECT_TRUE(Logged("missing_script.txt: cannot read the input script"));

    // The same first line as in the bad file now makes a touch, so the zero above came from the
    // refusal and not from the command.
    ASSERT_TRUE(Input::RunScriptFile(good));
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);
}

}  // namespace
