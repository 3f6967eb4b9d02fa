// Every menu screen reached the way a player reaches it: the real `game` under a private X server,
// mouse taps at the buttons' places on the 1280 x 720 window (an input script), and a screenshot of
// the last frame that must show the screen: the expected screen state at exit and a picture that is
// neither blank nor one colour. With HUB_SCREENSHOT_DIR set, the pictures are kept there.

#include <gtest/gtest.h>
#include <stb_image.h>  // the implementation is compiled into libstb

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlayerSetup.h"
#include "TestProcess.h"
#include "tests/support/ScratchDataDir.h"

namespace {

namespace fs = std::filesystem;
using desktoptest::DisplayRequired;
using desktoptest::ProcessResult;
using namespace std::chrono_literals;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Tap positions in window pixels from the bottom-left corner (the 800 x 480 design stretched 1.6 x 1.5).
constexpr const char* kMenuReady = "wait 1.2\n";
constexpr const char* kPlay = "tap 640 465\nwait 1\n";     // the menu's play button: the store hub
constexpr const char* kMission = "tap 920 667\nwait 1\n";  // the hub's mission tab
constexpr const char* kClassicReady = "wait 1\n";
constexpr const char* kTopNext = "tap 1168 687\nwait 0.3\n";  // the older screens' top bar "NEXT"
// Mode picker, zombie mode, on to the armory, the loadout, the map picker and the zombie level grid.
constexpr const char* kToZombieLevels =
    "tap 112 687\nwait 0.3\ntap 640 375\nwait 0.2\ntap 640 105\nwait 0.3\n"
    "tap 1168 687\nwait 0.3\ntap 1168 687\nwait 1.5\ntap 1168 687\nwait 0.3\n";

struct Screen {
    const char* name;
    const char* scene;    // empty: the menu scene the game opens on
    const char* seconds;  // the run's length in seconds, or "frames:N"
    std::string script;
    int state;  // the screen state the game reports at exit
};

std::ostream& operator<<(std::ostream& os, const Screen& s) { return os << s.name; }

const Screen kScreens[] = {
    {"Menu", "", "2", kMenuReady, 23},
    {"ExitDialog", "", "2.5", std::string(kMenuReady) + "key escape down\nwaitframes 2\nkey escape up\n", 25},
    {"HubWeapons", "", "3.5", std::string(kMenuReady) + kPlay + "tap 272 426\n", 2},
    {"HubShop", "", "3", std::string(kMenuReady) + "tap 400 330\n", 4},
    {"HubSettings", "", "3", std::string(kMenuReady) + "tap 880 330\n", 8},
    {"HubRanks", "", "3.5", std::string(kMenuReady) + kPlay + "tap 720 667\n", 28},
    {"HubLevels", "", "3.8", std::string(kMenuReady) + kPlay + kMission, 9},
    {"MapPicker", "", "4", std::string(kMenuReady) + kPlay + kMission + "tap 672 52\n", 1},
    // The brief loads the mission at once, so its picture is taken two frames after its start button:
    // frame counts here, not seconds (the run ends after a number of frames).
    {"MissionBrief", "", "frames:452",
     "waitframes 120\ntap 640 465\nwaitframes 120\ntap 920 667\nwaitframes 120\ntap 1008 585\nwaitframes 90\n"
     "tap 1072 52\n",
     13},
    // The hub waits 2 s before it loads: the picture is taken ten frames after the start button, well
    // within them even on a loaded machine.
    {"MissionLoading", "", "frames:491",
     "waitframes 120\ntap 640 465\nwaitframes 120\ntap 920 667\nwaitframes 120\ntap 728 585\nwaitframes 120\n"
     "tap 1072 52\n",
     9},
    {"ArmoryWeapons", "ClassicMenu", "2", std::string(kClassicReady) + "tap 592 615\nwait 0.2\ntap 160 615\n",
     2},
    {"ArmoryGear", "ClassicMenu", "2", std::string(kClassicReady) + "tap 376 615\n", 3},
    {"ArmoryBundles", "ClassicMenu", "2", std::string(kClassicReady) + "tap 592 615\n", 4},
    {"ArmoryProfile", "ClassicMenu", "2", std::string(kClassicReady) + "tap 808 615\n", 5},
    {"DefenceUpgrade", "ClassicMenu", "2.5",
     std::string(kClassicReady) + "tap 808 615\nwait 0.3\ntap 640 180\n", 14},
    {"SettingsPopup", "ClassicMenu", "2", std::string(kClassicReady) + "tap 1056 615\n", 8},
    {"ServicePanel", "ClassicMenu", "2", std::string(kClassicReady) + "tap 1136 615\n", 20},
    {"ModePicker", "ClassicMenu", "2", std::string(kClassicReady) + "tap 112 687\n", 10},
    {"Loadout", "ClassicMenu", "2", std::string(kClassicReady) + kTopNext, 7},
    {"ClassicMapPicker", "ClassicMenu", "3.5", std::string(kClassicReady) + kTopNext + kTopNext, 1},
    {"ZombieLevels", "ClassicMenu", "4.5", std::string(kClassicReady) + kToZombieLevels, 9},
    {"ZombieLevelBrief", "ClassicMenu", "5", std::string(kClassicReady) + kToZombieLevels + "tap 208 360\n",
     16},
    {"MissionUpgradePopup", "ClassicMenu", "5.5",
     std::string(kClassicReady) + kToZombieLevels + "tap 208 360\nwait 0.4\ntap 496 217\n", 17},
};

std::string GameBinary() {
    return (fs::path(GAME_TEST_BINARY_DIR) / ".." / "app" / "game").lexically_normal().string();
}

std::string Describe(const ProcessResult& r) {
    return "exit " + std::to_string(r.exitCode) + (r.timedOut ? " (timed out)" : "") + "\nstdout:\n" + r.out +
           "\nstderr (last 2000 bytes):\n" +
           (r.err.size() > 2000 ? r.err.substr(r.err.size() - 2000) : r.err);
}

class HubScreensScreenshotTest : public ::testing::TestWithParam<Screen> {};

TEST_P(HubScreensScreenshotTest, TheScreenIsReachedByTapsAndDrawn) {
    const Screen& s = GetParam();
    const auto server = desktoptest::StartXvfb(kWidth, kHeight);
    if (!server) {
        if (DisplayRequired()) FAIL() << "no private X server (GAME_REQUIRE_DISPLAY=1 is set)";
        GTEST_SKIP() << "no private X server (is Xvfb installed?)";
    }
    testsupport::ScratchFolder scratch("hub_shot");
    const std::string script = scratch.File("input.txt");
    std::ofstream(script) << s.script;
    const std::string shot = scratch.File(std::string(s.name) + ".png");
    const std::string length = s.seconds;
    const bool frames = length.starts_with("frames:");
    // The dialogs and ads the phone services draw take the mouse: these screens are reached by a
    // returning player, with stand-in ads that never fill.
    desktoptest::ReturningPlayer(scratch.Path(), scratch.File("store.db"));
    std::vector<std::string> args = {GameBinary(),
                                     "--data",
                                     desktoptest::QuietAdsData(scratch.Path() / "data").string(),
                                     "--store",
                                     scratch.File("store.db"),
                                     frames ? "--frames" : "--seconds",
                                     frames ? length.substr(7) : length,
                                     "--script",
                                     script,
                                     "--screenshot",
                                     shot};
    if (*s.scene) args.insert(args.end(), {"--scene", s.scene});
    const char* asan = std::getenv("ASAN_OPTIONS");
    const ProcessResult r = desktoptest::Run(
        args,
        {{"DISPLAY", server->display()},
         {"SDL_VIDEODRIVER", "x11"},
         {"XDG_DATA_HOME", scratch.Path().string()},
         {"ALSOFT_DRIVERS", "null"},
         {"ASAN_OPTIONS", std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0"}},
        120s);
    if (r.exitCode == 4) {
        if (DisplayRequired()) FAIL() << "no OpenGL 3.3 context:\n" << r.err;
        GTEST_SKIP() << "the X server offers no OpenGL 3.3 core context";
    }
    ASSERT_EQ(r.exitCode, 0) << Describe(r);
    const std::string scene = *s.scene ? s.scene : "UI2";
    EXPECT_NE(r.out.find("scene=" + scene + " state=" + std::to_string(s.state) + " "), std::string::npos)
        << "the taps did not reach the screen\n"
        << Describe(r);

    int w = 0, h = 0, channels = 0;
    unsigned char* rgb = stbi_load(shot.c_str(), &w, &h, &channels, 3);
    ASSERT_TRUE(rgb) << "no readable screenshot\n" << Describe(r);
    std::map<uint32_t, int> counts;
    for (int i = 0; i < w * h; ++i)
        ++counts[(uint32_t(rgb[3 * i]) << 16 | uint32_t(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2]) & 0xf0f0f0];
    stbi_image_free(rgb);
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    int most = 0;
    for (const auto& [colour, n] : counts) most = std::max(most, n);
    EXPECT_GE(counts.size(), 8u) << "blank picture: " << counts.size() << " colour(s)";
    EXPECT_LT(most, w * h * 97 / 100) << "one colour covers the picture: nothing drawn on the background";
    if (const char* keep = std::getenv("HUB_SCREENSHOT_DIR")) {
        std::error_code ec;
        fs::create_directories(keep, ec);
        fs::copy_file(shot, fs::path(keep) / (std::string(s.name) + ".png"),
                      fs::copy_options::overwrite_existing, ec);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HubScreensScreenshotTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
