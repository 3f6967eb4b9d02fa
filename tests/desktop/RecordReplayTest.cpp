// A session played in the desktop game's window with --record, the mouse and keys coming from the X
// server as a person's do (at moments no frame count decides), replays headless from the written
// script to the same trace and the same end.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "PlayerSetup.h"
#include "TestProcess.h"
#include "tests/support/LineDiff.h"
#include "tests/support/ScratchDataDir.h"

#ifdef GAME_HAVE_XTEST
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#endif

namespace {

namespace fs = std::filesystem;
using desktoptest::DisplayRequired;
using namespace std::chrono_literals;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSessionFrames = 8 * 60;

std::vector<std::string> Lines(const std::string& text, const char* prefix) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

/// "scene=map1 state=2 frames=480" of the summary line both runners print last.
std::string Ending(const std::string& out, const char* runner) {
    const auto lines = Lines(out, runner);
    if (lines.empty()) return "(no summary)";
    const std::string& line = lines.back();
    const size_t from = line.find("scene=");
    const size_t to = line.find(" errors=");
    return from == std::string::npos ? line : line.substr(from, to - from);
}

#ifdef GAME_HAVE_XTEST
/// A person at the X server's keyboard and mouse, through its test extension: waits for the game's
/// window, then walks, looks, fires and turns the wheel while the game runs.
class Player {
public:
    explicit Player(const std::string& display) : x(XOpenDisplay(display.c_str())) {}
    ~Player() {
        if (x) XCloseDisplay(x);
    }
    bool ok() const { return x != nullptr; }

    /// Until the game maps its window (or the time runs out).
    bool WaitForWindow(std::chrono::seconds limit) const {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            Window root = 0, parent = 0;
            Window* children = nullptr;
            unsigned count = 0;
            bool mapped = false;
            if (XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) {
                for (unsigned i = 0; i < count; ++i) {
                    XWindowAttributes a;
                    mapped =
                        mapped || (XGetWindowAttributes(x, children[i], &a) && a.map_state == IsViewable);
                }
                if (children) XFree(children);
            }
            if (mapped) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    void Play() const {
        Move(kWidth / 2, kHeight / 2);  // into the window: the keys go where the pointer is
        Pause(300ms);
        Key(XK_w, true);  // walk forward
        Pause(700ms);
        Button(3, true);  // hold the look button and turn
        for (int i = 0; i < 10; ++i) {
            Move(kWidth / 2 + 12 * (i + 1), kHeight / 2 - 3 * i);
            Pause(30ms);
        }
        Button(1, true);  // fire while looking
        Pause(200ms);
        Button(1, false);
        Button(3, false);
        Key(XK_w, false);
        Pause(200ms);
        Button(5, true);  // the wheel, one notch towards the user
        Button(5, false);
        Key(XK_space, true);
        Pause(100ms);
        Key(XK_space, false);
        // A press and drag of the left button alone: a finger on the screen.
        Move(kWidth / 3, kHeight / 3);
        Button(1, true);
        for (int i = 0; i < 5; ++i) {
            Move(kWidth / 3 + 20 * i, kHeight / 3 + 7 * i);
            Pause(30ms);
        }
        Button(1, false);
    }

private:
    void Move(int px, int py) const {
        XTestFakeMotionEvent(x, DefaultScreen(x), px, py, CurrentTime);
        XFlush(x);
    }
    void Button(unsigned button, bool down) const {
        XTestFakeButtonEvent(x, button, down ? True : False, CurrentTime);
        XFlush(x);
    }
    void Key(KeySym key, bool down) const {
        XTestFakeKeyEvent(x, XKeysymToKeycode(x, key), down ? True : False, CurrentTime);
        XFlush(x);
    }
    static void Pause(std::chrono::milliseconds ms) { std::this_thread::sleep_for(ms); }

    Display* x;
};
#endif

class RecordReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = (fs::path(GAME_TEST_BINARY_DIR) / ".." / "app" / "game").lexically_normal().string();
        ASSERT_TRUE(fs::exists(game)) << "build the game first: " << game;
    }

    std::vector<std::string> Start(const fs::path& store) const {
        return {game, "--data", desktoptest::QuietAdsData(scratch / "data").string(), "--store",
                store.string()};
    }
    std::map<std::string, std::string> Env() const {
        const char* asan = std::getenv("ASAN_OPTIONS");
        return {
            {"XDG_DATA_HOME", scratch.string()},
            {"ALSOFT_DRIVERS", "null"},
            {"ASAN_OPTIONS", std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0"}};
    }

    std::string game;
    testsupport::ScratchFolder folder{"record_replay"};
    const fs::path& scratch = folder.Path();
};

TEST_F(RecordReplayTest, ASessionPlayedInTheWindowReplaysHeadlessToTheSameTraceAndEnd) {
#ifndef GAME_HAVE_XTEST
    if (DisplayRequired()) FAIL() << "built without the X test extension (libxtst-dev)";
    GTEST_SKIP() << "built without the X test extension (libxtst-dev)";
#else
    const auto server = desktoptest::StartXvfb(kWidth, kHeight);
    if (!server) {
        if (DisplayRequired()) FAIL() << "no private X server (GAME_REQUIRE_DISPLAY=1 is set)";
        GTEST_SKIP() << "no private X server (is Xvfb installed?)";
    }
    // Both runs start from the same returning player's store.
    desktoptest::ReturningPlayer(scratch, scratch / "desktop.db");
    fs::copy_file(scratch / "desktop.db", scratch / "replay.db");
    const fs::path record = scratch / "session.txt";

    std::vector<std::string> args = Start(scratch / "desktop.db");
    args.insert(args.end(), {"--scene", "map1", "--mode", "LevelMode", "--level", "1", "--frames",
                             std::to_string(kSessionFrames), "--record", record.string()});
    auto env = Env();
    env["DISPLAY"] = server->display();
    env["SDL_VIDEODRIVER"] = "x11";
    std::atomic<bool> played{false};
    std::thread person([&] {
        Player player(server->display());
        if (!player.ok() || !player.WaitForWindow(60s)) return;
        std::this_thread::sleep_for(1500ms);  // the mission is up
        player.Play();
        played = true;
    });
    const desktoptest::ProcessResult desktop = desktoptest::Run(args, env, 240s);
    person.join();
    if (desktop.exitCode == 4) {
        if (DisplayRequired()) FAIL() << "no OpenGL 3.3 core context:\n" << desktop.err;
        GTEST_SKIP() << "the X server offers no OpenGL 3.3 core context";
    }
    ASSERT_EQ(desktop.exitCode, 0) << desktop.err.substr(desktop.err.size() > 3000 ? desktop.err.size() - 3000
                                                                                   : 0);
    ASSERT_TRUE(played) << "the game's window never showed";

    std::ifstream in(record);
    std::stringstream text;
    text << in.rdbuf();
    const std::string script = text.str();
    // The start, the person's input as the window's backend gave it, and the length.
    for (const char* part :
         {"run --scene map1 --mode 8 --level 1 --seed ", "\nscreen 1280 720\n", "\nkey w down\n",
          "\nkey mouse 1 down\n", "\nkey mouse 0 down\n", "\nmouse wheel -1\n", "\nkey space up\n",
          "\ntouch 0 down ", "\ntouch 0 move ", "\nmouse move ", "\nmouse to ", "\nend\n"})
        EXPECT_NE(script.find(part), std::string::npos) << "no \"" << part << "\" in the recording:\n"
                                                        << script;

    // The replay takes its start from the script and its length from the end line.
    std::vector<std::string> replayArgs = Start(scratch / "replay.db");
    replayArgs.insert(replayArgs.end(), {"--headless", "--script", record.string()});
    const desktoptest::ProcessResult replay = desktoptest::Run(replayArgs, Env(), 240s);
    ASSERT_EQ(replay.exitCode, 0) << replay.err.substr(replay.err.size() > 3000 ? replay.err.size() - 3000
                                                                                : 0);

    // RECORD_REPLAY_DIR=folder keeps the recording and both logs for a look at a difference.
    if (const char* keep = std::getenv("RECORD_REPLAY_DIR")) {
        fs::copy_file(record, fs::path(keep) / "session.txt", fs::copy_options::overwrite_existing);
        std::ofstream(fs::path(keep) / "desktop.log") << desktop.err;
        std::ofstream(fs::path(keep) / "replay.log") << replay.err;
    }
    const auto played_ = Lines(desktop.err, "trace:");
    const auto replayed = Lines(replay.err, "trace:");
    EXPECT_EQ(played_.size(), static_cast<size_t>(kSessionFrames / 60));
    EXPECT_TRUE(played_ == replayed) << "first difference, desktop then replay: "
                                     << testsupport::FirstDifference(played_, replayed)
                                     << "\nthe recording:\n"
                                     << script;
    EXPECT_EQ(Ending(desktop.out, "game:"), Ending(replay.out, "runner:"));
    EXPECT_EQ(
        Ending(replay.out, "runner:").find("frames=" + std::to_string(kSessionFrames)) != std::string::npos,
        true)
        << replay.out;
#endif
}

}  // namespace
