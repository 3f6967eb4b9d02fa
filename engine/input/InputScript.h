#pragma once
// A script of timed input events for tests and the headless runner: touches, taps, drags, keys, the
// mouse and presses of named UI buttons, one command a line. Parsed and checked whole before it runs.

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"

namespace eng {

/// Script format: text, one command per line; '#' starts a comment that runs to the end of the line;
/// blank lines are ignored; words are separated by spaces or tabs. Positions are screen pixels with
/// the origin at the bottom-left corner and y up; times are real seconds (a paused game does not stop
/// a script). Commands run in order within a frame until one of them waits:
///
///   wait <seconds>                      the next command runs on the first frame at least that many
///                                       seconds (of frame times) later
///   waitframes <n>                      the next command runs n frames later (0: at once)
///   touch <finger> down <x> <y>         finger (0..99) goes down
///   touch <finger> move <x> <y>         a finger that is down moves
///   touch <finger> up                   a finger that is down lifts
///   touch <finger> cancel               a finger that is down is cancelled (the system took it)
///   touch <finger> drag <x1> <y1> <x2> <y2> <seconds>
///                                       the finger goes down at (x1, y1) (or, when already down,
///                                       moves there), then moves in a straight line to (x2, y2)
///                                       over the seconds, one step each frame, and stays down; the
///                                       script waits for the drag to end
///   tap <x> <y>                         a finger of its own goes down and lifts: Began in this
///                                       frame, Ended in the next; the script does not wait
///   key <name> down|up                  a key goes down or up; names as in KeyCode.h ("space",
///                                       "left shift", "c"); a name may have spaces
///   press <name> <seconds>              the key goes down, and up after the seconds; the script waits
///   mouse move <dx> <dy>                the cursor moves by (dx, dy) pixels
///   mouse to <x> <y>                    the cursor moves to (x, y)
///   mouse button <0|1|2> down|up        a mouse button (left, right, middle)
///   mouse wheel <notches>               the wheel turns (positive away from the user)
///   button <objectName>                 a press of the UI button with that object name, through
///                                       Input::SetButtonPressHandler; an unanswered press logs an
///                                       error with the script line, and the script goes on
///   screen <width> <height>             the screen becomes that many pixels (a window resized);
///                                       given before the first wait, the size holds from the start
///   end                                 the run ends with this frame (a recorded session's length);
///                                       the runners stop there unless told a number of frames
///   run <option> ...                    the runner options the script was made with (--scene map1
///                                       --mode 8 --seed 7); only before every other command. The
///                                       script keeps the words, the runner reads them.
///
/// Checks before anything runs: unknown commands, missing or extra words, bad values (numbers that are
/// not finite, negative seconds or frames, fingers outside 0..99, unknown key names), and the order of
/// downs and ups: a finger or key cannot go down twice, or move or go up while it is not down. Every
/// problem is reported as "<file>:<line>: <what>"; a script with any problem is not run at all.
/// At the end of a script the fingers and keys still down stay down.
///
/// Example:
///   # open the store, then turn the view with a drag on the right half of the screen
///   button StoreBtn
///   wait 2.5
///   touch 1 drag 900 300 1100 320 0.5
///   touch 1 up
///   press w 1.5                         # walk forward for a second and a half
struct InputCommand {
    enum class Kind {
        Wait,
        WaitFrames,
        TouchDown,
        TouchMove,
        TouchDrag,
        TouchUp,
        Tap,
        Key,
        Press,
        MouseMove,
        MouseButton,
        MouseWheel,
        Button,
        TouchCancel,
        MouseTo,
        Screen,
        End
    };
    Kind kind = Kind::Wait;
    int line = 0;                 // 1-based line in the script file
    int number = 0;               // the finger, the frames of waitframes, or the mouse button
    glm::vec2 from{0.0f};         // down / move / tap / mouse to position, drag start, screen size
    glm::vec2 to{0.0f};           // drag end; the motion of mouse move
    float seconds = 0.0f;         // wait, drag and press length; the notches of mouse wheel
    KeyCode key = KeyCode::None;  // key and press
    bool down = true;             // key and mouse button: down or up
    std::string name{};           // button: the object name
};

class InputScript {
public:
    /// Parses and checks a whole script. Absent when there is any problem; then `error` holds every
    /// problem, one "<fileName>:<line>: <what>" per line.
    static std::optional<InputScript> Parse(std::string_view text, const std::string& fileName,
                                            std::string& error);
    /// Reads the file at `path` (as given, not under the data folder) and parses it.
    static std::optional<InputScript> Load(const std::string& path, std::string& error);

    const std::string& fileName() const { return file; }
    const std::vector<InputCommand>& commands() const { return list; }
    /// The words of the `run` lines, in order, without the word "run".
    const std::vector<std::string>& runOptions() const { return options; }
    /// The line of the first `run` line; 0 when there is none.
    int runLine() const { return firstRunLine; }

    /// Fingers a script may name; taps use their own fingers from kFirstTapFinger on.
    static constexpr int kMaxScriptFinger = 99;
    static constexpr int kFirstTapFinger = 100;

private:
    std::string file;
    std::vector<InputCommand> list;
    std::vector<std::string> options;
    int firstRunLine = 0;
};

}  // namespace eng
