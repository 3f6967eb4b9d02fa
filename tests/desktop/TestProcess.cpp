/*
 * Starts child programs for the desktop tests with posix_spawn and puts a deadline on waiting for
 * them. Run sends the child's output to temporary files, polls for its exit, kills it when time
 * runs out and reads the files back once it is gone. XvfbServer instead keeps its child running
 * for the object's lifetime and learns the display number through a pipe. Its constructor reports
 * failure through stored text and an empty display name, which StartXvfb turns into a null
 * pointer.
 */
#include "TestProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace desktoptest {
namespace {

using Clock = std::chrono::steady_clock;

// Inherited entries whose key appears in `extra` are dropped before the new ones are added, so a
// key cannot occur twice with two values. For example, {"DISPLAY", ""} drops the variable and adds
// nothing back.
std::vector<std::string> Environment(const std::map<std::string, std::string>& extra) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string key = entry.substr(0, entry.find('='));
        if (!extra.contains(key)) env.push_back(entry);
    }
    for (const auto& [key, value] : extra)
        if (!value.empty()) env.push_back(key + "=" + value);
    return env;
}

// The pointers refer into `strings`, which must outlive them and stay unchanged while they are
// used. The closing null is the end mark posix_spawn needs.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> p;
    for (std::string& s : strings) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// Waits for `pid` until `deadline`; the exit code, -1 for a signal, absent on time-out.
std::optional<int> WaitFor(pid_t pid, Clock::time_point deadline) {
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (done < 0) return -1;
        // The time is checked after waitpid, so a child that has already exited still yields its
        // exit code even when the deadline has passed.
        if (Clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// SIGKILL cannot be caught or ignored, so the blocking wait ends, and it also reaps the child so
// that no zombie is left.
void Kill(pid_t pid) {
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

}  // namespace

std::optional<std::string> FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    // An empty PATH entry means the current directory, by long-standing shell convention.
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const auto candidate = std::filesystem::path(dir.empty() ? "." : dir) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return std::nullopt;
}

ProcessResult Run(const std::vector<std::string>& argv, const std::map<std::string, std::string>& extraEnv,
                  std::chrono::seconds limit) {
    const auto stem =
        std::filesystem::temp_directory_path() / ("desktoptest_" + std::to_string(getpid()) + "_" +
                                                  std::to_string(Clock::now().time_since_epoch().count()));
    const std::string outPath = stem.string() + ".out", errPath = stem.string() + ".err";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Files are used instead of pipes because nobody reads the output until the child has ended; a
    // full pipe would block it until the time limit.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<std::string> args = argv;
    std::vector<std::string> env = Environment(extraEnv);
    ProcessResult result;
    pid_t pid = -1;
    // posix_spawn returns the error number itself and does not search PATH. The temporary pointer
    // arrays live until the end of this statement, which is long enough for the call.
    const int spawned =
        posix_spawn(&pid, args[0].c_str(), &files, nullptr, Pointers(args).data(), Pointers(env).data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        result.err = "cannot start " + args[0] + ": " + std::strerror(spawned);
        return result;
    }
    const auto code = WaitFor(pid, Clock::now() + limit);
    if (!code) Kill(pid);
    result.timedOut = !code;
    result.exitCode = code.value_or(-1);
    result.out = ReadAll(outPath);
    result.err = ReadAll(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return result;
}

XvfbServer::XvfbServer(const std::string& xvfb, int width, int height) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        problem = std::string("pipe: ") + std::strerror(errno);
        return;
    }
    // The server writes the display number it chose to descriptor 3 once it accepts clients.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&files, fds[1], 3);
    std::vector<std::string> args = {
        xvfb,        "-displayfd", "3",
        "-screen",   "0",          std::to_string(width) + "x" + std::to_string(height) + "x24",
        "-nolisten", "tcp"};
    const int spawned = posix_spawn(&pid, xvfb.c_str(), &files, nullptr, Pointers(args).data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // The parent must give up its write end, or the read below would not see end-of-file if the
    // server exits early.
    close(fds[1]);
    if (spawned != 0) {
        // A failed spawn leaves pid unspecified, and the destructor signals whatever positive pid
        // it finds.
        pid = -1;
        problem = "cannot start " + xvfb + ": " + std::strerror(spawned);
        close(fds[0]);
        return;
    }
    std::string digits;
    pollfd p{fds[0], POLLIN, 0};
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < deadline && poll(&p, 1, 100) >= 0) {
        char c = 0;
        // POLLHUP is let through so that read returns 0 and ends the loop once the server has
        // closed its end.
        if (!(p.revents & (POLLIN | POLLHUP))) continue;
        if (read(fds[0], &c, 1) != 1 || c == '\n') break;
        digits += c;
    }
    close(fds[0]);
    if (digits.empty()) {
        problem = xvfb + " did not report a display within 30 s";
        return;
    }
    name = ":" + digits;
}

XvfbServer::~XvfbServer() {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    if (!WaitFor(pid, Clock::now() + std::chrono::seconds(5))) Kill(pid);
}

bool DisplayRequired() {
    const char* v = std::getenv("GAME_REQUIRE_DISPLAY");
    return v && std::string(v) == "1";
}

std::unique_ptr<XvfbServer> StartXvfb(int width, int height) {
    const auto xvfb = FindOnPath("Xvfb");
    if (!xvfb) return nullptr;
    auto server = std::make_unique<XvfbServer>(*xvfb, width, height);
    // When no display was reported, the server object is destroyed on return, and its destructor
    // stops a process that did start.
    return server->display().empty() ? nullptr : std::move(server);
}

}  // namespace desktoptest
