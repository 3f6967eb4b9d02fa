/*
 * Plays many missions in one process through the game's own hub, scene loads and buttons, and
 * fails when the hub ends up holding other counts than after mission 10. Run owns the loop: plan a
 * mission, load or restart it, drive frames until it ends, press a button on the result, and count
 * live things at checkpoints in the hub. The helpers that step frames or press buttons share one
 * `outcome`: when they report failure the reason is already there, so their callers only unwind.
 */
#include "app/runner/Soak.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <numeric>

#include "core/AsyncSceneLoad.h"
#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "core/MapManagerR.h"
#include "core/ModeTable.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipCount.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/LiveCounts.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventSystem.h"
#include "screens/ModeCounters.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer with a macro, Clang through __has_feature. The second test is
// nested and not joined with &&, because a compiler without __has_feature could not parse the
// combined line.
#define SOAK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_SANITIZED 1
#endif
#endif
#ifndef SOAK_SANITIZED
#define SOAK_SANITIZED 0
#endif

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFps = 60;
constexpr int kLoadFrames = 20 * kFps;   // a scene load (with the hub's and the result's waits) ends within
constexpr int kResultFrames = 2 * kFps;  // the result shows this long before its button is pressed
constexpr int kPauseFrames = kFps;       // a pause lasts this long before "Resume"
constexpr int kMaxErrorLinesShown = 40;
constexpr int kLevels = 3;  // levels drawn for the levelled modes: short missions, more enemies on each
constexpr double kResidentTolerance = 0.05;
constexpr int kResidentCheckMissions = 100;  // the resident figure is judged over runs this long

const char* const kMenuScene = RunnerCore::kMenuScene;

bool Levelled(int mode) {
    const ModeRow* row = ModeTable::Of(mode);
    return row && row->selectedLevel;
}

std::string MissionScene(int map) { return "map" + std::to_string(map); }

/// The press a player makes: a tap on the interactive button of that name.
bool ButtonThere(const std::string& name) {
    // Looks without pressing. Run asks this before it settles on NextLevelBtn, because a Press
    // that finds no button ends the whole soak.
    for (const eng::UIButton* b : eng::UIButton::AllButtons())
        if (b->gameObject()->name == name && b->isInteractive()) return true;
    return false;
}

}  // namespace

SoakCounts SoakCounts::Now() {
    SoakCounts c;
    c.objects = eng::LiveGameObjectCount();
    c.textures = static_cast<size_t>(eng::Texture2D::LiveCount());
    c.atlases = eng::UIAtlas::LoadedCount();
    c.clips = eng::LiveAudioClipCount();
    c.voices = eng::AudioSystem::Device().VoiceCount();
    c.routines = eng::RunningRoutineCount();
    c.invokes = eng::PendingInvokeCount();
    return c;
}

namespace {
struct CountField {
    const char* name;
    size_t SoakCounts::*field;
};
// Text and Differences both walk this table: a count added to SoakCounts but not here would be
// neither printed nor compared.
constexpr CountField kCountFields[] = {
    {"objects", &SoakCounts::objects}, {"textures", &SoakCounts::textures},
    {"atlases", &SoakCounts::atlases}, {"clips", &SoakCounts::clips},
    {"voices", &SoakCounts::voices},   {"routines", &SoakCounts::routines},
    {"invokes", &SoakCounts::invokes},
};
}  // namespace

std::string SoakCounts::Text() const {
    std::string out;
    for (const CountField& f : kCountFields)
        out += (out.empty() ? "" : " ") + std::string(f.name) + "=" + std::to_string(this->*f.field);
    return out;
}

// A drop is reported as well as a growth: objects 40 then 42 and clips 5 then 4 give "objects 40
// -> 42, clips 5 -> 4". An empty text means equal, which Run relies on.
std::string SoakCounts::Differences(const SoakCounts& later) const {
    std::string out;
    for (const CountField& f : kCountFields)
        if (this->*f.field != later.*f.field)
            out += (out.empty() ? "" : ", ") + std::string(f.name) + " " + std::to_string(this->*f.field) +
                   " -> " + std::to_string(later.*f.field);
    return out;
}

// The second figure in statm is the resident set in pages: with 4096-byte pages, 2500 of them make
// 10000 KiB. An unreadable file gives 0, which Run takes as no basis for a growth figure.
long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

std::vector<int> SoakRun::SoakModes() {
    std::vector<int> out;
    for (const ModeRow& row : ModeTable::rows)
        if (row.startRoles) out.push_back(row.mode);
    return out;
}

// The first number missing from the build ends the search: with map1, map2 and map4, only 1 and 2
// are returned.
std::vector<int> SoakRun::SoakMaps() {
    std::vector<int> out;
    for (int map = 1; map < 100; ++map) {
        if (eng::SceneManager::BuildIndexOf(MissionScene(map)) < 0) break;
        out.push_back(map);
    }
    return out;
}

// For a total of 250 these are missions 10, 100, 200 and 250; for a total of 5, only mission 5.
bool SoakRun::IsCheckpoint(int n, int total) { return n == 10 || n % 100 == 0 || n == total; }

SoakRun::SoakRun(const RunnerOptions& o, std::function<void(const std::string&)> p)
    : options(o), print(std::move(p)), draw(o.seed.value_or(1)) {}

// A reason that Step left in `outcome` is kept. If the code is still ok, the game quit by itself,
// and that is made a failure so that a soak cut short does not read as a success.
bool SoakRun::Frames(int n) {
    for (int i = 0; i < n; ++i)
        if (!core->Step(kFrame, outcome)) {
            if (outcome.code == kRunOk) outcome = {kRunBadContent, "the game asked to quit during the soak"};
            return false;
        }
    return true;
}

// The condition is tested before the first frame and once more after the last, so one that already
// holds costs no frame and one met on the final frame still counts.
bool SoakRun::FramesUntil(int limit, const std::function<bool()>& done, const std::string& what) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        if (!Frames(1)) return false;
    }
    if (done()) return true;
    outcome = {kRunBadContent, "mission " + std::to_string(counts.missions) + ": " + what + " after " +
                                   std::to_string(limit / kFps) + " s (scene \"" +
                                   eng::SceneManager::ActiveSceneName() + "\", state " +
                                   std::to_string(GameR::gameState()) + ")"};
    return false;
}

bool SoakRun::Press(const std::string& button) {
    if (eng::PressButtonByName(button)) return true;
    outcome = {kRunBadContent, "mission " + std::to_string(counts.missions) + ": no button \"" + button +
                                   "\" to press (scene \"" + eng::SceneManager::ActiveSceneName() +
                                   "\", state " + std::to_string(GameR::gameState()) + ")"};
    return false;
}

// Both lists must be non-empty, as their sizes are divisors; Run checks that before it plans. By
// position in the lists, with 2 modes and 4 maps a round is 4 missions: 0 to 3 pair modes 0, 1, 0,
// 1 with maps 0, 1, 2, 3. In missions 4 to 7 the maps are 1, 2, 3, 0, which brings the other four
// pairs, so all eight have been met.
SoakRun::Pick SoakRun::PickFor(int i, const std::vector<int>& modes, const std::vector<int>& maps) {
    const int nModes = static_cast<int>(modes.size());
    const int nMaps = static_cast<int>(maps.size());
    // Mode and map step together; after each common multiple the map moves one further, so pairings
    // that the step alone never meets (both counts even) come in the next round.
    const int round = std::lcm(nModes, nMaps);
    Pick pick;
    pick.mode = modes[static_cast<size_t>(i % nModes)];
    pick.map = maps[static_cast<size_t>((i + i / round) % nMaps)];
    pick.win = (i + i / nModes) % 2 == 0;
    return pick;
}

// Each draw advances the shared generator, so adding, dropping or reordering one changes the plans
// that follow for the same seed. The last draw is made even when `mustReturn` already decides the
// button, which keeps later draws in step.
SoakPlan SoakRun::PlanFromHub(int i, bool mustReturn) {
    SoakPlan plan;
    const Pick pick = PickFor(i, modes, maps);
    plan.mode = pick.mode;
    plan.map = pick.map;
    plan.win = pick.win;
    std::uniform_int_distribution<int> percent(0, 99);
    plan.level = Levelled(plan.mode) ? 1 + percent(draw) % kLevels : 1;
    // Of 100 values, 0 to 9 leave the mission early, 10 to 39 pause it and the other 60 do
    // neither, so one plan never has both. The moment lies 1 to 20 seconds in: 7 seconds is frame
    // 420.
    const int p = percent(draw);
    const int secondsIn = 1 + percent(draw) % 20;
    if (p < 10)
        plan.exitAt = secondsIn * kFps;
    else if (p < 40)
        plan.pauseAt = secondsIn * kFps;
    const int a = percent(draw);
    plan.after = mustReturn || a < 50 ? "MenuBtn" : a < 75 ? "RestartBtn" : "NextLevelBtn";
    return plan;
}

bool SoakRun::StartFromHub(const SoakPlan& plan) {
    // The choice the hub's tabs make, then its load.
    GameR::modeManager->setCurMode(plan.mode);
    if (const ModeRow* row = ModeTable::Of(plan.mode); row && row->selectedLevel)
        *row->selectedLevel = plan.level;
    GameR::mapManager->SetCurMapIndex(plan.map);
    if (!AsyncSceneLoad::Begin(MissionScene(plan.map))) {
        outcome = {kRunBadContent, "mission " + std::to_string(counts.missions) +
                                       ": cannot start loading \"" + MissionScene(plan.map) + "\""};
        return false;
    }
    return true;
}

bool SoakRun::WaitForPlay() {
    const std::string scene = MissionScene(GameR::mapManager->curMapIndex1);
    // After a restart on the same map the scene's name matches from the start, so the name alone
    // would accept the mission that has just ended. The state and the game-over flag tell the
    // fresh one apart.
    return FramesUntil(
        kLoadFrames,
        [&] {
            return eng::SceneManager::ActiveSceneName() == scene &&
                   GameR::gameState() == GameState::GAMEPLAY && GameR::gameManager &&
                   !GameR::gameManager->bGameOver;
        },
        "the mission did not start");
}

bool SoakRun::WaitForHub() {
    return FramesUntil(
        kLoadFrames,
        [] {
            return eng::SceneManager::ActiveSceneName() == kMenuScene &&
                   GameR::gameState() != GameState::PROGRESS;
        },
        "the hub did not come back");
}

// The shorter of two limits, in frames. An untimed mode with 240 seconds gets 14400. A timed
// mode's limit is rounded up, 90.5 to 91, and given a margin, so that its own countdown can end
// the mission before the bound does.
int SoakRun::BoundFrames(const SoakPlan& plan) const {
    int seconds = options.soakMissionSeconds;
    if (const ModeRow* row = ModeTable::Of(plan.mode); row && row->timed) {
        const float limit = CountersOf(plan.mode).timeLimit;
        if (limit > 0.0f) seconds = std::min(seconds, static_cast<int>(std::ceil(limit)) + kMarginSeconds);
    }
    return seconds * kFps;
}

// True has two meanings: the hub is back, or the mission ended before the pause opened. Play tells
// them apart by the game-over flag and the active scene.
bool SoakRun::LeaveThroughPause() {
    // The HUD's pause button answers only in play; the result screen may have opened meanwhile.
    if (GameR::gameState() == GameState::GAMEPLAY) {
        if (!Press("Pause")) return false;
        if (!FramesUntil(
                kFps, [] { return GameR::gameState() != GameState::GAMEPLAY; }, "the pause did not open"))
            return false;
    }
    if (GameR::gameState() == GameState::PAUSE) return Press("Exit") && WaitForHub();
    return true;  // the mission ended as the pause was pressed: the caller reads the result
}

std::optional<SoakRun::Ending> SoakRun::Play(const SoakPlan& plan) {
    const int bound = BoundFrames(plan);
    bool pauseDone = false;
    // Counts turns of this loop only. Frames stepped inside a pause are not added, so a pause does
    // not use up the mission's bound.
    for (int frame = 0;; ++frame) {
        // Tested before the exit and the bound, so a mission that ends on the very frame of its
        // planned exit is read as won or lost, not as left.
        if (GameR::gameManager->bGameOver) return Ending::Over;
        const bool playing = GameR::gameState() == GameState::GAMEPLAY;
        if (playing && ((plan.exitAt >= 0 && frame >= plan.exitAt) || frame >= bound)) {
            if (frame >= bound) ++counts.timedOut;
            if (!LeaveThroughPause()) return std::nullopt;
            if (GameR::gameManager->bGameOver && eng::SceneManager::ActiveSceneName() != kMenuScene)
                return Ending::Over;
            return Ending::Left;
        }
        // The test is >= because a popup may hold the game at the planned frame; the pause then
        // comes on the first playing frame after it. The flag is set before the press, so the
        // pause is tried once.
        if (playing && !pauseDone && frame >= plan.pauseAt && plan.pauseAt >= 0) {
            pauseDone = true;
            if (!Press("Pause") || !Frames(kPauseFrames)) return std::nullopt;
            // Another state here means that something else, such as the result, took over during
            // those frames. There is nothing to resume then, and the pause is not counted.
            if (GameR::gameState() == GameState::PAUSE) {
                if (!Press("Resume")) return std::nullopt;
                if (!FramesUntil(
                        kFps, [] { return GameR::gameState() != GameState::PAUSE; },
                        "\"Resume\" did not return to play"))
                    return std::nullopt;
                ++counts.paused;
            }
        }
        // Popups of the mission (offers, upgrades) hold the play: the bound still runs on.
        if (!playing && frame >= bound + 30 * kFps) {
            // The grace is 1800 frames: with a bound of 14400, a mission held outside play fails
            // from frame 16200 on.
            outcome = {kRunBadContent, "mission " + std::to_string(counts.missions) + " stuck in state " +
                                           std::to_string(GameR::gameState()) + " past its bound"};
            return std::nullopt;
        }
        if (!Frames(1)) return std::nullopt;
    }
}

void SoakRun::Checkpoint(int n) {
    // The hub settles (its opening tweens and timers) before anything is counted.
    if (!Frames(kSettleFrames)) return;
    const SoakCounts now = SoakCounts::Now();
    const long resident = ResidentKiB();
    char line[256];
    std::snprintf(line, sizeof line,
                  "soak: missions=%d won=%d lost=%d left=%d (timed out %d) paused=%d "
                  "restarts=%d rss=%ldKiB ",
                  counts.missions, counts.won, counts.lost, counts.left, counts.timedOut, counts.paused,
                  counts.restarts, resident);
    Say(line + now.Text());
    // With a total of 10 or more the base is mission 10's and stays. With fewer, the only
    // checkpoint is both base and end. The end is overwritten each time, so Run compares the last
    // one.
    if (!baseCounts || n == 10) {
        baseCounts = now;
        baseResident = resident;
    }
    endCounts = now;
    endResident = resident;
}

RunOutcome SoakRun::Run() {
    const auto started = std::chrono::steady_clock::now();
    // Error lines are shown (a few) and counted; the rest of the log stays quiet over a long run.
    eng::SetLogToStderr(false);
    // Installed before the core exists, so errors logged during boot are shown too, and swapped
    // back only after Finish, which covers the shutdown. The limit applies to the lines printed;
    // the total in the summary comes from the core.
    eng::LogSink previous = eng::SetLogSink([this](eng::LogLevel level, std::string_view line) {
        if (level == eng::LogLevel::Error && errorLinesShown < kMaxErrorLinesShown) {
            ++errorLinesShown;
            Say("soak: mission " + std::to_string(counts.missions) + ": error: " + std::string(line));
        }
    });
    core = std::make_unique<RunnerCore>(options);
    const int total = options.soak;
    if (core->Boot(outcome) && Frames(1)) {
        modes = SoakModes();
        maps = SoakMaps();
        if (modes.empty() || maps.empty() || !GameR::modeManager || !GameR::mapManager || !GameR::gameManager)
            outcome = {kRunBadContent, "no mission mode or map to soak"};
    }
    // Advances only for missions planned from the hub, so restarts do not use up pairings of mode
    // and map.
    int scheduleIndex = 0;
    std::optional<SoakPlan> again;  // a restart's mission: same mode, map and level
    while (outcome.code == kRunOk && counts.missions < total) {
        const int n = counts.missions + 1;
        const bool checkpoint = IsCheckpoint(n, total);
        SoakPlan plan;
        if (again) {
            // The copy keeps the win or lose style too. Setting -1 turns off the early exit and
            // the pause, so this mission runs to its result or its bound.
            plan = *again;
            plan.exitAt = plan.pauseAt = -1;
            plan.after = checkpoint
                             ? "MenuBtn"
                             : (std::uniform_int_distribution<int>(0, 1)(draw) ? "MenuBtn" : "RestartBtn");
        } else {
            // The first missions all start from the hub, so that by mission 10 every mode and map has
            // been seen and what they cache is in the first counts.
            plan = PlanFromHub(scheduleIndex++, checkpoint || n <= 10);
            if (!StartFromHub(plan)) break;
        }
        again.reset();
        core->SetAutoPlay(plan.win ? AutoPlayStyle::Win : AutoPlayStyle::Lose);
        // Set before the wait, so that a mission that does not start is reported under its own
        // number.
        counts.missions = n;
        if (!WaitForPlay()) break;
        const float startedAt = eng::Time::time();
        const int pausesBefore = counts.paused;
        const auto ending = Play(plan);
        if (!ending) break;
        // Used without a null test, since plan.mode comes from SoakModes, which reads it from the
        // table's own rows.
        const ModeRow* row = ModeTable::Of(plan.mode);
        char head[160];
        std::snprintf(head, sizeof head, "%d map%d %s L%d %s%s: %s %.1fs", n, plan.map,
                      std::string(row->name).c_str(), plan.level, plan.win ? "win" : "lose",
                      counts.paused > pausesBefore ? " paused" : "",
                      *ending == Ending::Left    ? "left"
                      : GameR::gameManager->bWin ? "won"
                                                 : "lost",
                      eng::Time::time() - startedAt);
        lines.emplace_back(head);
        if (*ending == Ending::Left) {
            ++counts.left;
            if (afterHubReturn) afterHubReturn(n);
        } else {
            const bool won = GameR::gameManager->bWin;
            ++(won ? counts.won : counts.lost);
            // The result settles, the rate prompt (first results only) is closed as a player would.
            if (!Frames(kResultFrames)) break;
            if (GameR::gameState() == GameState::RATE && !(Press("Close") && Frames(2))) break;
            std::string button = plan.after;
            if (button == "NextLevelBtn" && !ButtonThere(button)) button = "RestartBtn";
            // Overrides the plan and the fallback above, because counts can be compared only when
            // each is taken in the hub.
            if (checkpoint) button = "MenuBtn";
            lines.back() += " " + button;
            if (!Press(button)) break;
            if (button == "MenuBtn") {
                if (!WaitForHub()) break;
                if (afterHubReturn) afterHubReturn(n);
            } else {
                ++counts.restarts;
                again = plan;
            }
        }
        Say("soak: " + lines.back());
        if (checkpoint) Checkpoint(n);
    }
    // Each break above ends up here, so the driver, the core and the log are wound down after a
    // failure as well.
    core->SetAutoPlay(AutoPlayStyle::Off);
    core->Finish(outcome);
    eng::SetLogSink(std::move(previous));
    eng::SetLogToStderr(true);

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    char line[200];
    std::snprintf(line, sizeof line, "soak: %d missions in %.1f s (won %d, lost %d, left %d, %d error lines)",
                  counts.missions, seconds, counts.won, counts.lost, counts.left, core->errorLines());
    Say(line);
    // At 10 missions or fewer, base and end come from the same checkpoint and there is nothing to
    // compare.
    if (outcome.code == kRunOk && baseCounts && endCounts && counts.missions > 10) {
        const std::string moved = baseCounts->Differences(*endCounts);
        if (!moved.empty())
            outcome = {kRunBadContent, "the hub holds other counts after mission " +
                                           std::to_string(counts.missions) +
                                           " than after mission 10: " + moved};
        // From 200000 to 212000 KiB is 0.06, printed as +6.0 % and above the tolerance. A base of
        // 0 counts as no growth. The memory test below runs only while the outcome is still ok, so
        // a failure over the counts keeps its message.
        const double growth = baseResident > 0 ? static_cast<double>(endResident - baseResident) /
                                                     static_cast<double>(baseResident)
                                               : 0.0;
        std::snprintf(line, sizeof line,
                      "soak: resident memory %ld KiB at mission 10, %ld KiB at the end (%+.1f %%)",
                      baseResident, endResident, growth * 100.0);
        Say(line);
        // Sanitizers keep freed memory in quarantine and their own tables: their resident figure is no
        // measure of the game's. Over a few missions the allocator's own first growth is all one sees.
        if (!SOAK_SANITIZED && counts.missions >= kResidentCheckMissions && outcome.code == kRunOk &&
            growth > kResidentTolerance)
            outcome = {kRunBadContent,
                       "resident memory grew by more than 5 % between mission 10 and the end"};
    }
    Say(outcome.code == kRunOk ? "soak: ok" : "soak: FAILED: " + outcome.message);
    return outcome;
}
