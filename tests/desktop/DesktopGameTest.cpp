// The real `game` binary as a player starts it: refuses bad options, says so when there is no display
// or no GL 3.3, and under a private X server draws map1 with its geometry in view.

#include <gtest/gtest.h>
#include <stb_image.h>  // the implementation is compiled into libstb
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "TestProcess.h"

namespace {

namespace fs = std::filesystem;
using desktoptest::DisplayRequired;
using desktoptest::ProcessResult;
using namespace std::chrono_literals;

// The game's default window; the virtual screen is made exactly that size.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

std::string GameBinary() {
    return (fs::path(GAME_TEST_BINARY_DIR) / ".." / "app" / "game").lexically_normal().string();
}

/// CI sets GAME_REQUIRE_DISPLAY=1: there a missing X server or GL is a failure, not a skip.
#define SKIP_UNLESS_REQUIRED(why)                                                     \
    do {                                                                              \
        if (DisplayRequired()) FAIL() << (why) << " (GAME_REQUIRE_DISPLAY=1 is set)"; \
        GTEST_SKIP() << (why);                                                        \
    } while (0)

std::string Describe(const ProcessResult& r) {
    return "exit " + std::to_string(r.exitCode) + (r.timedOut ? " (timed out)" : "") + "\nstdout:\n" + r.out +
           "\nstderr (last 3000 bytes):\n" +
           (r.err.size() > 3000 ? r.err.substr(r.err.size() - 3000) : r.err);
}

class DesktopGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        scratch = fs::temp_directory_path() / ("desktop_" + std::to_string(getpid()) + "_" + info->name());
        fs::create_directories(scratch);
        ASSERT_TRUE(fs::exists(GameBinary())) << "build the game first: " << GameBinary();
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(scratch, ec);
    }
    /// Runs the game with a store of its own; `env` adds to (or, with empty values, removes from) ours.
    ProcessResult Game(std::vector<std::string> args, std::map<std::string, std::string> env) const {
        args.insert(args.begin(), {GameBinary(), "--store", (scratch / "store.db").string()});
        env["XDG_DATA_HOME"] = scratch.string();
        // OpenAL Soft's null output: the game's sound runs through the real library on any machine.
        env["ALSOFT_DRIVERS"] = "null";
        // In sanitizer builds: the system's GL driver and D-Bus keep a few allocations to the end of
        // the process, and Mesa's driver is unloaded before the leak check can even name it. The
        // game's own code is leak-checked by the in-process tests; here only errors count.
        const char* asan = std::getenv("ASAN_OPTIONS");
        env["ASAN_OPTIONS"] = std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0";
        return desktoptest::Run(args, env, 240s);
    }

    fs::path scratch;
};

TEST_F(DesktopGameTest, BadOptionsAreRefusedBeforeAnyWindowIsOpened) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--mode", "Sniper"}, "--mode expects a mode name (CompetitiveMode, ZombieMode"},
        {{"--mode", "9"}, "or its number 0 to 8, got \"9\""},
        {{"--level", "0"}, "--level expects a level number from 1 to 999, got \"0\""},
        {{"--screenshot"}, "option --screenshot needs a value"},
        {{"--frames", "-3"}, "--frames expects a whole number"},
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        // No display at all: a window attempt would exit 4, not 2.
        const ProcessResult r = Game(c.args, {{"DISPLAY", ""}, {"SDL_VIDEODRIVER", "x11"}});
        EXPECT_EQ(r.exitCode, 2) << Describe(r);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << Describe(r);
        EXPECT_NE(r.err.find("usage: game"), std::string::npos);
    }
}

TEST_F(DesktopGameTest, HelpPrintsTheUsageAndTheTraceNamesTheGunInHand) {
    for (const char* flag : {"--help", "-h"}) {
        const ProcessResult r = Game({flag}, {{"DISPLAY", ""}});
        EXPECT_EQ(r.exitCode, 0) << Describe(r);
        // One usage for both runners: they take the same options.
        EXPECT_NE(r.out.find("usage: game [--headless] [--scene NAME] [--mode MODE] [--level N]"),
                  std::string::npos)
            << Describe(r);
        EXPECT_NE(r.out.find("--screenshot  the desktop game only"), std::string::npos) << Describe(r);
    }
    const ProcessResult run = Game({"--headless", "--scene", "map1", "--frames", "130"}, {});
    EXPECT_EQ(run.exitCode, 0) << Describe(run);
    // The first weapon in hand at the first start is catalogue weapon 0.
    EXPECT_NE(run.err.find("trace: t=2s scene=map1 state=0"), std::string::npos) << Describe(run);
    EXPECT_NE(run.err.find(" gun=\"Trg42\" mag="), std::string::npos) << Describe(run);
}

TEST_F(DesktopGameTest, AStoreThatCannotBeUsedHasItsOwnExitCodeAndIsNamed) {
    // A folder where the store file should be: nothing can open it, and nothing may move it.
    const fs::path store = scratch / "store.db";
    fs::create_directories(store);
    const ProcessResult r = Game({"--headless", "--frames", "3"}, {});
    EXPECT_EQ(r.exitCode, 6) << Describe(r);
    EXPECT_NE(r.err.find("cannot use the store \"" + store.string() + "\""), std::string::npos)
        << Describe(r);
    EXPECT_TRUE(fs::is_directory(store));
}

TEST_F(DesktopGameTest, WithoutADisplayOrGlTheGameSaysWhatIsMissingAndExitsWith4) {
    const struct {
        const char* what;
        std::map<std::string, std::string> env;
        const char* message;
    } cases[] = {
        {"no X server", {{"DISPLAY", ""}, {"SDL_VIDEODRIVER", "x11"}}, "no display to open a window on"},
        // SDL's dummy driver makes windows but has no OpenGL at all.
        {"no OpenGL", {{"DISPLAY", ""}, {"SDL_VIDEODRIVER", "dummy"}}, "OpenGL 3.3 core context"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ProcessResult r = Game({"--frames", "5"}, c.env);
        EXPECT_EQ(r.exitCode, 4) << Describe(r);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << Describe(r);
    }
}

#define START_XVFB_OR_SKIP(server)                               \
    const auto server = desktoptest::StartXvfb(kWidth, kHeight); \
    if (!server) SKIP_UNLESS_REQUIRED("no private X server (is Xvfb, package xvfb, installed?)")

#define SKIP_WITHOUT_GL(result) \
    if ((result).exitCode == 4) \
    SKIP_UNLESS_REQUIRED("the X server offers no OpenGL 3.3 core context:\n" + (result).err)

TEST_F(DesktopGameTest, TheModeAndLevelOptionsChooseTheMissionThatStarts) {
    START_XVFB_OR_SKIP(server);
    // A zombie mission announces the kill goal of its level: 22 on level 19, 7 on level 4 (level 1 has 4).
    const struct {
        const char* mode;
        const char* level;
        const char* goal;
    } cases[] = {{"ZombieMode", "19", "Need Kill 22 Zombies."}, {"1", "4", "Need Kill 7 Zombies."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const ProcessResult r =
            Game({"--scene", "map2", "--mode", c.mode, "--level", c.level, "--frames", "90"},
                 {{"DISPLAY", server->display()}, {"SDL_VIDEODRIVER", "x11"}});
        SKIP_WITHOUT_GL(r);
        ASSERT_EQ(r.exitCode, 0) << Describe(r);
        EXPECT_NE(r.out.find("scene=map2"), std::string::npos) << Describe(r);
        EXPECT_NE(r.err.find(c.goal), std::string::npos) << Describe(r);
    }
}

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBB, top row first

    uint32_t At(int x, int y) const {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};

std::optional<Picture> LoadPng(const fs::path& path) {
    int w = 0, h = 0, channels = 0;
    unsigned char* rgb = stbi_load(path.c_str(), &w, &h, &channels, 3);
    if (!rgb) return std::nullopt;
    Picture p{w, h, {}};
    for (int i = 0; i < w * h; ++i)
        p.pixels.push_back(uint32_t(rgb[3 * i]) << 16 | uint32_t(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2]);
    stbi_image_free(rgb);
    return p;
}

bool Near(uint32_t a, uint32_t b) {
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > 24) return false;
    return true;
}

/// The most common colour of the top row: the sky (or whatever the camera clears to).
uint32_t SkyColour(const Picture& p) {
    std::map<uint32_t, int> counts;
    for (int x = 0; x < p.width; ++x) ++counts[p.At(x, 0)];
    return std::max_element(counts.begin(), counts.end(),
                            [](auto& a, auto& b) { return a.second < b.second; })
        ->first;
}

TEST_F(DesktopGameTest, MapOneShowsItsGeometryAfterASecondOfPlay) {
    START_XVFB_OR_SKIP(server);
    const fs::path shot = scratch / "map1.png";
    const ProcessResult r = Game({"--scene", "map1", "--frames", "60", "--screenshot", shot.string()},
                                 {{"DISPLAY", server->display()}, {"SDL_VIDEODRIVER", "x11"}});
    SKIP_WITHOUT_GL(r);
    ASSERT_EQ(r.exitCode, 0) << Describe(r);
    EXPECT_NE(r.out.find("scene=map1"), std::string::npos) << Describe(r);

    const auto picture = LoadPng(shot);
    ASSERT_TRUE(picture) << "no readable screenshot at " << shot << "\n" << Describe(r);
    ASSERT_EQ(picture->width, kWidth);
    ASSERT_EQ(picture->height, kHeight);
    std::set<uint32_t> colours;
    for (const uint32_t c : picture->pixels) colours.insert(c & 0xf0f0f0);
    ASSERT_GE(colours.size(), 8u)
        << "the picture is blank: " << colours.size()
        << " colour(s) (no camera drawing, or everything behind a full-screen image)";
    // The ground and what stands on it fill the lower half; only the sky would leave it empty.
    const uint32_t sky = SkyColour(*picture);
    int scenery = 0;
    for (int y = kHeight / 2; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) scenery += !Near(picture->At(x, y), sky);
    EXPECT_GT(scenery, kWidth * kHeight / 2 / 5)
        << "the lower half is mostly sky colour #" << std::hex << sky << ": no geometry in view";
}

}  // namespace
