#include "app/runner/AutoPlay.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "audio_effects/MineExplosion.h"
#include "core/GameR.h"
#include "core/ModeTable.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/nav/NavScene.h"
#include "engine/physics/components/Collider.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/Rigidbody.h"
#include "engine/render/Camera.h"
#include "missions/BreakBomb.h"
#include "missions/Hostage.h"
#include "missions/IRoleStateHolder.h"
#include "player/FPSPlayer.h"
#include "player/PlayerRManager.h"
#include "player/PlayerWeapons.h"
#include "player/SmoothMouseLook.h"
#include "player/WeaponBehavior.h"

namespace {

constexpr const char* kEnemyTags[] = {"Gangsters", "Zombie"};
constexpr int kReplanFrames = 30;
constexpr int kStuckFrames = 45;
constexpr float kStuckStep = 0.01f;     // m per frame below which a walking player counts as stuck
constexpr float kCornerReached = 0.6f;  // m from a path corner at which the next one is taken

float Horizontal(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

/// Yaw in degrees of a direction, 0 along +Z, positive towards +X (the view's own convention).
float YawOf(const glm::vec3& d) { return glm::degrees(std::atan2(d.x, d.z)); }

float Wrap180(float a) {
    a = std::fmod(a + 180.0f, 360.0f);
    if (a < 0.0f) a += 360.0f;
    return a - 180.0f;
}

bool Alive(const eng::GameObject* enemy) {
    const IRoleStateHolder* role = IRoleStateHolder::Of(enemy);
    return !role || !role->IsDead();
}

/// In a state in which it goes for the player (or shoots at it).
bool Attacking(const eng::GameObject* enemy) {
    const IRoleStateHolder* role = IRoleStateHolder::Of(enemy);
    if (!role) return false;
    switch (role->GetRoleState()) {
        case RoleState::Fighting:
        case RoleState::ShootIdle:
        case RoleState::FindingPlayer:
        case RoleState::Reload:
            return true;
        default:
            return false;
    }
}

std::optional<eng::KeyCode> Key(const std::string& name) {
    if (name.empty()) return std::nullopt;
    return eng::KeyCodeFromName(name);
}

// The nearest of the objects offered, by horizontal distance from a point.
struct NearestPick {
    explicit NearestPick(const glm::vec3& from) : from(from) {}
    void Consider(eng::GameObject* object) {
        const glm::vec3 at = object->transform()->position();
        const float d = Horizontal(at, from);
        if (!best || d < bestDistance) {
            best = std::make_pair(object, at);
            bestDistance = d;
        }
    }
    glm::vec3 from;
    std::optional<std::pair<eng::GameObject*, glm::vec3>> best;
    float bestDistance = 0.0f;
};

}  // namespace

struct AutoPlayer::Rig {
    eng::Transform* body = nullptr;  // the object tagged "Player"
    FPSPlayer* player = nullptr;
    SmoothMouseLook* look = nullptr;
    eng::Transform* eye = nullptr;  // the main camera
    float fieldOfView = 60.0f;
    int shotMask = eng::Physics::kAllLayers;
    float shotRange = AutoPlayer::kShotRange;
    const eng::Component* self = nullptr;  // the player's own body, left out of sight rays
};

AutoPlayer::~AutoPlayer() = default;

void AutoPlayer::SetKey(eng::KeyCode key, bool down) {
    const auto at = std::find(held.begin(), held.end(), key);
    if (down == (at != held.end())) return;
    if (down) {
        eng::Input::state().KeyDown(key);
        held.push_back(key);
    } else {
        eng::Input::state().KeyUp(key);
        held.erase(at);
    }
}

void AutoPlayer::ReleaseAll() {
    for (const eng::KeyCode key : std::vector<eng::KeyCode>(held)) SetKey(key, false);
    firePressed = false;
}

std::optional<AutoPlayer::Sighting> AutoPlayer::NearestVisibleEnemy(const glm::vec3& eye, int layerMask,
                                                                    const eng::Component* ignore) {
    std::optional<Sighting> best;
    for (const char* tag : kEnemyTags) {
        for (eng::GameObject* enemy : eng::GameObject::FindGameObjectsWithTag(tag)) {
            if (!enemy->activeInHierarchy() || !Alive(enemy)) continue;
            const float distance = glm::length(enemy->transform()->position() - eye);
            if (best && distance >= best->distance) continue;
            // The body first (the larger part), then the head.
            for (const char* part : {"GangsterBody", "GangsterHead"}) {
                bool seen = false;
                for (eng::Collider* c : enemy->GetComponentsInChildren<eng::Collider>()) {
                    if (!c->CompareTag(part)) continue;
                    const glm::vec3 aim = c->bounds().center();
                    eng::RaycastHit hit;
                    const glm::vec3 way = aim - eye;
                    const float length = glm::length(way);
                    if (length < 1e-3f) continue;
                    if (eng::Physics::Raycast(eye, way / length, hit, length + 0.5f, layerMask, false,
                                              ignore) &&
                        hit.transform && hit.transform->IsChildOf(enemy->transform())) {
                        best = Sighting{enemy, aim, distance};
                        seen = true;
                        break;
                    }
                }
                if (seen) break;
            }
        }
    }
    return best;
}

std::optional<std::pair<eng::GameObject*, glm::vec3>> AutoPlayer::NextObjective(const glm::vec3& from) const {
    NearestPick pick(from);
    std::optional<std::pair<eng::GameObject*, glm::vec3>>& best = pick.best;
    const auto consider = [&](eng::GameObject* object) { pick.Consider(object); };
    for (eng::GameObject* o : eng::GameObject::FindGameObjectsWithTag("BombBreak"))
        if (const BreakBomb* bomb = o->GetComponent<BreakBomb>(); bomb && !bomb->bBreaked) consider(o);
    for (eng::GameObject* o : eng::GameObject::FindGameObjectsWithTag("Hostage")) {
        const Hostage* h = o->GetComponent<Hostage>();
        if (h && !h->bRescued && h->roleState == HostageRoleState::Down) consider(o);
    }
    if (best) return best;
    // Nothing to defuse or free: towards the nearest enemy out of sight.
    for (const char* tag : kEnemyTags)
        for (eng::GameObject* enemy : eng::GameObject::FindGameObjectsWithTag(tag))
            if (enemy->activeInHierarchy() && Alive(enemy)) consider(enemy);
    return best;
}

void AutoPlayer::Look(const Rig& rig, const glm::vec3& target, bool levelPitch) {
    SmoothMouseLook& look = *rig.look;
    const float scale = eng::Time::timeScale();
    const float degreesPerPixel = look.xSS * GameR::sensitivityValue * rig.fieldOfView *
                                  SmoothMouseLook::kFieldOfViewScale * scale * scale;
    if (degreesPerPixel <= 0.0f) return;
    // The yaw the view is heading for (its smoothing lags behind), in world terms.
    const eng::Transform* parent = look.transform()->parent();
    const glm::quat base = (parent ? parent->rotation() : glm::quat(1, 0, 0, 0)) * look.originalRotation;
    const glm::vec3 heading =
        base * glm::angleAxis(glm::radians(look.rotationX), glm::vec3(0, 1, 0)) * glm::vec3(0, 0, 1);
    const glm::vec3 way = target - rig.eye->position();
    const float yawError = Wrap180(YawOf(way) - YawOf(heading));
    const float pitchGoal =
        levelPitch ? 0.0f : glm::degrees(std::atan2(way.y, glm::length(glm::vec2(way.x, way.z))));
    const float pitchError = pitchGoal - look.rotationY;
    const glm::vec2 pixels{std::clamp(yawError / degreesPerPixel, -kMaxTurnPixels, kMaxTurnPixels),
                           std::clamp(pitchError / degreesPerPixel, -kMaxTurnPixels, kMaxTurnPixels)};
    SetKey(eng::KeyCode::Mouse1, true);
    if (glm::length(pixels) > 0.01f) eng::Input::state().MouseMoveBy(pixels);
}

glm::vec3 AutoPlayer::NextWaypoint(const glm::vec3& from, const glm::vec3& goal) {
    if (Horizontal(goal, pathGoal) > 1.0f || ++pathAge > kReplanFrames) {
        path.clear();
        pathGoal = goal;
        pathAge = 0;
        const eng::nav::INavMesh* mesh = eng::NavScene::Get().backend();
        if (mesh && mesh->HasMesh())
            if (const auto found = mesh->FindPath(from, goal, glm::vec3(2.0f, 4.0f, 2.0f)))
                path = found->corners;
    }
    while (!path.empty() && Horizontal(path.front(), from) < kCornerReached) path.erase(path.begin());
    return path.empty() ? goal : path.front();
}

void AutoPlayer::Walk(const Rig& rig, const glm::vec3& goal) {
    const glm::vec3 feet = rig.body->position();
    glm::vec3 waypoint = NextWaypoint(feet, goal);
    waypoint.y = rig.eye->position().y;
    Look(rig, waypoint, true);
    const float yawError = Wrap180(YawOf(waypoint - rig.eye->position()) - YawOf(rig.eye->forward()));
    const bool facing = std::fabs(yawError) < kWalkYawDegrees;
    if (const auto forward = Key(rig.player->moveForward)) SetKey(*forward, facing);
    // Stuck against something: a jump, and the way planned again.
    stuckFrames = facing && Horizontal(feet, lastPosition) < kStuckStep ? stuckFrames + 1 : 0;
    const auto jump = Key(rig.player->jump);
    if (jump) SetKey(*jump, stuckFrames > kStuckFrames);
    if (stuckFrames > kStuckFrames) {
        stuckFrames = 0;
        pathAge = kReplanFrames;
    }
    lastPosition = feet;
}

void AutoPlayer::KeepLoaded(const WeaponBehavior& weapon) {
    // A dry weapon (nothing in the magazine, no spare one) is fed as a person would: the HUD's
    // magazine button, which buys with the player's coins; the weapon then reloads by itself.
    const int frame = eng::Time::frameCount();
    const bool dry = !weapon.IsMelee() && !weapon.unarmed && weapon.bulletsLeft() == 0 && weapon.ammo() < 1;
    if (!dry || frame - lastBuyFrame < kBuyRetryFrames) return;
    lastBuyFrame = frame;
    eng::Input::PressButton(kBuyMagazinesButton);
}

std::optional<std::pair<eng::GameObject*, glm::vec3>> AutoPlayer::NearestDanger(const glm::vec3& from) {
    NearestPick pick(from);
    std::optional<std::pair<eng::GameObject*, glm::vec3>>& best = pick.best;
    const auto consider = [&](eng::GameObject* object) { pick.Consider(object); };
    // The enemies that are after the player first (a hiding one does not shoot), then any.
    for (const bool attackersOnly : {true, false}) {
        for (const char* tag : kEnemyTags)
            for (eng::GameObject* enemy : eng::GameObject::FindGameObjectsWithTag(tag))
                if (enemy->activeInHierarchy() && Alive(enemy) && (!attackersOnly || Attacking(enemy)))
                    consider(enemy);
        if (best) return best;
    }
    // A mission that fields no enemy: the nearest live mine (its body, not its trigger).
    for (eng::GameObject* o : eng::GameObject::FindGameObjectsWithTag(kMineTag))
        if (const MineExplosion* mine = o->GetComponent<MineExplosion>();
            mine && !mine->isRadiusCollider && !mine->triggered && o->activeInHierarchy())
            consider(o);
    return best;
}

void AutoPlayer::Lose(const Rig& rig) {
    // A timed mission is lost by its countdown: it stands still. Other missions end only with the
    // player's death; it stands as long as something keeps hurting it, and once nothing has for a
    // while it goes to meet the nearest enemy (or, with none in the mission, the nearest mine), its
    // weapon down.
    const int frame = eng::Time::frameCount();
    const float health = PlayerRManager::GetPlayer()->blood;
    if (lastHurtFrame < 0 || health < lastHealth) lastHurtFrame = frame;
    lastHealth = health;
    const ModeRow* mode = ModeTable::Current();
    if (mode && !mode->timed && frame - lastHurtFrame > kLosePatienceFrames) seekingDeath = true;
    const auto danger = seekingDeath ? NearestDanger(rig.body->position()) : std::nullopt;
    if (!danger || Horizontal(danger->second, rig.body->position()) < kDangerStop) {
        ReleaseAll();
        what = danger ? "wait " + danger->first->name : "stand";
        return;
    }
    if (const auto fire = Key(rig.player->fire)) SetKey(*fire, false);
    firePressed = false;
    Walk(rig, danger->second);
    what = "meet " + danger->first->name;
}

void AutoPlayer::Tick() {
    Rig rig;
    eng::GameObject* body = eng::GameObject::FindWithTag("Player");
    rig.player = body ? body->GetComponent<FPSPlayer>() : nullptr;
    rig.look = SmoothMouseLook::smoothMouseLook.Get();
    const eng::Camera* camera = rig.look ? rig.look->GetComponentInChildren<eng::Camera>() : nullptr;
    if (style == AutoPlayStyle::Off || !rig.player || !camera || GameR::gameState() != GameState::GAMEPLAY) {
        ReleaseAll();
        what = "idle";
        lastHurtFrame = -1;
        seekingDeath = false;
        return;
    }
    rig.body = body->transform();
    rig.eye = camera->transform();
    rig.fieldOfView = camera->fieldOfView;
    rig.self = body->GetComponent<eng::Rigidbody>();
    const eng::Transform* root = body->transform()->root();
    const PlayerWeapons* weapons =
        root ? root->gameObject()->GetComponentInChildren<PlayerWeapons>() : nullptr;
    if (const WeaponBehavior* weapon = weapons ? weapons->CurrentWeapon() : nullptr) {
        if (weapon->bulletMask != 0) rig.shotMask = weapon->bulletMask;
        if (weapon->range > 0.0f) rig.shotRange = weapon->range;
        KeepLoaded(*weapon);
    }

    if (style == AutoPlayStyle::Lose) {
        Lose(rig);
        return;
    }
    const auto fire = Key(rig.player->fire);
    const auto forward = Key(rig.player->moveForward);
    if (const auto seen = NearestVisibleEnemy(rig.eye->position(), rig.shotMask, rig.self)) {
        if (forward) SetKey(*forward, false);
        Look(rig, seen->aim, false);
        // The trigger goes down only while the shot's own ray (through the screen centre) meets the
        // enemy, and up on the frame after: a semi-automatic weapon fires each press.
        eng::RaycastHit hit;
        const bool onTarget = eng::Physics::Raycast(rig.eye->position(), rig.eye->forward(), hit,
                                                    rig.shotRange, rig.shotMask, false, rig.self) &&
                              hit.transform && hit.transform->IsChildOf(seen->enemy->transform());
        const bool press = onTarget && !firePressed;
        if (fire) SetKey(*fire, press);
        firePressed = press;
        stuckFrames = 0;
        what = "shoot " + seen->enemy->name;
        return;
    }
    if (fire) SetKey(*fire, false);
    firePressed = false;
    const auto objective = NextObjective(rig.body->position());
    if (!objective) {
        ReleaseAll();
        what = "idle";
        return;
    }
    const bool enemy = !objective->first->CompareTag("BombBreak") && !objective->first->CompareTag("Hostage");
    if (!enemy && Horizontal(objective->second, rig.body->position()) < kObjectiveStop) {
        // At a bomb or a hostage: still, until the bar has done its work.
        ReleaseAll();
        what = "wait " + objective->first->name;
        return;
    }
    Walk(rig, objective->second);
    what = "walk " + objective->first->name;
}
