/*
 * Turns command-line words into a checked RunnerOptions, and a RunnerOptions back into the words a
 * recording starts with. The parser walks the arguments once: flags are set on the spot, while an
 * option with a value goes either to a table of plain text fields or to a range check. Rules that
 * join several options are tested after the walk, so the order of typing does not matter to them.
 * A script's own options are merged last through the same parser, and the command line wins.
 * Failures travel as false or an empty optional, with the reason in `error`.
 */
#include "app/runner/RunnerOptions.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "core/ModeTable.h"
#include "engine/input/InputScript.h"

namespace {

constexpr int kMaxFrames = 60 * 60 * 60;  // an hour of play at 60 Hz
constexpr int kMaxLevel = 999;

// The whole text must be one decimal number: from_chars skips no blanks, takes no plus sign and
// reports overflow in `ec`. For "12x" `out` already holds 12 when the test on `ptr` fails, so
// callers must go by the result, not the value.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// strtod also accepts "inf" and "nan", and turns a number too large for a double into infinity;
// the finite check refuses all three. The end pointer must reach the end of the text, so "10s"
// fails.
bool ParseSeconds(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out);
}

// Options whose value is kept as given.
struct TextOption {
    const char* name;
    std::string RunnerOptions::*field;
};
constexpr TextOption kTextOptions[] = {
    {"--scene", &RunnerOptions::scene},
    {"--data", &RunnerOptions::dataDir},
    {"--store", &RunnerOptions::storeFile},
    {"--script", &RunnerOptions::scriptFile},
    {"--screenshot", &RunnerOptions::screenshotFile},
    {"--record", &RunnerOptions::recordFile},
    {"--store-journal", &RunnerOptions::storeJournal},  // crash tests
};
// Options whose value is checked (TakeChecked).
constexpr const char* kCheckedOptions[] = {"--frames", "--seconds", "--mode",           "--level",
                                           "--seed",   "--soak",    "--mission-seconds"};
constexpr int kMaxSoak = 100000;

// Decides whether the parser takes the next word as this option's value. A name in kCheckedOptions
// also needs its own branch in TakeChecked, because the last branch there treats whatever is left
// as --seconds.
bool IsValueOption(const std::string& a) {
    for (const TextOption& o : kTextOptions)
        if (a == o.name) return true;
    for (const char* o : kCheckedOptions)
        if (a == o) return true;
    return false;
}

/// Takes a checked option's value into `o`; false with `error` when the value is bad.
bool TakeChecked(const std::string& a, const std::string& v, bool& framesGiven, RunnerOptions& o,
                 std::string& error) {
    // The result is read off `error` at the end, so `error` has to be empty on entry.
    if (a == "--mode") {
        if (const auto mode = ModeTable::Parse(v))
            o.mode = *mode;
        else
            error = "--mode expects a mode name (" + ModeTable::NameList() + ") or its number 0 to " +
                    std::to_string(ModeTable::kCount - 1) + ", got \"" + v + "\"";
    } else if (a == "--level") {
        if (!ParseInt(v, o.level) || o.level < 1 || o.level > kMaxLevel)
            error = "--level expects a level number from 1 to " + std::to_string(kMaxLevel) + ", got \"" + v +
                    "\"";
    } else if (a == "--seed") {
        unsigned long long seed = 0;
        const char* end = v.data() + v.size();
        // Read into a wider type than the field, so that 4294967296 is refused by the comparison
        // instead of wrapping to 0. An unsigned from_chars takes no minus sign, which refuses
        // "-1".
        const auto [ptr, ec] = std::from_chars(v.data(), end, seed);
        if (v.empty() || ec != std::errc() || ptr != end || seed > UINT32_MAX)
            error = "--seed expects a whole number from 0 to 4294967295, got \"" + v + "\"";
        else
            o.seed = static_cast<uint32_t>(seed);
    } else if (a == "--soak") {
        if (!ParseInt(v, o.soak) || o.soak < 1 || o.soak > kMaxSoak)
            error = "--soak expects a number of missions from 1 to " + std::to_string(kMaxSoak) + ", got \"" +
                    v + "\"";
    } else if (a == "--mission-seconds") {
        if (!ParseInt(v, o.soakMissionSeconds) || o.soakMissionSeconds < 1 || o.soakMissionSeconds > 3600)
            error = "--mission-seconds expects a whole number from 1 to 3600, got \"" + v + "\"";
    } else if (framesGiven) {
        // Only --frames and --seconds get this far. Both write o.frames, so a second one of either
        // kind is refused rather than letting the last win.
        error = "give either --frames or --seconds, once";
    } else if (a == "--frames") {
        if (!ParseInt(v, o.frames) || o.frames < 1 || o.frames > kMaxFrames)
            error = "--frames expects a whole number from 1 to " + std::to_string(kMaxFrames) + ", got \"" +
                    v + "\"";
        framesGiven = true;
    } else {
        // Seconds become frames at 60 a second, rounded up: 2.5 gives 150, and 0.01 gives 0.6 and
        // so 1 frame. The tiny amount subtracted keeps a product that rounding left a hair above a
        // whole number from costing one more frame.
        double seconds = 0;
        if (!ParseSeconds(v, seconds) || seconds <= 0 || seconds * 60 > kMaxFrames)
            error = "--seconds expects a positive number up to 3600, got \"" + v + "\"";
        else
            o.frames = static_cast<int>(std::ceil(seconds * 60.0 - 1e-9));
        framesGiven = true;
    }
    return error.empty();
}

/// Takes one option's value into `o`; false with `error` when the value is bad.
bool TakeValue(const std::string& a, const std::string& v, bool& framesGiven, RunnerOptions& o,
               std::string& error) {
    for (const TextOption& t : kTextOptions) {
        if (a != t.name) continue;
        // In these two fields an empty name means the option was not given, so an empty value
        // would otherwise be ignored without a word.
        if (v.empty() && (a == "--screenshot" || a == "--record")) {
            error = a + " expects a file name";
            return false;
        }
        o.*t.field = v;
        return true;
    }
    return TakeChecked(a, v, framesGiven, o, error);
}

// --- Recorded sessions: the options a script's `run` line may give --------------------------------

// What makes a run repeat: the mission and its start. The rest (files, length) is the replayer's.
constexpr const char* kScriptRunOptions[] = {"--scene", "--mode", "--level", "--seed", "--autoplay"};

bool Given(const std::vector<std::string>& args, const char* option) {
    for (const std::string& a : args)
        if (a == option) return true;
    return false;
}

/// The script's `run` options fill in what the command line `args` left out of `o`.
bool TakeScriptOptions(const std::vector<std::string>& args, RunnerOptions& o, std::string& error) {
    const auto script = eng::InputScript::Load(o.scriptFile, error);
    if (!script) return false;
    const std::vector<std::string>& words = script->runOptions();
    if (words.empty()) return true;
    const std::string where = script->fileName() + ":" + std::to_string(script->runLine()) + ": run: ";
    for (const std::string& w : words) {
        // Words without dashes are values, which the parser judges below. Refusing other names
        // first also keeps --script out of that call, so it cannot load a further script and
        // recurse again.
        if (w.rfind("--", 0) != 0) continue;
        bool allowed = false;
        for (const char* name : kScriptRunOptions) allowed = allowed || w == name;
        if (!allowed) {
            error = where + w +
                    " cannot come from a script (only --scene, --mode, --level, --seed and --autoplay)";
            return false;
        }
    }
    std::string problem;
    const auto recorded = ParseRunnerOptions(words, problem);
    if (!recorded) {
        error = where + problem;
        return false;
    }
    // Copying a field the script did not set is harmless: `recorded` holds the default, and so
    // does `o`, as the command line did not give it either. With `--seed 7` typed and `--scene
    // map3 --seed 5` recorded, the result is map3 with seed 7.
    if (!Given(args, "--scene")) o.scene = recorded->scene;
    if (!Given(args, "--mode")) o.mode = recorded->mode;
    if (!Given(args, "--level")) o.level = recorded->level;
    if (!Given(args, "--seed")) o.seed = recorded->seed;
    if (!Given(args, "--autoplay")) o.autoplay = recorded->autoplay;
    return true;
}

}  // namespace

// Leaves out what is not set, so that reading the words back gives the same five fields. The seed
// is tested for presence, not value: seed 0 is still written. Scene "map3", mode 2 and autoplay 2
// become `--scene map3 --mode 2 --autoplay lose`.
std::vector<std::string> RecordedRunOptions(const RunnerOptions& o) {
    std::vector<std::string> words;
    if (!o.scene.empty()) words.insert(words.end(), {"--scene", o.scene});
    if (o.mode >= 0) words.insert(words.end(), {"--mode", std::to_string(o.mode)});
    if (o.level > 0) words.insert(words.end(), {"--level", std::to_string(o.level)});
    if (o.seed) words.insert(words.end(), {"--seed", std::to_string(*o.seed)});
    if (o.autoplay != 0) words.insert(words.end(), {"--autoplay", o.autoplay == 2 ? "lose" : "win"});
    return words;
}

std::string RunnerUsage() {
    return "usage: game [--headless] [--scene NAME] [--mode MODE] [--level N] [--frames N | --seconds S]\n"
           "            [--data DIR] [--store FILE] [--script FILE] [--screenshot FILE]\n"
           "            [--autoplay [win|lose]] [--seed N] [--soak N [--mission-seconds S]]\n"
           "            [--record FILE] [--store-journal FILE]\n"
           "       game --help | -h (this text)\n"
           "  --headless    no window: frames on a fixed 60 Hz clock, the log on stderr (120 frames by "
           "default)\n"
           "  --screenshot  the desktop game only: a PNG of the last frame\n"
           "  --autoplay    a driver plays the mission: shoots the enemies it sees, walks to bombs and\n"
           "                hostages; \"lose\" stands still (or meets the enemies unarmed where no\n"
           "                countdown ends the mission)\n"
           "  --seed        start the random source from N (the same seed and script repeat a run)\n"
           "  --soak        N missions back to back in one headless process over every mode and map,\n"
           "                won and lost, paused, restarted and left; prints counts of live objects,\n"
           "                textures, sounds and routines and fails when they grow (the store stays in\n"
           "                memory unless --store is given); --mission-seconds bounds each mission\n"
           "  --record      the desktop game only: the session's input written as a script that\n"
           "                --headless --script FILE replays (frames then run on a fixed 60 Hz clock)\n"
           "  --store-journal  crash tests: each state the store loads or saves, one JSON line each";
}

std::optional<RunnerOptions> ParseRunnerOptions(const std::vector<std::string>& args, std::string& error) {
    RunnerOptions o;
    bool framesGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless") {
            o.headless = true;
            continue;
        }
        if (a == "--autoplay") {
            // The style word is optional: "--autoplay" alone plays to win.
            o.autoplay = 1;
            // Only the exact words are consumed. In `--autoplay --seed 5` the next word is left
            // for the next turn of the loop.
            if (i + 1 < args.size() && (args[i + 1] == "win" || args[i + 1] == "lose"))
                o.autoplay = args[++i] == "win" ? 1 : 2;
            continue;
        }
        if (!IsValueOption(a)) {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = "option " + a + " needs a value";
            return std::nullopt;
        }
        if (!TakeValue(a, args[++i], framesGiven, o, error)) return std::nullopt;
    }
    // The number alone cannot show that a length was asked for, since `--frames 120` equals the
    // default.
    o.frameLimit = framesGiven;
    if (o.soak > 0) {
        if (!o.scene.empty() || o.mode >= 0 || o.level > 0 || o.autoplay != 0 || !o.scriptFile.empty() ||
            framesGiven) {
            error =
                "--soak chooses its own missions, driver and length: it takes none of --scene, --mode, "
                "--level, --autoplay, --script, --frames, --seconds";
            return std::nullopt;
        }
        if (!o.screenshotFile.empty()) {
            error = "--screenshot needs the desktop game's window; the soak runs headless";
            return std::nullopt;
        }
        // Must come before the checks below: `--soak 5 --record f` is refused there as a headless
        // recording.
        o.headless = true;
        o.memoryStore = o.storeFile.empty();
    }
    if (o.headless && !o.screenshotFile.empty()) {
        error = "--screenshot needs the desktop game's window; the headless runner draws nothing";
        return std::nullopt;
    }
    if (!o.recordFile.empty() && (o.headless || !o.scriptFile.empty())) {
        error = o.headless ? "--record records the window's input; the headless runner has none"
                           : "--record records the window's input; with --script the script is the input";
        return std::nullopt;
    }
    // The rules above need no second pass after this: a soak takes no script, and the other rules
    // look at none of the fields a script may fill.
    if (!o.scriptFile.empty() && !TakeScriptOptions(args, o, error)) return std::nullopt;
    return o;
}

std::string DefaultStorePath() {
    namespace fs = std::filesystem;
    // A variable that is set but empty counts as unset. Without HOME as well, the path is relative
    // to the working directory. Only the name is built here; no folder is created.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "strikesquad" / "store.db").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".local" / "share" / "strikesquad" / "store.db").string();
}

int MissionNumber(const std::string& scene) {
    int n = 0;
    // "map12" gives 12, while "map", "map3b" and "map0" give 0. The prefix test runs first, so
    // substr(3) has at least three characters to skip.
    if (scene.rfind("map", 0) != 0 || !ParseInt(scene.substr(3), n) || n < 1) return 0;
    return n;
}
