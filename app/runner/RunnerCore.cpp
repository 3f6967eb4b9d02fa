#include "app/runner/RunnerCore.h"

#include <cstdio>
#include <filesystem>
#include <glm/vec2.hpp>

#include "app/GameSetup.h"
#include "core/AsyncSceneLoad.h"
#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "core/MapManagerR.h"
#include "core/ModeTable.h"
#include "core/WeaponManagerR.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/services/Services.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UIEventSystem.h"
#include "missions/BreakBombModeManager.h"
#include "missions/EliteQModeManager.h"
#include "missions/GangsterQModeManager.h"
#include "missions/HostageRescueModeManager.h"
#include "missions/IRoleStateHolder.h"
#include "missions/LevelModeManager.h"
#include "missions/ZombieQModeManager.h"
#include "player/PlayerRManager.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponBehavior.h"

namespace {

constexpr glm::ivec2 kHeadlessScreen{1280, 720};

// The selected level of each mode lives with that mode's manager; a mode without levels plays the
// level-mode selection (which also picks the player's spawn point in every mode).
int* SelectedLevelOf(int mode) {
    const ModeRow* row = ModeTable::Of(mode);
    return row && row->selectedLevel ? row->selectedLevel : &LevelModeManager::curSelectLevel;
}

/// The catalogue name of the weapon in hand: entry n of the weapon root is catalogue weapon n - 1,
/// entry 0 the empty hands.
std::string GunInHand(const PlayerWeapons& weapons) {
    const int entry = weapons.currentWeapon;
    if (entry == 0) return "hands";
    const WeaponR* record = GameR::weaponManager ? GameR::weaponManager->GetWeapon(entry - 1) : nullptr;
    return record ? record->getName() : "weapon " + std::to_string(entry - 1);
}

/// " pos=(x,y,z) facing=(x,z) gun="name" mag=m spare=s" of the live player rig, or empty outside a
/// mission.
std::string RigTrace() {
    std::string out;
    if (eng::GameObject* body = eng::GameObject::FindWithTag("Player")) {
        const glm::vec3 p = body->transform()->position();
        const glm::vec3 forward = body->transform()->forward();
        char buf[128];
        std::snprintf(buf, sizeof buf, " pos=(%.3f,%.3f,%.3f) facing=(%.3f,%.3f)", p.x, p.y, p.z, forward.x,
                      forward.z);
        out += buf;
    }
    for (eng::GameObject* root : eng::SceneManager::RootObjects()) {
        const PlayerWeapons* weapons = root->GetComponentInChildren<PlayerWeapons>();
        if (!weapons) continue;
        out += " gun=\"" + GunInHand(*weapons) + "\"";
        if (const WeaponBehavior* weapon = weapons->CurrentWeapon())
            out +=
                " mag=" + std::to_string(weapon->bulletsLeft()) + " spare=" + std::to_string(weapon->ammo());
        break;
    }
    return out;
}

/// " enemies=n at=(sum of their positions)" for the living enemies: the sum moves when any of them
/// walks elsewhere, so two runs part at the second their enemies do.
std::string EnemyTrace() {
    int alive = 0;
    glm::vec3 sum{0.0f};
    for (const char* tag : {"Gangsters", "Zombie"}) {
        for (eng::GameObject* enemy : eng::GameObject::FindGameObjectsWithTag(tag)) {
            const IRoleStateHolder* role = IRoleStateHolder::Of(enemy);
            if (!enemy->activeInHierarchy() || (role && role->IsDead())) continue;
            ++alive;
            sum += enemy->transform()->position();
        }
    }
    char buf[128];
    std::snprintf(buf, sizeof buf, " enemies=%d at=(%.2f,%.2f,%.2f)", alive, sum.x, sum.y, sum.z);
    return buf;
}

/// " kills=k headshots=h coins=c over=0|1 win=0|1": the score of the mission and how it stands. Only
/// the running mode's manager counts (the others stay at their start values).
std::string ScoreTrace() {
    const int kills = GangsterQModeManager::killedCount + ZombieQModeManager::killedCount +
                      EliteQModeManager::killedCount + BreakBombModeManager::killedCount +
                      HostageRescueModeManager::killedCount + LevelModeManager::killedCount;
    const int headshots = GangsterQModeManager::headshots + ZombieQModeManager::headshots +
                          EliteQModeManager::headshots + BreakBombModeManager::headshots +
                          HostageRescueModeManager::headshots + LevelModeManager::headshots;
    std::string out = " kills=" + std::to_string(kills) + " headshots=" + std::to_string(headshots) +
                      " coins=" + std::to_string(GameManagerR::rewardCoins);
    if (const GameManagerR* game = GameR::gameManager.get())
        out += std::string(" over=") + (game->bGameOver ? "1" : "0") + " win=" + (game->bWin ? "1" : "0");
    return out;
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
    // The headless screen is the phone's default size unless the script says otherwise (a replay of
    // a window of another size), whatever an earlier run in this process left.
    if (options.headless) eng::Screen::SetSize(kHeadlessScreen.x, kHeadlessScreen.y);
    if (frontEnd && !frontEnd(outcome)) return false;
    // A script (run by this step) replaces the front end's input: scripted runs are reproducible.
    if (!PrepareContentAndStore(options, outcome)) return false;
    if (!options.recordFile.empty() && !StartRecording(outcome)) return false;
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

bool RunnerCore::StartRecording(RunOutcome& outcome) const {
    // The seed in use is written even when none was given, so the replay starts the random source
    // where this run did.
    RunnerOptions start = options;
    if (!start.seed) start.seed = eng::Random::kStartSeed;
    std::string error;
    auto recorder = eng::InputRecorder::Open(options.recordFile, eng::Input::TakeBackend(),
                                             RecordedRunOptions(start), error);
    if (!recorder) {
        outcome = {kRunBadArguments, error};
        return false;
    }
    eng::Log("game: recording the input to \"" + options.recordFile + "\"");
    eng::Input::SetBackend(std::move(recorder));
    return true;
}

bool RunnerCore::StopRecording(RunOutcome& outcome) const {
    auto* recorder = dynamic_cast<eng::InputRecorder*>(eng::Input::backend());
    if (!recorder || recorder->Close()) return true;
    if (outcome.code == kRunOk)
        outcome = {kRunBadArguments, "the recording \"" + recorder->path() + "\" could not be written whole"};
    return false;
}

bool RunnerCore::ScriptEnded() const {
    if (options.frameLimit) return false;
    const auto* script = dynamic_cast<const eng::ScriptedInputBackend*>(eng::Input::backend());
    return script && script->ended();
}

int RunnerCore::FrameBudget() const {
    constexpr int kLongest = 60 * 60 * 60;
    const auto* script = dynamic_cast<const eng::ScriptedInputBackend*>(eng::Input::backend());
    if (options.frameLimit || !script || !script->hasEnd()) return options.frames;
    return kLongest;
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

void RunnerCore::SetAutoPlay(AutoPlayStyle style) {
    driver.reset();
    lastAction.clear();
    if (style != AutoPlayStyle::Off) driver = std::make_unique<AutoPlayer>(style);
}

std::string RunnerCore::TraceLine() const {
    if (frameCount == 0 || frameCount % 60 != 0) return {};
    const PlayerR* player = PlayerRManager::player.get();
    return "trace: t=" + std::to_string(frameCount / 60) + "s scene=" + eng::SceneManager::ActiveSceneName() +
           " state=" + std::to_string(GameR::gameState()) +
           (player ? " health=" + std::to_string(static_cast<int>(player->blood)) +
                         " weapon=" + std::to_string(player->getCurSelectedGun())
                   : std::string()) +
           RigTrace() + EnemyTrace() + ScoreTrace() + " frame=" + std::to_string(frameCount);
}

void RunnerCore::Finish(RunOutcome& outcome) {
    if (finished) return;
    finished = true;
    StopRecording(outcome);
    driver.reset();
    eng::Store().Save();
    eng::Engine::Reset();
    eng::Services::UninstallAll();
    eng::SetLogSink(std::move(previousSink));
    if (outcome.code == kRunOk && errorCount > 0)
        outcome = {kRunBadContent, std::to_string(errorCount) + " content error(s) logged"};
}
