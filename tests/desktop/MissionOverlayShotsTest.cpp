// Screenshots of the mission overlay as a player sees it in the desktop game: the HUD in play and
// the pause screen opened by its button through a scripted press, and play again after "Resume".
// Each picture must show the overlay's own widgets, not a blank or unchanged frame.

#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "PlayerSetup.h"
#include "TestProcess.h"
#include "tests/support/ScratchDataDir.h"

namespace {

namespace fs = std::filesystem;
using desktoptest::DisplayRequired;
using namespace std::chrono_literals;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct Rgb {
    int r, g, b;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;  // top row first
    /// The pixel at a design point of the 800 x 480 layout (origin bottom-left, y up).
    Rgb AtDesign(float x, float y) const {
        const int px = static_cast<int>(x * width / 800.0f);
        const int py = height - 1 - static_cast<int>(y * height / 480.0f);
        return pixels[static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px)];
    }
    double Brightness() const {
        double sum = 0;
        for (const Rgb& p : pixels) sum += p.r + p.g + p.b;
        return sum / (3.0 * static_cast<double>(pixels.size()));
    }
    /// Pixels in a design rectangle (x0..x1, y0..y1 of the 800 x 480 layout) that `pick` accepts.
    template <class Pick>
    int Count(float x0, float y0, float x1, float y1, Pick pick) const {
        int n = 0;
        for (float y = y0; y < y1; y += 480.0f / static_cast<float>(height))
            for (float x = x0; x < x1; x += 800.0f / static_cast<float>(width)) {
                const Rgb p = AtDesign(x, y);
                n += pick(p);
            }
        return n;
    }
    size_t Colours() const {
        std::set<int> seen;
        for (const Rgb& p : pixels) seen.insert((p.r & 0xf0) << 16 | (p.g & 0xf0) << 8 | (p.b & 0xf0));
        return seen.size();
    }
};

std::optional<Picture> LoadPng(const fs::path& path) {
    int w = 0, h = 0, channels = 0;
    unsigned char* rgb = stbi_load(path.c_str(), &w, &h, &channels, 3);
    if (!rgb) return std::nullopt;
    Picture p{w, h, {}};
    for (int i = 0; i < w * h; ++i) p.pixels.push_back({rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]});
    stbi_image_free(rgb);
    return p;
}

class MissionOverlayShotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path binary = fs::path(GAME_TEST_BINARY_DIR) / ".." / "app" / "game";
        game = binary.lexically_normal().string();
        ASSERT_TRUE(fs::exists(game)) << "build the game first: " << game;
        server = desktoptest::StartXvfb(kWidth, kHeight);
        if (!server) {
            if (DisplayRequired()) FAIL() << "no private X server (GAME_REQUIRE_DISPLAY=1 is set)";
            GTEST_SKIP() << "no private X server (is Xvfb installed?)";
        }
    }

    /// A level mission on map 1 for `frames` frames, optionally with an input script; its last frame.
    std::optional<Picture> Shot(const std::string& name, int frames, const std::string& script = {}) {
        const fs::path png = scratch / (name + ".png");
        desktoptest::ReturningPlayer(scratch, scratch / "store.db");
        std::vector<std::string> args = {game,
                                         "--data",
                                         desktoptest::QuietAdsData(scratch / "data").string(),
                                         "--store",
                                         (scratch / "store.db").string(),
                                         "--scene",
                                         "map1",
                                         "--mode",
                                         "LevelMode",
                                         "--level",
                                         "1",
                                         "--frames",
                                         std::to_string(frames),
                                         "--screenshot",
                                         png.string()};
        if (!script.empty()) {
            const fs::path file = scratch / (name + ".txt");
            std::ofstream(file) << script;
            args.insert(args.end(), {"--script", file.string()});
        }
        const char* asan = std::getenv("ASAN_OPTIONS");
        const desktoptest::ProcessResult r = desktoptest::Run(
            args,
            {{"DISPLAY", server->display()},
             {"SDL_VIDEODRIVER", "x11"},
             {"XDG_DATA_HOME", scratch.string()},
             {"ALSOFT_DRIVERS", "null"},
             {"ASAN_OPTIONS", std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0"}},
            240s);
        if (r.exitCode == 4) {
            if (DisplayRequired()) ADD_FAILURE() << "no OpenGL 3.3 core context:\n" << r.err;
            skipped = true;
            return std::nullopt;
        }
        EXPECT_EQ(r.exitCode, 0) << r.err.substr(r.err.size() > 3000 ? r.err.size() - 3000 : 0);
        EXPECT_NE(r.out.find("errors=0"), std::string::npos) << r.out;
        if (const char* keep = std::getenv("OVERLAY_SHOT_DIR"))
            fs::copy_file(png, fs::path(keep) / png.filename(), fs::copy_options::overwrite_existing);
        auto picture = LoadPng(png);
        EXPECT_TRUE(picture) << "no readable screenshot " << png;
        if (picture) {
            EXPECT_EQ(picture->width, kWidth);
            EXPECT_GE(picture->Colours(), 8u) << name << ": the picture is blank";
        }
        return picture;
    }

    std::string game;
    testsupport::ScratchFolder folder{"overlay_shots"};
    const fs::path& scratch = folder.Path();
    std::unique_ptr<desktoptest::XvfbServer> server;
    bool skipped = false;
};

TEST_F(MissionOverlayShotsTest, TheHudShowsInPlayThePauseButtonPausesAndResumeGoesBackToPlay) {
    const auto hud = Shot("hud", 240);
    if (skipped) GTEST_SKIP() << "no OpenGL 3.3 core context";
    ASSERT_TRUE(hud);
    // The health bar, full, along the top left.
    const Rgb bar = hud->AtDesign(40, 456);
    EXPECT_TRUE(bar.r > 180 && bar.g < 90 && bar.b < 90) << bar.r << "," << bar.g << "," << bar.b;

    const std::string closeAd = "waitframes 60\n";
    const auto paused = Shot("pause", 400, "waitframes 220\nbutton Pause\n" + closeAd);
    ASSERT_TRUE(paused);
    // The backdrop darkens the whole mission; the resume button is green on the card.
    EXPECT_LT(paused->Brightness(), hud->Brightness() * 0.75);
    const Rgb resume = paused->AtDesign(255, 170);
    EXPECT_TRUE(resume.g > resume.r + 30 && resume.g > resume.b + 20)
        << resume.r << "," << resume.g << "," << resume.b;
    const Rgb bar2 = paused->AtDesign(40, 456);
    EXPECT_LT(bar2.r, bar.r) << "the HUD lies under the pause backdrop";

    const auto resumed = Shot("resume", 430, "waitframes 220\nbutton Pause\n" + closeAd + "button Resume\n");
    ASSERT_TRUE(resumed);
    const Rgb bar3 = resumed->AtDesign(40, 456);
    EXPECT_TRUE(bar3.r > 180 && bar3.g < 90)
        << "the HUD is back: " << bar3.r << "," << bar3.g << "," << bar3.b;
    EXPECT_GT(resumed->Brightness(), paused->Brightness() * 1.2);
}

bool Gold(const Rgb& p) { return p.r > 200 && p.g > 160 && p.b < 90; }

// The weapon offers open from the HUD's buttons, tapped where a player taps them: the try-gun offer
// (its gold title over a dimmed mission) and the recommended-weapon popup (the weapon's name in gold).
TEST_F(MissionOverlayShotsTest, TheTryGunOfferAndTheBestGunPopupOpenFromTheirHudButtons) {
    const auto hud = Shot("hud_for_offers", 300);
    if (skipped) GTEST_SKIP() << "no OpenGL 3.3 core context";
    ASSERT_TRUE(hud);
    // The HUD's try-gun button at (170, 320) of the design and its best-gun button at (170, 375).
    const auto offer = Shot("try_gun", 300, "waitframes 220\ntap 272 480\n");
    ASSERT_TRUE(offer);
    EXPECT_LT(offer->Brightness(), hud->Brightness() * 0.85) << "the offer dims the mission";
    EXPECT_GT(offer->Count(240, 350, 560, 368, Gold), hud->Count(240, 350, 560, 368, Gold) + 150)
        << "the offer's title";
    const Rgb panel = offer->AtDesign(400, 180);
    EXPECT_TRUE(panel.r < 60 && panel.g < 60 && panel.b < 70) << panel.r << "," << panel.g << "," << panel.b;

    const auto best = Shot("best_gun", 300, "waitframes 220\ntap 272 562\n");
    ASSERT_TRUE(best);
    EXPECT_LT(best->Brightness(), hud->Brightness() * 0.85) << "the popup dims the mission";
    EXPECT_GT(best->Count(280, 318, 520, 340, Gold), hud->Count(280, 318, 520, 340, Gold) + 100)
        << "the recommended weapon's name";
}

}  // namespace
