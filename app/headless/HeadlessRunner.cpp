#include "app/headless/HeadlessRunner.h"

#include <cstdio>

#include "app/runner/RunnerCore.h"
#include "core/GameR.h"
#include "core/WeaponManagerR.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "player/PlayerRManager.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponBehavior.h"

namespace {

/// The catalogue name of the weapon in hand: entry n of the weapon root is catalogue weapon n - 1,
/// entry 0 the empty hands.
std::string GunInHand(const PlayerWeapons& weapons) {
    const int entry = weapons.currentWeapon;
    if (entry == 0) return "hands";
    const WeaponR* record = GameR::weaponManager ? GameR::weaponManager->GetWeapon(entry - 1) : nullptr;
    return record ? record->getName() : "weapon " + std::to_string(entry - 1);
}

/// "pos=(x,y,z) gun="name" mag=m spare=s" of the live player rig, or empty outside a mission.
std::string RigTrace() {
    std::string out;
    if (eng::GameObject* body = eng::GameObject::FindWithTag("Player")) {
        const glm::vec3 p = body->transform()->position();
        char buf[96];
        std::snprintf(buf, sizeof buf, " pos=(%.2f,%.2f,%.2f)", p.x, p.y, p.z);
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

}  // namespace

HeadlessRunner::HeadlessRunner(RunnerOptions o) : options(std::move(o)) {}

void HeadlessRunner::TraceSecond(int frame) const {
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
    RunOutcome outcome;
    RunnerCore core(options);
    bool stepFailed = false;
    if (core.Boot(outcome)) {
        while (core.frames() < options.frames) {
            if (!core.Step(kFrameSeconds, outcome)) {
                stepFailed = true;
                break;
            }
            if (core.frames() % 60 == 0) TraceSecond(core.frames());
        }
    }
    // The frame whose step failed does not count as run.
    summary.frames = stepFailed ? core.frames() - 1 : core.frames();
    summary.scene = eng::SceneManager::ActiveSceneName();
    summary.gameState = GameR::gameState();
    core.Finish(outcome);
    summary.errorLines = core.errorLines();
    summary.exitCode = outcome.code;
    summary.message = outcome.message;
    return summary;
}
