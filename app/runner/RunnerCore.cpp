#include "app/runner/RunnerCore.h"

#include <filesystem>

#include "app/GameSetup.h"
#include "core/AsyncSceneLoad.h"
#include "core/GameR.h"
#include "core/MapManagerR.h"
#include "core/ModeTable.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/services/Services.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UIEventSystem.h"
#include "missions/LevelModeManager.h"

namespace {

// The selected level of each mode lives with that mode's manager; a mode without levels plays the
// level-mode selection (which also picks the player's spawn point in every mode).
int* SelectedLevelOf(int mode) {
    const ModeRow* row = ModeTable::Of(mode);
    return row && row->selectedLevel ? row->selectedLevel : &LevelModeManager::curSelectLevel;
}

/// The data folder, the store (unless in memory), the build list and the input script.
bool PrepareContentAndStore(const RunnerOptions& o, RunOutcome& outcome) {
    if (!o.dataDir.empty()) eng::SetDataDir(o.dataDir);
    std::error_code ec;
    if (!std::filesystem::is_directory(eng::DataDir(), ec)) {
        outcome = {kRunBadContent, "data folder \"" + eng::DataDir() + "\" does not exist"};
        return false;
    }
    eng::Store().Close();
    eng::Store().SetSaveJournal(o.storeJournal);
    if (!o.memoryStore) {
        const std::string path = o.storeFile.empty() ? DefaultStorePath() : o.storeFile;
        if (!eng::Store().Open(path)) {
            outcome = {kRunStoreTrouble,
                       "cannot use the store \"" + path + "\": " + eng::Store().LastOpenError()};
            return false;
        }
        if (eng::Store().IsReadOnly())
            eng::LogWarning("game: store \"" + path + "\" may not be written; playing without saving");
    }
    if (!eng::SceneManager::LoadBuildList()) {
        outcome = {kRunBadContent, "cannot read the build list \"build.json\" in " + eng::DataDir()};
        return false;
    }
    if (!o.scriptFile.empty() && !eng::Input::RunScriptFile(o.scriptFile)) {
        outcome = {kRunBadArguments, "input script \"" + o.scriptFile + "\" has errors (see the log)"};
        return false;
    }
    return true;
}

}  // namespace

RunnerCore::RunnerCore(const RunnerOptions& o) : options(o) {
    // The lines still reach the sink that was there (a test's capture).
    previousSink = eng::SetLogSink([this](eng::LogLevel level, std::string_view line) {
        if (level == eng::LogLevel::Error) ++errorCount;
        if (previousSink) previousSink(level, line);
    });
}

RunnerCore::~RunnerCore() {
    RunOutcome ignored;
    Finish(ignored);
}

bool RunnerCore::Boot(RunOutcome& outcome, const std::function<bool(RunOutcome&)>& frontEnd) {
    eng::Engine::Reset();
    if (options.seed) eng::Random::InitState(*options.seed);
    RegisterGame();
    if (!InstallPlatform("null")) {
        outcome = {kRunBadContent, "cannot set up the engine's input, physics and renderer"};
        return false;
    }
    if (frontEnd && !frontEnd(outcome)) return false;
    // A script (run by this step) replaces the front end's input: scripted runs are reproducible.
    if (!PrepareContentAndStore(options, outcome)) return false;
    // The phone's services: the desktop's stand-ins, or the scripted ones (no clock of their own, no
    // files) for headless runs.
    eng::Services::LoadConfig();
    if (!eng::Services::InstallAll(options.headless ? "scripted" : "local")) {
        outcome = {kRunBadContent, "cannot set up the phone's services (see the log)"};
        return false;
    }
    eng::Services::InstallOverlayDrawing();
    if (options.headless)
        eng::UIEventSystem::SetOverlayPress({});  // nothing is drawn: nothing over the UI takes a press
    else
        eng::Services::InstallOverlayPresses();
    if (options.autoplay != 0)
        driver =
            std::make_unique<AutoPlayer>(options.autoplay == 2 ? AutoPlayStyle::Lose : AutoPlayStyle::Win);
    if (!eng::SceneManager::LoadScene(kMenuScene)) {
        outcome = {kRunBadContent, std::string("cannot load the menu scene \"") + kMenuScene + "\""};
        return false;
    }
    return true;
}

void RunnerCore::ApplyMissionChoice() const {
    if (!GameR::modeManager) return;
    if (options.mode >= 0) GameR::modeManager->setCurMode(options.mode);
    if (options.level > 0) *SelectedLevelOf(GameR::modeManager->getCurMode()) = options.level;
}

bool RunnerCore::StartSceneLoad(RunOutcome& outcome) const {
    const std::string& scene = options.scene;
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

bool RunnerCore::Step(double seconds, RunOutcome& outcome) {
    // The driver's input for this frame is queued before the frame takes its input.
    if (driver) {
        driver->Tick();
        if (driver->action() != lastAction) {
            lastAction = driver->action();
            eng::Log("autoplay: " + lastAction);
        }
    }
    eng::Engine::Frame(seconds);
    // Answers of the HTTP client are delivered here, on the main thread, between frames.
    eng::Http().Poll();
    // The services' answers (ad client executor, remote configuration) and clicks on their dialogs.
    eng::Services::Poll();
    ++frameCount;
    if (eng::IAndroidHost* host = eng::Services::Host(); host && host->QuitRequested()) return false;
    // The first frame runs the menu's start; the mission choice and load follow, as from the hub.
    if (frameCount == 1) {
        ApplyMissionChoice();
        const bool loadScene = !options.scene.empty() && options.scene != kMenuScene;
        if (loadScene && !StartSceneLoad(outcome)) return false;
    }
    if (GameR::gameState() == GameState::PROGRESS) AsyncSceneLoad::Poll();
    return true;
}

void RunnerCore::Finish(RunOutcome& outcome) {
    if (finished) return;
    finished = true;
    driver.reset();
    eng::Store().Save();
    eng::Engine::Reset();
    eng::Services::UninstallAll();
    eng::SetLogSink(std::move(previousSink));
    if (outcome.code == kRunOk && errorCount > 0)
        outcome = {kRunBadContent, std::to_string(errorCount) + " content error(s) logged"};
}
