#include "app/runner/RunnerOptions.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "core/ModeTable.h"

namespace {

constexpr int kMaxFrames = 60 * 60 * 60;  // an hour of play at 60 Hz
constexpr int kMaxLevel = 999;

bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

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
    {"--store-journal", &RunnerOptions::storeJournal},  // crash tests
};
// Options whose value is checked (TakeChecked).
constexpr const char* kCheckedOptions[] = {"--frames", "--seconds", "--mode", "--level", "--seed"};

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
        const auto [ptr, ec] = std::from_chars(v.data(), end, seed);
        if (v.empty() || ec != std::errc() || ptr != end || seed > UINT32_MAX)
            error = "--seed expects a whole number from 0 to 4294967295, got \"" + v + "\"";
        else
            o.seed = static_cast<uint32_t>(seed);
    } else if (framesGiven) {
        error = "give either --frames or --seconds, once";
    } else if (a == "--frames") {
        if (!ParseInt(v, o.frames) || o.frames < 1 || o.frames > kMaxFrames)
            error = "--frames expects a whole number from 1 to " + std::to_string(kMaxFrames) + ", got \"" +
                    v + "\"";
        framesGiven = true;
    } else {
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
        if (v.empty() && a == "--screenshot") {
            error = "--screenshot expects a file name";
            return false;
        }
        o.*t.field = v;
        return true;
    }
    return TakeChecked(a, v, framesGiven, o, error);
}

}  // namespace

std::string RunnerUsage() {
    return "usage: game [--headless] [--scene NAME] [--mode MODE] [--level N] [--frames N | --seconds S]\n"
           "            [--data DIR] [--store FILE] [--script FILE] [--screenshot FILE]\n"
           "            [--autoplay [win|lose]] [--seed N] [--store-journal FILE]\n"
           "       game --help | -h (this text)\n"
           "  --headless    no window: frames on a fixed 60 Hz clock, the log on stderr (120 frames by "
           "default)\n"
           "  --screenshot  the desktop game only: a PNG of the last frame\n"
           "  --autoplay    a driver plays the mission: shoots the enemies it sees, walks to bombs and\n"
           "                hostages; \"lose\" stands still\n"
           "  --seed        start the random source from N (the same seed and script repeat a run)\n"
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
    o.frameLimit = framesGiven;
    if (o.headless && !o.screenshotFile.empty()) {
        error = "--screenshot needs the desktop game's window; the headless runner draws nothing";
        return std::nullopt;
    }
    return o;
}

std::string DefaultStorePath() {
    namespace fs = std::filesystem;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "strikesquad" / "store.db").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".local" / "share" / "strikesquad" / "store.db").string();
}

int MissionNumber(const std::string& scene) {
    int n = 0;
    if (scene.rfind("map", 0) != 0 || !ParseInt(scene.substr(3), n) || n < 1) return 0;
    return n;
}
