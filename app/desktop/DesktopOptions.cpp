/*
 * Splits the command line between two parsers. Options named in kOwn are taken here together with
 * their value; every other argument goes, in its original order, to ParseRunnerOptions, which
 * judges it. The first error from either side ends the parse, and no partly filled options reach
 * the caller.
 */
#include "app/desktop/DesktopOptions.h"

#include <algorithm>
#include <charconv>

#include "core/ModeTable.h"

namespace {

constexpr int kMaxLevel = 999;

// Accepts only text that is a number from end to end: "12" passes, while "12x" stops at the x, so
// ptr falls short of end. A value too large for int comes back as an error in ec. On "12x" `out`
// has already become 12, so callers must go by the result alone.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

/// Takes the desktop's own option at args[i] into `o`; false with `error` when its value is bad.
bool TakeDesktopOption(const std::string& name, const std::string& value, DesktopOptions& o,
                       std::string& error) {
    if (name == "--screenshot") {
        o.screenshotFile = value;
        if (!value.empty()) return true;
        error = "--screenshot expects a file name";
        return false;
    }
    if (name == "--mode") {
        const auto mode = ModeTable::Parse(value);
        if (mode)
            o.mode = *mode;
        else
            error = "--mode expects a mode name (" + ModeTable::NameList() + ") or its number 0 to " +
                    std::to_string(ModeTable::kCount - 1) + ", got \"" + value + "\"";
        return mode.has_value();
    }
    // Only --level is left here, because the caller passes no name outside kOwn. A refused 1000
    // still lands in o.level, which does no harm as the caller then drops `o`.
    if (ParseInt(value, o.level) && o.level >= 1 && o.level <= kMaxLevel) return true;
    error =
        "--level expects a level number from 1 to " + std::to_string(kMaxLevel) + ", got \"" + value + "\"";
    return false;
}

}  // namespace

std::string DesktopUsage() {
    return "usage: game [--scene NAME] [--mode MODE] [--level N] [--frames N | --seconds S] [--screenshot "
           "FILE] "
           "[--data DIR] [--store FILE] [--script FILE]\n"
           "       game --help | -h (this text)\n"
           "       game --headless ... (the headless runner; its options below)";
}

std::optional<DesktopOptions> ParseDesktopOptions(const std::vector<std::string>& args, std::string& error) {
    static const std::string kOwn[] = {"--mode", "--level", "--screenshot"};
    DesktopOptions o;
    std::vector<std::string> runnerArgs;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless") {
            error = "--headless starts the headless runner, not the desktop game";
            return std::nullopt;
        }
        // Only noted here: neither name is in kOwn, so the option and its value still go on to the
        // runner's parser.
        if (a == "--frames" || a == "--seconds") o.frameLimit = true;
        if (std::find(std::begin(kOwn), std::end(kOwn), a) == std::end(kOwn)) {
            runnerArgs.push_back(a);
            continue;
        }
        if (i + 1 >= args.size()) {
            error = "option " + a + " needs a value";
            return std::nullopt;
        }
        // The increment consumes the value, so the loop does not read it as an option. With
        // "--scene Menu --level 3", the first two arguments go to the runner and level becomes 3.
        if (!TakeDesktopOption(a, args[++i], o, error)) return std::nullopt;
    }
    auto runner = ParseRunnerOptions(runnerArgs, error);
    if (!runner) return std::nullopt;
    o.runner = std::move(*runner);
    return o;
}
