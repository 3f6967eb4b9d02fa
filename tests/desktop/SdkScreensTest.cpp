// The SDK's pieces as a person sees them in the real `game` binary under a private X server: the SDK
// test scene with its placeholder banner, a full-screen interstitial with its close button, the
// consent dialog and the more-games panel with its pictures. Each screenshot must show its piece.

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>

#include "TestProcess.h"
#include "tests/support/ScratchDataDir.h"

namespace {

namespace fs = std::filesystem;
using desktoptest::DisplayRequired;
using desktoptest::ProcessResult;
using namespace std::chrono_literals;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

std::string GameBinary() {
    return (fs::path(GAME_TEST_BINARY_DIR) / ".." / "app" / "game").lexically_normal().string();
}

std::string Describe(const ProcessResult& r) {
    return "exit " + std::to_string(r.exitCode) + (r.timedOut ? " (timed out)" : "") + "\nstdout:\n" + r.out +
           "\nstderr (last 3000 bytes):\n" +
           (r.err.size() > 3000 ? r.err.substr(r.err.size() - 3000) : r.err);
}

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBB, top row first
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    /// Distinct colours (to 4 bits a channel) in the rectangle.
    size_t Colours(int x0, int y0, int x1, int y1) const {
        std::set<uint32_t> seen;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) seen.insert(At(x, y) & 0xf0f0f0);
        return seen.size();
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

/// Mostly blue: the buttons and the placeholders' close button.
bool Bluish(uint32_t c) {
    const int r = (c >> 16) & 0xff, g = (c >> 8) & 0xff, b = c & 0xff;
    return b > 150 && b > r + 60 && b > g + 30;
}
int Brightness(uint32_t c) { return (((c >> 16) & 0xff) + ((c >> 8) & 0xff) + (c & 0xff)) / 3; }

// The terms dialog and then the consent dialog open on a first start; both have their button where
// the terms' "Accept" is (640, 543 from the top: 177 from the bottom, where the mouse counts from).
constexpr const char* kAcceptTerms =
    "wait 1.0\nmouse move 640 177\nmouse button 0 down\nwaitframes 1\nmouse button 0 up\n";
constexpr const char* kCloseConsent =
    "wait 1.0\nmouse button 0 down\nwaitframes 1\nmouse button 0 up\nwait 2.5\n";

class SdkScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(GameBinary())) << "build the game first: " << GameBinary();
        server = desktoptest::StartXvfb(kWidth, kHeight);
        if (!server) {
            if (DisplayRequired()) FAIL() << "no private X server (GAME_REQUIRE_DISPLAY=1 is set)";
            GTEST_SKIP() << "no private X server (is Xvfb installed?)";
        }
    }

    /// The SDK test scene after `script`, shot after `frames` frames; absent when the machine has no GL.
    std::optional<Picture> Shot(const std::string& name, const std::string& script, int frames) {
        const fs::path scriptFile = scratch.Path() / (name + ".txt");
        std::ofstream(scriptFile) << script;
        const fs::path shot = scratch.Path() / (name + ".png");
        const fs::path home = scratch.Path() / (name + "_home");  // a first start each time
        const ProcessResult r =
            desktoptest::Run({GameBinary(), "--store", (scratch.Path() / (name + ".db")).string(), "--scene",
                              "sdktest", "--script", scriptFile.string(), "--frames", std::to_string(frames),
                              "--screenshot", shot.string()},
                             {{"DISPLAY", server->display()},
                              {"SDL_VIDEODRIVER", "x11"},
                              {"XDG_DATA_HOME", home.string()},
                              {"ALSOFT_DRIVERS", "null"},
                              {"ASAN_OPTIONS", "detect_leaks=0"}},
                             240s);
        if (r.exitCode == 4) {
            if (DisplayRequired()) ADD_FAILURE() << "no OpenGL 3.3 context:\n" << r.err;
            return std::nullopt;
        }
        EXPECT_EQ(r.exitCode, 0) << Describe(r);
        log = r.err;
        auto picture = LoadPng(shot);
        EXPECT_TRUE(picture) << "no readable screenshot " << shot << "\n" << Describe(r);
        if (picture) {
            EXPECT_EQ(picture->width, kWidth);
            EXPECT_GE(picture->Colours(0, 0, picture->width, picture->height), 8u) << name << " is blank";
        }
        return picture;
    }

    std::unique_ptr<desktoptest::XvfbServer> server;
    testsupport::ScratchFolder scratch{"sdk_screens"};
    std::string log;
};

TEST_F(SdkScreensTest, TheTestSceneShowsItsButtonsAndThePlaceholderBanner) {
    const auto p = Shot("scene", std::string(kAcceptTerms) + kCloseConsent + "wait 2.0\n", 420);
    if (!p) GTEST_SKIP() << "no OpenGL";
    EXPECT_TRUE(Bluish(p->At(326, 170))) << std::hex << p->At(326, 170) << ": the first button";
    EXPECT_GE(p->Colours(250, 150, 400, 190), 2u) << "the button has its caption";
    // The standard banner (320 x 50) sits at the bottom centre once loaded.
    EXPECT_GE(p->Colours(480, 672, 800, 718), 2u);
    EXPECT_NE(p->At(640, 712) & 0xf0f0f0, p->At(100, 712) & 0xf0f0f0) << "no banner at the bottom";
    EXPECT_NE(log.find("AD: Banner Show, Id:0"), std::string::npos) << log.substr(0, 2000);
}

TEST_F(SdkScreensTest, AnInterstitialCoversTheScreenWithACloseButton) {
    const auto p =
        Shot("interstitial", std::string(kAcceptTerms) + kCloseConsent + "button BtnShowFullads\n", 360);
    if (!p) GTEST_SKIP() << "no OpenGL";
    EXPECT_TRUE(Bluish(p->At(1200, 45))) << std::hex << p->At(1200, 45) << ": the close button";
    EXPECT_LT(Brightness(p->At(326, 170)), 60) << "the scene is behind the ad";
    EXPECT_GE(p->Colours(400, 320, 880, 400), 2u) << "the ad's text";
}

TEST_F(SdkScreensTest, TheConsentDialogAsksAboutPersonalisedAds) {
    const auto p = Shot("consent", kAcceptTerms, 150);
    if (!p) GTEST_SKIP() << "no OpenGL";
    EXPECT_GT(Brightness(p->At(640, 400)), 200) << "the dialog's light panel";
    EXPECT_TRUE(Bluish(p->At(640, 543))) << "its close button";
    EXPECT_GE(p->Colours(300, 140, 980, 500), 4u) << "its texts and toggle";
    EXPECT_NE(log.find("AD: Is user possibly located in the EEA: True"), std::string::npos);
}

TEST_F(SdkScreensTest, TheMoreGamesPanelShowsTwoGamePicturesAndAnIcon) {
    const auto p =
        Shot("panel", std::string(kAcceptTerms) + kCloseConsent + "button BtnShowMoreSelfAds\n", 360);
    if (!p) GTEST_SKIP() << "no OpenGL";
    // The horizontal panel: the two pictures left and right of the centre, the icon below them.
    EXPECT_GE(p->Colours(170, 200, 610, 400), 12u) << "the first game's picture";
    EXPECT_GE(p->Colours(670, 200, 1110, 400), 12u) << "the second game's picture";
    EXPECT_GE(p->Colours(290, 500, 390, 600), 4u) << "the cycling icon";
}

}  // namespace
