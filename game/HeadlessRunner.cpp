/*
 * Runs the game without a window, from command-line options to a summary with an exit code. Run
 * boots the engine, the content and the menu scene, starts the optional scene load after the first
 * frame, then steps a fixed number of frames while polling the network and the load. Meanwhile a
 * log sink counts error lines, and any such line turns an otherwise good run into a failed one.
 * Engine, store and log state are process-wide, so Run resets the engine at both ends and puts the
 * previous sink back.
 */
#include "game/HeadlessRunner.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/AsyncSceneLoad.h"
#include "core/GameR.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "game/GameSetup.h"
#include "player/PlayerRManager.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponBehavior.h"

namespace {

constexpr const char* kMenuScene = "UI2";
constexpr int kMaxFrames = 60 * 60 * 60;  // an hour of play at 60 Hz

// The whole text must be one number: "12" passes, while "", "12x", "+12" and a value too large for
// int fail. A leading minus is accepted, so callers check the range themselves.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// strtod stops at the first character it cannot use, so the end check rejects "5s". It also reads
// "inf" and "nan", which the finite check turns away.
bool ParseSeconds(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out);
}

RunSummary Fail(int code, std::string message) {
    RunSummary s;
    s.exitCode = code;
    s.message = std::move(message);
    return s;
}

}  // namespace

std::string RunnerUsage() {
    return "usage: game --headless [--scene NAME] [--frames N | --seconds S] [--data DIR] [--store FILE] "
           "[--script FILE]";
}

// Walks the arguments once, left to right, and stops at the first bad one. A repeated --scene,
// --data, --store or --script keeps its last value, but the run length may be given only once.
std::optional<RunnerOptions> ParseRunnerOptions(const std::vector<std::string>& args, std::string& error) {
    RunnerOptions o;
    bool framesGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--headless") {
            o.headless = true;
            continue;
        }
        if (a != "--scene" && a != "--frames" && a != "--seconds" && a != "--data" && a != "--store" &&
            a != "--script") {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
        if (!hasValue) {
            error = "option " + a + " needs a value";
            return std::nullopt;
        }
        // Takes the next argument whatever it looks like, so "--scene --frames" asks for a scene
        // named "--frames". The step forward keeps the loop from reading the value as an option.
        const std::string& v = args[++i];
        if (a == "--scene") {
            o.scene = v;
        } else if (a == "--data") {
            o.dataDir = v;
        } else if (a == "--store") {
            o.storeFile = v;
        } else if (a == "--script") {
            o.scriptFile = v;
        } else if (framesGiven) {
            // Only --frames and --seconds get this far, so one flag covers a repeat of either as
            // well as a mix of both.
            error = "give either --frames or --seconds, once";
            return std::nullopt;
        } else if (a == "--frames") {
            if (!ParseInt(v, o.frames) || o.frames < 1 || o.frames > kMaxFrames) {
                error = "--frames expects a whole number from 1 to " + std::to_string(kMaxFrames) +
                        ", got \"" + v + "\"";
                return std::nullopt;
            }
            framesGiven = true;
        } else {
            double seconds = 0;
            if (!ParseSeconds(v, seconds) || seconds <= 0 || seconds * 60 > kMaxFrames) {
                error = "--seconds expects a positive number up to 3600, got \"" + v + "\"";
                return std::nullopt;
            }
            // Rounds up to whole frames: 0.01 s is 0.6 of a frame and becomes 1, and 2 s becomes
            // 120. The small subtraction keeps a rounding error just above a whole number from
            // adding a frame.
            o.frames = static_cast<int>(std::ceil(seconds * 60.0 - 1e-9));
            framesGiven = true;
        }
    }
    return o;
}

std::string DefaultStorePath() {
    namespace fs = std::filesystem;
    // An empty variable counts as unset, here and for HOME below; with neither set the path starts
    // at the current folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "strikesquad" / "store.db").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".local" / "share" / "strikesquad" / "store.db").string();
}

int MissionNumber(const std::string& scene) {
    int n = 0;
    // The digits must fill the rest of the name: "map12" gives 12, while "map", "map0" and "map3x"
    // give 0.
    if (scene.rfind("map", 0) != 0 || !ParseInt(scene.substr(3), n) || n < 1) return 0;
    return n;
}

// The order matters: the data folder is chosen and checked before the build list is read from it.
// A store that will not open is only logged, while the other failures end the boot.
bool PrepareContentAndStore(const RunnerOptions& o, int& exitCode, std::string& error) {
    if (!o.dataDir.empty()) eng::SetDataDir(o.dataDir);
    // With an error code the folder check reports false instead of throwing, for example on a path
    // that may not be read.
    std::error_code ec;
    if (!std::filesystem::is_directory(eng::DataDir(), ec)) {
        exitCode = kRunBadContent;
        error = "data folder \"" + eng::DataDir() + "\" does not exist";
        return false;
    }
    // Closed even for a memory run, so a store opened earlier in this process is not carried over.
    eng::Store().Close();
    if (!o.memoryStore) {
        const std::string path = o.storeFile.empty() ? DefaultStorePath() : o.storeFile;
        if (!eng::Store().Open(path))
            eng::LogWarning("game: store \"" + path + "\" unusable; playing without saving");
    }
    if (!eng::SceneManager::LoadBuildList()) {
        exitCode = kRunBadContent;
        error = "cannot read the build list \"build.json\" in " + eng::DataDir();
        return false;
    }
    if (!o.scriptFile.empty() && !eng::Input::RunScriptFile(o.scriptFile)) {
        exitCode = kRunBadArguments;
        error = "input script \"" + o.scriptFile + "\" has errors (see the log)";
        return false;
    }
    return true;
}

HeadlessRunner::HeadlessRunner(RunnerOptions o) : options(std::move(o)) {}

// The reset comes before registration: in a first run the game's hook is not there yet and the
// fields still hold their start values; in later runs the hook clears what the last run left.
bool HeadlessRunner::Boot(RunSummary& summary) {
    eng::Engine::Reset();
    RegisterGame();
    if (!InstallPlatform("null")) {
        summary = Fail(kRunBadContent, "cannot set up the engine's input, physics and renderer");
        return false;
    }
    if (std::string error; !PrepareContentAndStore(options, summary.exitCode, error)) {
        summary.message = error;
        return false;
    }
    if (!eng::SceneManager::LoadScene(kMenuScene)) {
        summary = Fail(kRunBadContent, std::string("cannot load the menu scene \"") + kMenuScene + "\"");
        return false;
    }
    return true;
}

// Rejects a name missing from the build list before anything changes. For a mission such as "map3"
// it selects map 3 before the load begins; other scenes leave the selection alone.
bool HeadlessRunner::StartSceneLoad(RunSummary& summary) {
    if (eng::SceneManager::BuildIndexOf(options.scene) < 0) {
        summary = Fail(kRunBadArguments, "unknown scene \"" + options.scene + "\" (not in build.json)");
        return false;
    }
    if (const int map = MissionNumber(options.scene); map > 0 && GameR::mapManager)
        GameR::mapManager->SetCurMapIndex(map);
    if (!AsyncSceneLoad::Begin(options.scene)) {
        summary = Fail(kRunBadContent, "cannot start loading scene \"" + options.scene + "\"");
        return false;
    }
    return true;
}

namespace {

/// "pos=(x,y,z) mag=m spare=s" of the live player rig, or empty outside a mission.
std::string RigTrace() {
    std::string out;
    if (eng::GameObject* body = eng::GameObject::FindWithTag("Player")) {
        const glm::vec3 p = body->transform()->position();
        char buf[96];
        std::snprintf(buf, sizeof buf, " pos=(%.2f,%.2f,%.2f)", p.x, p.y, p.z);
        out += buf;
    }
    // Only the first root holding a PlayerWeapons is reported; with no current weapon the
    // ammunition part is left out.
    for (eng::GameObject* root : eng::SceneManager::RootObjects()) {
        const PlayerWeapons* weapons = root->GetComponentInChildren<PlayerWeapons>();
        if (!weapons) continue;
        if (const WeaponBehavior* weapon = weapons->CurrentWeapon())
            out +=
                " mag=" + std::to_string(weapon->bulletsLeft()) + " spare=" + std::to_string(weapon->ammo());
        break;
    }
    return out;
}

}  // namespace

void HeadlessRunner::TraceSecond(int frame) const {
    // May be null, for instance in the menu; health and weapon are then left out of the line.
    const PlayerR* player = PlayerRManager::player.get();
    eng::Log("trace: t=" + std::to_string(frame / 60) + "s scene=" + eng::SceneManager::ActiveSceneName() +
             " state=" + std::to_string(GameR::gameState()) +
             (player ? " health=" + std::to_string(static_cast<int>(player->blood)) +
                           " weapon=" + std::to_string(player->getCurSelectedGun())
                     : std::string()) +
             RigTrace());
}

RunSummary HeadlessRunner::Run() {
    RunSummary summary;
    int errorLines = 0;
    // The sink holds a reference to a local counter, so it must be replaced before this function
    // returns.
    eng::LogSink previous = eng::SetLogSink([&errorLines](eng::LogLevel level, std::string_view) {
        if (level == eng::LogLevel::Error) ++errorLines;
    });
    if (Boot(summary)) {
        const bool loadScene = !options.scene.empty() && options.scene != kMenuScene;
        bool loadStarted = false;
        for (int frame = 1; frame <= options.frames; ++frame) {
            eng::Engine::Frame(kFrameSeconds);
            eng::Http().Poll();
            // The first frame runs the menu's Start; the mission load follows, as from the store hub.
            if (loadScene && !loadStarted) {
                loadStarted = true;
                // Stops in frame 1 before the count below is updated, so a refused load reports 0
                // frames.
                if (!StartSceneLoad(summary)) break;
            }
            if (GameR::gameState() == GameState::PROGRESS) AsyncSceneLoad::Poll();
            if (frame % 60 == 0) TraceSecond(frame);
            summary.frames = frame;
        }
    }
    summary.scene = eng::SceneManager::ActiveSceneName();
    summary.gameState = GameR::gameState();
    summary.errorLines = errorLines;
    // A failure that already has its own code keeps it and its message; logged errors only decide
    // a run that would otherwise succeed.
    if (summary.exitCode == kRunOk && errorLines > 0) {
        summary.exitCode = kRunBadContent;
        summary.message = std::to_string(errorLines) + " content error(s) logged";
    }
    // From here on errors no longer count: those logged by the save or the final reset do not
    // change the result.
    eng::SetLogSink(std::move(previous));
    eng::Store().Save();
    // Tear the scene down now, while the engine's tables are alive, not in static destruction.
    eng::Engine::Reset();
    return summary;
}
