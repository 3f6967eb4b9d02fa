#pragma once
// A player-side driver for whole missions without a person: it turns to the nearest enemy it can
// see and shoots it, walks to the bombs and hostages of the mission (and towards enemies it cannot
// see), or, told to lose, stands still (a mission without a countdown, once nothing has hurt it for a
// while, it walks up to its end unarmed). It plays only through the input a person gives on the desktop
// (the movement key, the mouse look and the fire key of the player rig), so everything behind that
// (walker, weapon, enemies, managers) runs as in a played mission. It draws no random numbers: the
// same seed and script give the same run.

#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"

enum class AutoPlayStyle { Off, Win, Lose };

class WeaponBehavior;

class AutoPlayer {
public:
    explicit AutoPlayer(AutoPlayStyle style) : style(style) {}
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    /// Once before each frame: reads the live scene and queues this frame's input events. Outside a
    /// mission (no player rig) it lets go of everything it holds.
    void Tick();

    /// What it did last, for trace lines: "idle", "shoot <name>", "walk <name>", "wait <name>", "stand",
    /// "meet <name>" (losing: on its way to an enemy or a mine).
    const std::string& action() const { return what; }
    AutoPlayStyle playStyle() const { return style; }

    /// The driver's reading of the scene, exposed for tests.
    struct Sighting {
        eng::GameObject* enemy = nullptr;
        glm::vec3 aim{0.0f};  // the visible point of the enemy to aim at
        float distance = 0.0f;
    };
    /// The nearest living enemy (tagged "Gangsters" or "Zombie") with a head or body collider that a
    /// ray from `eye` reaches first; none when no enemy is in sight. `ignore` is left out of the rays.
    static std::optional<Sighting> NearestVisibleEnemy(const glm::vec3& eye, int layerMask,
                                                       const eng::Component* ignore);

    static constexpr float kObjectiveStop = 1.2f;  // m from a bomb or a hostage at which it stands still
    static constexpr float kMaxTurnPixels = 600.0f;
    static constexpr float kWalkYawDegrees = 35.0f;  // walks only while facing the way within this
    static constexpr float kShotRange = 100.0f;      // m; when the weapon in hand gives none
    // Told to lose a mission that has no countdown: it waits this long without being hurt before it
    // goes to meet its end, and stops this close to it (within a mine's trigger).
    static constexpr int kLosePatienceFrames = 30 * 60;
    static constexpr float kDangerStop = 0.5f;  // m
    static constexpr const char* kMineTag = "Metal";
    static constexpr const char* kBuyMagazinesButton = "ClipCount";  // the HUD's magazine purchase
    static constexpr int kBuyRetryFrames = 120;  // a purchase that bought nothing is tried again after

private:
    struct Rig;
    void ReleaseAll();
    void SetKey(eng::KeyCode key, bool down);
    void Look(const Rig& rig, const glm::vec3& target, bool levelPitch);
    void Walk(const Rig& rig, const glm::vec3& goal);
    void KeepLoaded(const WeaponBehavior& weapon);
    void Lose(const Rig& rig);
    /// The nearest living enemy, wherever it is; in a mission without one, the nearest live mine.
    static std::optional<std::pair<eng::GameObject*, glm::vec3>> NearestDanger(const glm::vec3& from);
    /// The point to walk to next on the way to `goal` (the navigation mesh's path when there is one).
    glm::vec3 NextWaypoint(const glm::vec3& from, const glm::vec3& goal);
    std::optional<std::pair<eng::GameObject*, glm::vec3>> NextObjective(const glm::vec3& from) const;

    AutoPlayStyle style;
    std::string what = "idle";
    std::vector<eng::KeyCode> held;  // keys it holds down
    bool firePressed = false;        // the fire key went down last frame (it is let up in between)
    // The path to the current goal, planned again when the goal moves or every so often.
    std::vector<glm::vec3> path;
    glm::vec3 pathGoal{1e9f};
    int pathAge = 0;
    // Getting stuck against something: the position some frames ago and how long it has not moved.
    glm::vec3 lastPosition{0.0f};
    int stuckFrames = 0;
    int lastBuyFrame = -1000000;  // frame of the last magazine purchase asked for
    // Losing: when the player was last hurt (-1: not in a mission yet), its health then, and whether
    // it has set out to meet its end.
    int lastHurtFrame = -1;
    float lastHealth = 0.0f;
    bool seekingDeath = false;
};
