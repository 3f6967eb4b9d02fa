/*
 * Turns script text into a list of InputCommand values, or into a list of every problem found.
 * Load reads a file and hands its text to InputScript::Parse, which cuts it into lines, drops
 * comments, splits words and gives each non-blank line to one LineParser. That parser lives for
 * the whole script, because the fingers and keys left down by earlier lines decide whether later
 * ones are valid. Handlers report problems by appending to the caller's error string, and parsing
 * goes on after them; a string that is not empty at the end rejects the script.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace eng {
namespace {

using Kind = InputCommand::Kind;
using Words = std::vector<std::string_view>;

// A carriage return counts as a space, so scripts saved with Windows line ends read the same.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The words are views into the line, so they are valid only while the script text lives. Whatever
// a command keeps must be copied into a std::string.
Words SplitWords(std::string_view line) {
    Words words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        const size_t start = i;
        while (i < line.size() && !IsSpace(line[i])) ++i;
        // Trailing spaces leave start at the end of the line with nothing after it; the test keeps
        // that from becoming an empty word.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Rebuilds a name of several words from the range [from, to). Any run of spaces or tabs between
// words becomes one space, so "left   shift" is looked up as "left shift".
std::string Join(const Words& words, size_t from, size_t to) {
    std::string text;
    for (size_t i = from; i < to && i < words.size(); ++i) {
        if (!text.empty()) text += ' ';
        text += words[i];
    }
    return text;
}

std::string Quoted(std::string_view word) { return "\"" + std::string(word) + "\""; }

/// Parses one line's words into a command, and checks the downs and ups of fingers and keys in
/// script order (the script has no branches, so the order of its lines is the order they run).
class LineParser {
public:
    // Keeps references to all three arguments, so they must outlive the parser. Errors and run
    // words land directly in the caller's objects.
    LineParser(const std::string& fileName, std::string& errors, std::vector<std::string>& runWords)
        : file(fileName), out(errors), runOptions(runWords) {}

    // Needs at least one word. An empty result means either an error, which has then been added to
    // `out`, or a run line, which gives no command.
    std::optional<InputCommand> Parse(const Words& w, int lineNumber);

private:
    using Handler = std::optional<InputCommand> (LineParser::*)(const Words&);
    // Pairs a command's first word with the member function that parses the whole line, that word
    // included as w[0].
    struct Entry {
        std::string_view word;
        Handler handler;
    };

    std::optional<InputCommand> Wait(const Words& w);
    std::optional<InputCommand> WaitFrames(const Words& w);
    std::optional<InputCommand> TouchCommand(const Words& w);
    std::optional<InputCommand> Tap(const Words& w);
    std::optional<InputCommand> KeyCommand(const Words& w);
    std::optional<InputCommand> Press(const Words& w);
    std::optional<InputCommand> Mouse(const Words& w);
    std::optional<InputCommand> Button(const Words& w);
    std::optional<InputCommand> Screen(const Words& w);
    std::optional<InputCommand> End(const Words& w);
    std::optional<InputCommand> Run(const Words& w);

    std::optional<InputCommand> TouchDownOrMove(const Words& w, int finger, Kind kind);
    std::optional<InputCommand> TouchDrag(const Words& w, int finger);

    bool Count(const Words& w, size_t expected, const char* usage);
    std::optional<float> Number(std::string_view word, const char* what);
    std::optional<float> Seconds(std::string_view word);
    std::optional<int> Integer(std::string_view word, const char* what, int lowest, int highest);
    std::optional<glm::vec2> Point(const Words& w, size_t at);
    std::optional<KeyCode> Key(const std::string& name);
    std::optional<bool> DownOrUp(std::string_view word);
    bool SetKey(KeyCode key, bool down);
    void Error(const std::string& what);

    const std::string& file;
    std::string& out;
    int line = 0;
    // Fingers and keys that are down after the lines parsed so far. A line changes these sets only
    // once its own values have passed their checks.
    std::set<int> fingersDown;
    std::set<KeyCode> keysDown;
    std::vector<std::string>& runOptions;
    bool sawCommand = false;  // a line other than `run` came already
    bool ended = false;       // an `end` came already
};

std::optional<InputCommand> LineParser::Parse(const Words& w, int lineNumber) {
    static constexpr Entry kCommands[] = {
        {"wait", &LineParser::Wait},
        {"waitframes", &LineParser::WaitFrames},
        {"touch", &LineParser::TouchCommand},
        {"tap", &LineParser::Tap},
        {"key", &LineParser::KeyCommand},
        {"press", &LineParser::Press},
        {"mouse", &LineParser::Mouse},
        {"button", &LineParser::Button},
        {"screen", &LineParser::Screen},
        {"end", &LineParser::End},
        {"run", &LineParser::Run},
    };
    line = lineNumber;
    for (const Entry& e : kCommands) {
        if (e.word != w[0]) continue;
        // Tested only after the word has matched, so an unknown word after end is reported as an
        // unknown command instead.
        if (ended) {
            Error("nothing may follow end (found " + Quoted(w[0]) + ")");
            return std::nullopt;
        }
        // Set before the handler runs, so even a malformed command makes a later run line an
        // error.
        if (e.word != "run") sawCommand = true;
        auto command = (this->*e.handler)(w);
        if (command) command->line = lineNumber;
        return command;
    }
    Error("unknown command " + Quoted(w[0]) +
          " (expected wait, waitframes, touch, tap, key, press, mouse, button, screen, end or run)");
    return std::nullopt;
}

std::optional<InputCommand> LineParser::Wait(const Words& w) {
    if (!Count(w, 2, "wait <seconds>")) return std::nullopt;
    const auto s = Seconds(w[1]);
    if (!s) return std::nullopt;
    return InputCommand{.kind = Kind::Wait, .seconds = *s};
}

std::optional<InputCommand> LineParser::WaitFrames(const Words& w) {
    if (!Count(w, 2, "waitframes <n>")) return std::nullopt;
    // Zero is allowed and means no wait; the upper bound is 1073741824 frames.
    const auto n = Integer(w[1], "frame count", 0, 1 << 30);
    if (!n) return std::nullopt;
    return InputCommand{.kind = Kind::WaitFrames, .number = *n};
}

std::optional<InputCommand> LineParser::TouchCommand(const Words& w) {
    // Only the minimum is checked here, because the exact number of words depends on the action: 3
    // for up, 5 for down, 8 for drag.
    if (w.size() < 3) {
        Error("expected touch <finger> down|move|up|cancel|drag ...");
        return std::nullopt;
    }
    const auto finger = Integer(w[1], "finger", 0, InputScript::kMaxScriptFinger);
    if (!finger) return std::nullopt;
    const std::string_view action = w[2];
    if (action == "down") return TouchDownOrMove(w, *finger, Kind::TouchDown);
    if (action == "move") return TouchDownOrMove(w, *finger, Kind::TouchMove);
    if (action == "drag") return TouchDrag(w, *finger);
    if (action != "up" && action != "cancel") {
        Error("touch: expected down, move, up, cancel or drag, found " + Quoted(action));
        return std::nullopt;
    }
    const std::string usage = "touch <finger> " + std::string(action);
    if (!Count(w, 3, usage.c_str())) return std::nullopt;
    // erase returns how many entries it removed, so one call both checks that the finger was down
    // and marks it as lifted.
    if (!fingersDown.erase(*finger)) {
        Error("touch " + std::to_string(*finger) + " " + std::string(action) + ": that finger is not down");
        return std::nullopt;
    }
    return InputCommand{.kind = action == "up" ? Kind::TouchUp : Kind::TouchCancel, .number = *finger};
}

std::optional<InputCommand> LineParser::TouchDownOrMove(const Words& w, int finger, Kind kind) {
    const bool isDown = kind == Kind::TouchDown;
    if (!Count(w, 5, isDown ? "touch <finger> down <x> <y>" : "touch <finger> move <x> <y>"))
        return std::nullopt;
    const auto at = Point(w, 3);
    if (!at) return std::nullopt;
    const bool wasDown = fingersDown.count(finger) > 0;
    // One comparison covers both mistakes: a down for a finger that is down (true, true) and a
    // move for one that is not (false, false).
    if (isDown == wasDown) {
        Error("touch " + std::to_string(finger) +
              (isDown ? " down: that finger is already down" : " move: that finger is not down"));
        return std::nullopt;
    }
    // Needed for a down; for a move the finger is already in the set and nothing changes.
    fingersDown.insert(finger);
    return InputCommand{.kind = kind, .number = finger, .from = *at};
}

std::optional<InputCommand> LineParser::TouchDrag(const Words& w, int finger) {
    if (!Count(w, 8, "touch <finger> drag <x1> <y1> <x2> <y2> <seconds>")) return std::nullopt;
    // All three values are read before any is tested, so a line with several bad numbers reports
    // each of them.
    const auto from = Point(w, 3);
    const auto to = Point(w, 5);
    const auto s = Seconds(w[7]);
    if (!from || !to || !s) return std::nullopt;
    // A drag may start with the finger up or down, so there is no order check. The finger counts
    // as down afterwards: touch 1 up may follow, a second touch 1 down may not.
    fingersDown.insert(finger);
    return InputCommand{.kind = Kind::TouchDrag, .number = finger, .from = *from, .to = *to, .seconds = *s};
}

// A tap leaves fingersDown alone: its fingers start at kFirstTapFinger, above the range a script
// can name, so it cannot clash with a touch line.
std::optional<InputCommand> LineParser::Tap(const Words& w) {
    if (!Count(w, 3, "tap <x> <y>")) return std::nullopt;
    const auto at = Point(w, 1);
    if (!at) return std::nullopt;
    return InputCommand{.kind = Kind::Tap, .from = *at};
}

std::optional<InputCommand> LineParser::KeyCommand(const Words& w) {
    if (w.size() < 3) {
        Error("expected key <name> down|up");
        return std::nullopt;
    }
    // The last word is the action and everything between is the name: key left shift down gives
    // "left shift" and "down".
    const auto key = Key(Join(w, 1, w.size() - 1));
    const auto down = DownOrUp(w.back());
    // SetKey comes last in the chain, so a line with a bad name or action leaves keysDown as it
    // was.
    if (!key || !down || !SetKey(*key, *down)) return std::nullopt;
    return InputCommand{.kind = Kind::Key, .key = *key, .down = *down};
}

std::optional<InputCommand> LineParser::Press(const Words& w) {
    if (w.size() < 3) {
        Error("expected press <name> <seconds>");
        return std::nullopt;
    }
    const auto key = Key(Join(w, 1, w.size() - 1));
    const auto s = Seconds(w.back());
    if (!key || !s) return std::nullopt;
    // The key is not added to keysDown, because the script waits until the press is over and the
    // key is up again by the next line.
    if (keysDown.count(*key)) {
        Error("press " + std::string(KeyCodeName(*key)) + ": that key is already down");
        return std::nullopt;
    }
    return InputCommand{.kind = Kind::Press, .seconds = *s, .key = *key};
}

std::optional<InputCommand> LineParser::Mouse(const Words& w) {
    // A bare mouse line gives an empty action, which matches no branch and reaches the error at
    // the end.
    const std::string_view action = w.size() > 1 ? w[1] : std::string_view();
    if (action == "move") {
        if (!Count(w, 4, "mouse move <dx> <dy>")) return std::nullopt;
        const auto by = Point(w, 2);
        if (!by) return std::nullopt;
        // A motion goes into `to`, while the absolute form below puts its position into `from`;
        // whoever runs the commands must read the matching field.
        return InputCommand{.kind = Kind::MouseMove, .to = *by};
    }
    if (action == "to") {
        if (!Count(w, 4, "mouse to <x> <y>")) return std::nullopt;
        const auto at = Point(w, 2);
        if (!at) return std::nullopt;
        return InputCommand{.kind = Kind::MouseTo, .from = *at};
    }
    if (action == "wheel") {
        if (!Count(w, 3, "mouse wheel <notches>")) return std::nullopt;
        const auto notches = Number(w[2], "wheel notches");
        if (!notches) return std::nullopt;
        // The notches travel in the seconds field. They are read with Number and not Seconds,
        // since the wheel may turn by a negative amount.
        return InputCommand{.kind = Kind::MouseWheel, .seconds = *notches};
    }
    if (action == "button") {
        if (!Count(w, 4, "mouse button <0|1|2> down|up")) return std::nullopt;
        const auto button = Integer(w[2], "mouse button", 0, 2);
        const auto down = DownOrUp(w[3]);
        if (!button || !down) return std::nullopt;
        // Buttons are tracked as key codes counted from Mouse0, so button 2 is Mouse0 + 2. This
        // shares keysDown with the key lines, and a button held by one form cannot go down again
        // through the other.
        if (!SetKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + *button), *down))
            return std::nullopt;
        return InputCommand{.kind = Kind::MouseButton, .number = *button, .down = *down};
    }
    Error("mouse: expected move, to, wheel or button, found " + Quoted(action));
    return std::nullopt;
}

std::optional<InputCommand> LineParser::Button(const Words& w) {
    if (w.size() < 2) {
        Error("expected button <objectName>");
        return std::nullopt;
    }
    // The name is everything after the first word, with inner gaps reduced to one space. It cannot
    // contain '#', which has already been cut off as a comment.
    return InputCommand{.kind = Kind::Button, .name = Join(w, 1, w.size())};
}

std::optional<InputCommand> LineParser::Screen(const Words& w) {
    if (!Count(w, 3, "screen <width> <height>")) return std::nullopt;
    constexpr int kLargest = 16384;
    const auto width = Integer(w[1], "screen width", 1, kLargest);
    const auto height = Integer(w[2], "screen height", 1, kLargest);
    if (!width || !height) return std::nullopt;
    // The size is stored as floats in `from`; whole numbers up to 16384 convert without rounding.
    return InputCommand{.kind = Kind::Screen,
                        .from = glm::vec2(static_cast<float>(*width), static_cast<float>(*height))};
}

std::optional<InputCommand> LineParser::End(const Words& w) {
    if (!Count(w, 1, "end")) return std::nullopt;
    // Set only for a well-formed line: "end now" is an error and does not make the lines after it
    // errors too.
    ended = true;
    return InputCommand{.kind = Kind::End};
}

std::optional<InputCommand> LineParser::Run(const Words& w) {
    if (w.size() < 2) {
        Error("expected run <option> ...");
    } else if (sawCommand) {
        Error("run: the runner options come before every other command");
    } else {
        // Several run lines add to the same list in order. The words are copied, so they no longer
        // depend on the script text.
        for (size_t i = 1; i < w.size(); ++i) runOptions.emplace_back(w[i]);
    }
    return std::nullopt;
}

bool LineParser::Count(const Words& w, size_t expected, const char* usage) {
    if (w.size() == expected) return true;
    Error(std::string(w.size() < expected ? "missing words" : "extra words") + ": expected " + usage);
    return false;
}

std::optional<float> LineParser::Number(std::string_view word, const char* what) {
    float value = 0.0f;
    // from_chars takes a dot as the decimal point in any locale and stops at the first character
    // that does not fit, so "1.5x" is caught by comparing `end`. It also accepts "inf" and "nan",
    // which is why isfinite is tested.
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        Error(std::string(what) + ": expected a number, found " + Quoted(word));
        return std::nullopt;
    }
    return value;
}

std::optional<float> LineParser::Seconds(std::string_view word) {
    const auto s = Number(word, "seconds");
    if (s && *s < 0.0f) {
        Error("seconds: expected 0 or more, found " + Quoted(word));
        return std::nullopt;
    }
    return s;
}

// The bounds are inclusive. "2.5" fails because reading stops at the dot, and a value too large
// for an int fails through `ec`.
std::optional<int> LineParser::Integer(std::string_view word, const char* what, int lowest, int highest) {
    int value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || value < lowest || value > highest) {
        Error(std::string(what) + ": expected a whole number from " + std::to_string(lowest) + " to " +
              std::to_string(highest) + ", found " + Quoted(word));
        return std::nullopt;
    }
    return value;
}

// Reads w[at] and w[at + 1] without a bounds check, so callers run Count first. Both are parsed
// before the test, so two bad coordinates give two errors.
std::optional<glm::vec2> LineParser::Point(const Words& w, size_t at) {
    const auto x = Number(w[at], "x");
    const auto y = Number(w[at + 1], "y");
    if (!x || !y) return std::nullopt;
    return glm::vec2(*x, *y);
}

std::optional<KeyCode> LineParser::Key(const std::string& name) {
    std::string problem;
    const auto key = KeyCodeFromName(name, &problem);
    if (!key) Error(problem);
    return key;
}

std::optional<bool> LineParser::DownOrUp(std::string_view word) {
    if (word == "down") return true;
    if (word == "up") return false;
    Error("expected down or up, found " + Quoted(word));
    return std::nullopt;
}

// Records a key change that really is one; a repeated down or up is reported, returns false and
// leaves the set untouched.
bool LineParser::SetKey(KeyCode key, bool down) {
    const bool wasDown = keysDown.count(key) > 0;
    if (down == wasDown) {
        Error(std::string("key ") + KeyCodeName(key) + (down ? ": already down" : ": not down"));
        return false;
    }
    if (down)
        keysDown.insert(key);
    else
        keysDown.erase(key);
    return true;
}

void LineParser::Error(const std::string& what) {
    // The line break goes before each message except the first, so the text never ends with one.
    if (!out.empty()) out += '\n';
    out += file + ":" + std::to_string(line) + ": " + what;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, const std::string& fileName,
                                              std::string& error) {
    // Must be emptied first: the final test takes any text here as a failure, so a message left
    // from an earlier call would reject a good script.
    error.clear();
    InputScript script;
    script.file = fileName;
    LineParser parser(fileName, error, script.options);
    int lineNumber = 0;
    size_t start = 0;
    // With <=, empty text and text ending in a line break yield one last empty line, which is
    // skipped. Without a final line break, `end` is the text size and start = end + 1 stops the
    // loop.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string_view lineText = text.substr(start, end - start);
        start = end + 1;
        // Blank and comment lines count too, so reported numbers match what an editor shows.
        ++lineNumber;
        if (const size_t hash = lineText.find('#'); hash != std::string_view::npos)
            lineText = lineText.substr(0, hash);
        const Words words = SplitWords(lineText);
        if (words.empty()) continue;
        if (words[0] == "run" && script.firstRunLine == 0) script.firstRunLine = lineNumber;
        if (auto command = parser.Parse(words, lineNumber)) script.list.push_back(std::move(*command));
    }
    if (!error.empty()) return std::nullopt;
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot read the input script";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The temporary string lives until Parse returns, and the script holds copies, so no view
    // outlasts it.
    return Parse(text.str(), path, error);
}

}  // namespace eng
