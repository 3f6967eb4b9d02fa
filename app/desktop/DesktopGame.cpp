#include "app/desktop/DesktopGame.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "app/desktop/DesktopWindow.h"
#include "core/AsyncSceneLoad.h"
#include "core/GameR.h"
#include "core/MapManagerR.h"
#include "core/ModeTable.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/openal/OpenAlAudio.h"
#include "engine/audio/silent/SilentAudio.h"
#include "engine/input/Input.h"
#include "engine/input/sdl/SdlInputBackend.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/store/KeyValueStore.h"
#include "game/GameSetup.h"
#include "missions/LevelModeManager.h"

namespace {

constexpr const char* kMenuScene = "UI2";
constexpr const char* kTitle = "Strike Squad";

// The selected level of each mode lives with that mode's manager; a mode without levels plays the
// level-mode selection (which also picks the player's spawn point in every mode).
int* SelectedLevelOf(int mode) {
    const ModeRow* row = ModeTable::Of(mode);
    return row && row->selectedLevel ? row->selectedLevel : &LevelModeManager::curSelectLevel;
}

/// The map number of a mission scene name ("map3" -> 3); 0 for any other scene.

eng::SdlInputBackend* SdlBackend() { return dynamic_cast<eng::SdlInputBackend*>(eng::Input::backend()); }

}  // namespace

DesktopGame::DesktopGame(DesktopOptions o) : options(std::move(o)) {}

// ---- Start-up ----------------------------------------------------------------------------------------

bool DesktopGame::InstallRenderer(Outcome& outcome) {
    auto gl = std::make_unique<eng::GlRenderer>();
    std::string error;
    if (!gl->Init(error)) {
        outcome = {kDesktopNoDisplay, "the window's OpenGL context cannot draw the game: " + error};
        return false;
    }
    eng::RenderSystem::Install(std::move(gl));
    return true;
}

bool DesktopGame::OpenStoreAndContent(Outcome& outcome) {
    int code = kRunOk;
    std::string error;
    if (PrepareContentAndStore(options.runner, code, error)) return true;
    outcome = {code, error};
    return false;
}

bool DesktopGame::Boot(DesktopWindow& window, Outcome& outcome) {
    eng::Engine::Reset();
    RegisterGame();
    if (!InstallPlatform("null")) {
        outcome = {kRunBadContent, "cannot set up the engine's input, physics and renderer"};
        return false;
    }
    if (!InstallRenderer(outcome)) return false;
    eng::AudioSystem::Use(eng::OpenAlAudio::OpenOrSilent());
    auto input = std::make_unique<eng::SdlInputBackend>();
    input->SetViewSize(window.WindowSize(), window.DrawableSize());
    eng::Input::SetBackend(std::move(input));
    FollowDrawableSize(window);
    if (!OpenStoreAndContent(outcome)) return false;
    // A script (run by the step above) replaces the window's input: scripted runs are reproducible.
    if (!eng::SceneManager::LoadScene(kMenuScene)) {
        outcome = {kRunBadContent, std::string("cannot load the menu scene \"") + kMenuScene + "\""};
        return false;
    }
    return true;
}

void DesktopGame::ApplyMissionChoice() const {
    if (!GameR::modeManager) return;
    if (options.mode >= 0) GameR::modeManager->setCurMode(options.mode);
    if (options.level > 0) *SelectedLevelOf(GameR::modeManager->getCurMode()) = options.level;
}

bool DesktopGame::StartSceneLoad(Outcome& outcome) {
    const std::string& scene = options.runner.scene;
    if (eng::SceneManager::BuildIndexOf(scene) < 0) {
        outcome = {kRunBadArguments, "unknown scene \"" + scene + "\" (not in build.json)"};
        return false;
    }
    if (const int map = MissionNumber(scene); map > 0 && GameR::mapManager)
        GameR::mapManager->SetCurMapIndex(map);
    if (!AsyncSceneLoad::Begin(scene)) {
        outcome = {kRunBadContent, "cannot start loading scene \"" + scene + "\""};
        return false;
    }
    return true;
}

// ---- Frames ------------------------------------------------------------------------------------------

void DesktopGame::FollowDrawableSize(const DesktopWindow& window) const {
    const glm::ivec2 drawable = window.DrawableSize();
    eng::Screen::SetSize(drawable.x, drawable.y);
    if (eng::SdlInputBackend* input = SdlBackend()) input->SetViewSize(window.WindowSize(), drawable);
}

bool DesktopGame::PumpEvents(DesktopWindow& window) const {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) open = false;
        if (eng::SdlInputBackend* input = SdlBackend()) input->HandleEvent(event);
    }
    // Read every frame rather than on resize events: moving to a screen of another pixel density
    // changes the drawable without changing the window's size.
    FollowDrawableSize(window);
    return open;
}

bool DesktopGame::TakeScreenshot(Outcome& outcome) const {
    const auto* gl = dynamic_cast<const eng::GlRenderer*>(eng::RenderSystem::Active());
    if (gl && gl->WritePng(options.screenshotFile)) return true;
    outcome = {kDesktopScreenshotFailed, "cannot write the screenshot \"" + options.screenshotFile + "\""};
    return false;
}

int DesktopGame::RunFrames(DesktopWindow& window, Outcome& outcome) {
    using Clock = std::chrono::steady_clock;
    const bool limited = options.frameLimit || !options.screenshotFile.empty();
    const bool loadScene = !options.runner.scene.empty() && options.runner.scene != kMenuScene;
    auto previous = Clock::now();
    int frame = 0;
    while (PumpEvents(window) && (!limited || frame < options.runner.frames)) {
        const auto start = Clock::now();
        // A stall (the window dragged, a breakpoint) counts as one long frame, not as lost time.
        const double dt = std::min(std::chrono::duration<double>(start - previous).count(),
                                   static_cast<double>(eng::Time::kMaximumDeltaTime));
        previous = start;
        eng::Engine::Frame(dt);
        eng::Http().Poll();
        ++frame;
        // The first frame runs the menu's start; the mission choice and load follow, as from the hub.
        if (frame == 1) {
            ApplyMissionChoice();
            if (loadScene && !StartSceneLoad(outcome)) break;
        }
        if (GameR::gameState() == GameState::PROGRESS) AsyncSceneLoad::Poll();
        if (limited && frame == options.runner.frames && !options.screenshotFile.empty() &&
            !TakeScreenshot(outcome))
            break;
        window.Swap();
        std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(
                                                  std::chrono::duration<double>(kFrameSeconds)));
    }
    return frame;
}

void DesktopGame::TearDown() const {
    eng::Store().Save();
    // The scene first, while the engine's tables are alive; then the renderer, while its context is.
    eng::Engine::Reset();
    eng::RenderSystem::Install(nullptr);
    eng::AudioSystem::Use(std::make_unique<eng::SilentAudio>());
}

int DesktopGame::Run() {
    std::string error;
    auto window = DesktopWindow::Open(kTitle, DesktopWindow::kDefaultSize, error);
    if (!window) {
        std::fprintf(stderr, "game: %s\n", error.c_str());
        return kDesktopNoDisplay;
    }
    int errorLines = 0;
    eng::LogSink previous = eng::SetLogSink([&errorLines](eng::LogLevel level, std::string_view) {
        if (level == eng::LogLevel::Error) ++errorLines;
    });
    Outcome outcome;
    int frames = 0;
    if (Boot(*window, outcome)) frames = RunFrames(*window, outcome);
    const std::string scene = eng::SceneManager::ActiveSceneName();
    const int state = GameR::gameState();
    TearDown();
    eng::SetLogSink(std::move(previous));
    if (outcome.code == kRunOk && errorLines > 0)
        outcome = {kRunBadContent, std::to_string(errorLines) + " content error(s) logged"};
    std::printf("game: scene=%s state=%d frames=%d errors=%d\n", scene.c_str(), state, frames, errorLines);
    if (outcome.code != kRunOk) std::fprintf(stderr, "game: %s\n", outcome.message.c_str());
    return outcome.code;
}
