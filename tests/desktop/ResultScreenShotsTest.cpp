// The result screen of a won and a lost mission, drawn by the GL 2D path over map 1 in this
// process and photographed: the title in its colour, the stars of a win, none on a loss. The
// mission ends through the game's one ending path, as the mode managers and the player end it; then
// "RestartBtn" plays the mission again and "MenuBtn" goes back to the menu scene.

#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "TestProcess.h"
#include "app/runner/RunnerCore.h"
#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlHiddenContext.h"
#include "engine/render/gl/GlRenderer.h"
#include "player/PlayerRManager.h"
#include "screens/BtnClick.h"
#include "screens/PlayUI.h"
#include "tests/support/ScratchDataDir.h"

namespace {

namespace fs = std::filesystem;
using desktoptest::DisplayRequired;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct Shot {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    /// Pixels of the design rectangle (800 x 480 layout, origin bottom-left) for which `test` holds.
    template <class Test>
    int Count(float x0, float y0, float x1, float y1, Test test) const {
        int n = 0;
        for (int py = static_cast<int>((480 - y1) * height / 480);
             py < static_cast<int>((480 - y0) * height / 480); ++py)
            for (int px = static_cast<int>(x0 * width / 800); px < static_cast<int>(x1 * width / 800); ++px) {
                const unsigned char* p = &rgb[3 * (static_cast<size_t>(py) * width + px)];
                n += test(p[0], p[1], p[2]);
            }
        return n;
    }
};

class ResultScreenShotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        server = desktoptest::StartXvfb(kWidth, kHeight);
        if (!server) Skip("no private X server (is Xvfb installed?)");
    }
    void Skip(const std::string& why) {
        if (DisplayRequired()) FAIL() << why << " (GAME_REQUIRE_DISPLAY=1 is set)";
        GTEST_SKIP() << why;
    }

    /// Plays a second of a level mission on map 1, ends it, waits for the stars and photographs it;
    /// then presses `button` on the result screen and runs until the scene it loads is in play.
    /// With `ratePrompt` the profile has not passed the rate prompt: it opens over the result and
    /// its "Close" is pressed before `button`.
    std::optional<Shot> Result(bool win, int reason, const std::string& button, const std::string& nextScene,
                               bool ratePrompt = false) {
        setenv("DISPLAY", server->display().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        // One GL context for both results: a second start of the window system in the same process is
        // not always granted.
        if (!context) {
            context = std::make_unique<eng::GlHiddenContext>();
            std::string error;
            if (!context->Create(kWidth, kHeight, error)) {
                noGl = error;
                return std::nullopt;
            }
        }
        RunnerOptions options;
        options.scene = "map1";
        options.mode = 8;  // LevelMode
        options.level = 1;
        options.memoryStore = true;
        // The phone's services as the tests script them: nothing written to the user's folder, and no
        // first-run terms dialog over the screens photographed here.
        options.headless = true;
        RunnerCore core(options);
        RunOutcome outcome;
        const bool booted = core.Boot(outcome, [](RunOutcome& o) {
            auto gl = std::make_unique<eng::GlRenderer>();
            std::string why;
            if (!gl->Init(why)) {
                o = {kRunNoDisplay, why};
                return false;
            }
            eng::RenderSystem::Install(std::move(gl));
            eng::Screen::SetSize(kWidth, kHeight);
            return true;
        });
        EXPECT_TRUE(booted) << outcome.message;
        if (!booted) return std::nullopt;
        // The mission's load runs behind the frames; on a busy machine it takes more of them.
        for (int i = 0; i < 1200 && !(eng::SceneManager::ActiveSceneName() == "map1" &&
                                      GameR::gameState() == GameState::GAMEPLAY);
             ++i)
            EXPECT_TRUE(core.Step(1.0 / 60.0, outcome)) << outcome.message;
        for (int i = 0; i < 30; ++i) core.Step(1.0 / 60.0, outcome);
        EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "map1");
        PlayerR& player = *PlayerRManager::GetPlayer();
        player.shootCount = 10;
        player.shoothited = 9;
        player.rateCount = ratePrompt ? 0 : 3;  // past the rate prompt, which takes the presses
        EXPECT_TRUE(GameR::gameManager && GameR::gameManager->EndMission(win, reason));
        for (int i = 0; i < 240; ++i) core.Step(1.0 / 60.0, outcome);  // the stars come over 3 s
        const fs::path png = scratch / (ratePrompt ? "rate.png" : win ? "win.png" : "loss.png");
        const auto* gl = dynamic_cast<const eng::GlRenderer*>(eng::RenderSystem::Active());
        EXPECT_TRUE(gl && gl->WritePng(png.string()));
        if (ratePrompt) {
            EXPECT_EQ(GameR::gameState(), GameState::RATE);
            BtnClick::OnClick("Close");
            EXPECT_EQ(GameR::gameState(), GameState::QGAMEOVER);
        }
        BtnClick::OnClick(button);
        for (int i = 0; i < 300 && eng::SceneManager::ActiveSceneName() != nextScene; ++i)
            core.Step(1.0 / 60.0, outcome);
        for (int i = 0; i < 30; ++i) core.Step(1.0 / 60.0, outcome);
        EXPECT_EQ(eng::SceneManager::ActiveSceneName(), nextScene) << button;
        if (nextScene == "map1") {
            EXPECT_EQ(GameR::gameState(), GameState::GAMEPLAY) << "a new mission runs after " << button;
            EXPECT_TRUE(PlayUI::playUIScript && PlayUI::playUIScript->shown);
            EXPECT_FALSE(GameR::gameManager->bGameOver);
        }
        core.Finish(outcome);
        EXPECT_EQ(core.errorLines(), 0);
        int w = 0, h = 0, channels = 0;
        unsigned char* data = stbi_load(png.c_str(), &w, &h, &channels, 3);
        if (!data) return std::nullopt;
        Shot shot{w, h, std::vector<unsigned char>(data, data + static_cast<size_t>(w) * h * 3)};
        stbi_image_free(data);
        return shot;
    }

    testsupport::ScratchFolder folder{"result_shots"};
    const fs::path& scratch = folder.Path();
    std::unique_ptr<desktoptest::XvfbServer> server;
    std::unique_ptr<eng::GlHiddenContext> context;  // before the server goes
    std::string noGl;
};

bool Green(int r, int g, int b) { return g > 200 && r < 80 && b < 80; }
bool Red(int r, int g, int b) { return r > 200 && g < 80 && b < 80; }
bool Gold(int r, int g, int b) { return r > 200 && g > 160 && b < 90; }

TEST_F(ResultScreenShotsTest, AWinShowsItsGreenTitleAndStarsALossItsRedTitleAndNoneAndTheButtonsLeave) {
    const auto won = Result(true, 0, "RestartBtn", "map1");
    if (!noGl.empty()) Skip("no OpenGL 3.3 core context: " + noGl);
    ASSERT_TRUE(won);
    const auto lost = Result(false, 1, "MenuBtn", "UI2");
    if (!noGl.empty()) Skip("no OpenGL 3.3 core context: " + noGl);
    ASSERT_TRUE(lost);
    // The title row, and the row of the three stars above the statistics.
    EXPECT_GT(won->Count(250, 395, 550, 435, Green), 200) << "\"YOU WIN!\" in green";
    EXPECT_GT(won->Count(290, 335, 510, 385, Gold), 1500) << "nine hits in ten shots: three stars";
    EXPECT_GT(lost->Count(250, 395, 550, 435, Red), 200) << "\"TIME UP\" in red";
    EXPECT_EQ(lost->Count(250, 395, 550, 435, Green), 0);
    EXPECT_LT(lost->Count(290, 335, 510, 385, Gold), 50) << "no stars on a loss";

    // A new profile's first result: the rate prompt over it, its gold title across the middle.
    const auto rated = Result(true, 0, "MenuBtn", "UI2", true);
    ASSERT_TRUE(rated);
    EXPECT_GT(rated->Count(270, 290, 530, 312, Gold), won->Count(270, 290, 530, 312, Gold) + 150)
        << "the prompt's title";
}

}  // namespace
