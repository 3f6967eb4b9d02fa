#pragma once
// Starting programs from the desktop tests: the real `game` binary and a private X server (Xvfb) on a
// display of its own choosing, with their output captured and a time limit on every wait.

#include <sys/types.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace desktoptest {

/// What a finished program left behind.
struct ProcessResult {
    int exitCode = -1;  // -1 when it was killed (time limit) or died of a signal
    bool timedOut = false;
    std::string out;  // standard output
    std::string err;  // standard error
};

/// The program found on PATH under `name`, or absent.
std::optional<std::string> FindOnPath(const std::string& name);

/// Runs `argv` (argv[0] a path) with the environment of this process plus `extraEnv` (an empty
/// value removes the variable), waits at most `limit`, and kills it when it takes longer.
ProcessResult Run(const std::vector<std::string>& argv, const std::map<std::string, std::string>& extraEnv,
                  std::chrono::seconds limit);

/// A private Xvfb server on a free display, stopped when this goes.
class XvfbServer {
public:
    /// Starts `xvfb` with a `width` x `height` 24-bit screen. Check display() for success; error()
    /// says why it failed.
    XvfbServer(const std::string& xvfb, int width, int height);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    /// ":N" once the server accepts clients; empty when it did not start.
    const std::string& display() const { return name; }
    const std::string& error() const { return problem; }

private:
    pid_t pid = -1;
    std::string name;
    std::string problem;
};

/// Whether GAME_REQUIRE_DISPLAY=1 is set: then a missing X server or GL context fails a desktop test
/// instead of skipping it (CI sets it, so a broken display set-up cannot pass as skipped).
bool DisplayRequired();

/// A private Xvfb server of `width` x `height`; null when Xvfb is not installed or does not start.
std::unique_ptr<XvfbServer> StartXvfb(int width, int height);

}  // namespace desktoptest
