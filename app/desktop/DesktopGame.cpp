#include "app/desktop/DesktopGame.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/desktop/DesktopWindow.h"
#include "app/desktop/FrameClockedAudio.h"
#include "core/GameR.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/openal/OpenAlAudio.h"
#include "engine/audio/silent/SilentAudio.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/sdl/SdlInputBackend.h"
#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace {

constexpr const char* kTitle = "Strike Squad";

/// The window's input backend, also while a recorder wraps it.
eng::SdlInputBackend* SdlBackend() {
    eng::IInputBackend* backend = eng::Input::backend();
    if (const auto* recorder = dynamic_cast<const eng::InputRecorder*>(backend)) backend = recorder->inner();
    return dynamic_cast<eng::SdlInputBackend*>(backend);
}

}  // namespace

DesktopGame::DesktopGame(RunnerOptions o) : options(std::move(o)) {}

// ---- Start-up ----------------------------------------------------------------------------------------

bool DesktopGame::InstallRenderer(Outcome& outcome) {
    auto gl = std::make_unique<eng::GlRenderer>();
    gl->SetFramesReadBack(!options.screenshotFile.empty());  // else frames go straight to the window
    std::string error;
    if (!gl->Init(error)) {
        outcome = {kRunNoDisplay, "the window's OpenGL context cannot draw the game: " + error};
        return false;
    }
    eng::RenderSystem::Install(std::move(gl));
    return true;
}

bool DesktopGame::InstallFrontEnd(DesktopWindow& window, Outcome& outcome) {
    if (!InstallRenderer(outcome)) return false;
    std::unique_ptr<eng::IAudio> sound = eng::OpenAlAudio::OpenOrSilent();
    // A recorded session's game reads its voices' timing off the frames, as its replay will.
    if (!options.recordFile.empty()) sound = std::make_unique<FrameClockedAudio>(std::move(sound));
    eng::AudioSystem::Use(std::move(sound));
    auto input = std::make_unique<eng::SdlInputBackend>();
    input->SetViewSize(window.WindowSize(), window.DrawableSize());
    eng::Input::SetBackend(std::move(input));
    FollowDrawableSize(window);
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
    outcome = {kRunScreenshotFailed, "cannot write the screenshot \"" + options.screenshotFile + "\""};
    return false;
}

void DesktopGame::RunFrames(RunnerCore& core, DesktopWindow& window, Outcome& outcome) {
    using Clock = std::chrono::steady_clock;
    const bool limited = options.frameLimit || !options.screenshotFile.empty();
    // A recorded session runs on the fixed clock of its replay: the frame count, not the machine's
    // speed, decides the game time, so each recorded event lands in the same game moment again. The
    // frames are still paced to the real clock below, so the player plays at the usual speed.
    const bool fixedClock = !options.recordFile.empty();
    auto previous = Clock::now();
    while (PumpEvents(window) && (!limited || core.frames() < options.frames) && !core.ScriptEnded()) {
        const auto start = Clock::now();
        // A stall (the window dragged, a breakpoint) counts as one long frame, not as lost time.
        const double dt = fixedClock ? kFrameSeconds
                                     : std::min(std::chrono::duration<double>(start - previous).count(),
                                                static_cast<double>(eng::Time::kMaximumDeltaTime));
        previous = start;
        if (!core.Step(dt, outcome)) break;
        if (const std::string trace = core.TraceLine(); !trace.empty()) eng::Log(trace);
        if (limited && core.frames() == options.frames && !options.screenshotFile.empty() &&
            !TakeScreenshot(outcome))
            break;
        window.Swap();
        // The last frame of a bounded run is not paced: nothing follows it for the pause to space out.
        if (limited && core.frames() >= options.frames) break;
        std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(
                                                  std::chrono::duration<double>(kFrameSeconds)));
    }
}

int DesktopGame::Run() {
    std::string error;
    auto window = DesktopWindow::Open(kTitle, DesktopWindow::kDefaultSize, error);
    if (!window) {
        std::fprintf(stderr, "game: %s\n", error.c_str());
        return kRunNoDisplay;
    }
    Outcome outcome;
    RunnerCore core(options);
    if (core.Boot(outcome, [&](Outcome& o) { return InstallFrontEnd(*window, o); }))
        RunFrames(core, *window, outcome);
    const std::string scene = eng::SceneManager::ActiveSceneName();
    const int state = GameR::gameState();
    // The scene first, while the engine's tables are alive; then the renderer, while its context is.
    core.Finish(outcome);
    eng::RenderSystem::Install(nullptr);
    eng::AudioSystem::Use(std::make_unique<eng::SilentAudio>());
    std::printf("game: scene=%s state=%d frames=%d errors=%d\n", scene.c_str(), state, core.frames(),
                core.errorLines());
    if (outcome.code != kRunOk) std::fprintf(stderr, "game: %s\n", outcome.message.c_str());
    return outcome.code;
}
