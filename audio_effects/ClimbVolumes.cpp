/*
 * Drives the player's walker from trigger callbacks: while a "Player" collider stays inside a
 * ladder or a ledge, the volume keeps writing climbing state into the walker, and the exit
 * callback clears it. Both volumes reach the walker through a cached player reference, found by
 * way of the main camera. A ledge also switches its own box collider off on exit, and the
 * activator switches a collider back on.
 */
#include "audio_effects/ClimbVolumes.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/physics/components/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "player/CameraKick.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/PlayerWeapons.h"
#include "screens/PlayUI.h"

ENG_DESCRIBE(Ladder) {
    d.Field("playerObj", &Ladder::playerObj);
    d.Field("playClimbingAudio", &Ladder::playClimbingAudio);
}

ENG_DESCRIBE(EdgeClimbTrigger) {
    d.Field("upwardPullForce", &EdgeClimbTrigger::upwardPullForce);
    d.Field("playerObj", &EdgeClimbTrigger::playerObj);
}

ENG_DESCRIBE(EdgeClimbTriggerActivate) {
    d.Field("triggerToActivate", &EdgeClimbTriggerActivate::triggerToActivate);
}

namespace {
constexpr float kLadderLeaveLanding = 0.25f;  // s added to the landing time as the walker steps off

/// The walker of `player`, looking the player up first when it is not known yet (the rig may come
/// into the scene after the map).
FPSRigidBodyWalker* WalkerOf(eng::Ref<eng::GameObject>& player, const char* who, bool& logged) {
    // The reference is filled in place, so later callbacks skip the search. While the search fails
    // it is repeated on each call, and `logged` keeps that from repeating the warning.
    if (!player) player = FindPlayerObject(who, &logged);
    const eng::GameObject* p = player.Get();
    return p ? p->GetComponent<FPSRigidBodyWalker>() : nullptr;
}
}  // namespace

eng::GameObject* FindPlayerObject(const char* who, bool* logged) {
    // A kick component with an empty `playerObj` also gives null, but returns before the warning
    // and leaves `logged` untouched.
    if (const eng::Camera* cam = PlayerWeapons::FindMainCamera())
        if (const auto* kick = cam->gameObject()->GetComponent<CameraKick>()) return kick->playerObj.Get();
    if (logged && !*logged)
        eng::LogWarning(std::string(who) + ": no main camera with a kick component, no player to act on");
    if (logged) *logged = true;
    return nullptr;
}

void Ladder::Start() {
    if (!playerObj) playerObj = FindPlayerObject("Ladder", nullptr);
}

void Ladder::OnTriggerStay(eng::Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    FPSRigidBodyWalker* w = WalkerOf(playerObj, "Ladder", rigMissingLogged);
    if (!w) return;
    w->climbing = true;
    if (!playClimbingAudio) w->noClimbingSfx = true;
    // With crouch pressed or commanded, the crouch state is cleared only while the forward input
    // is close to zero: 0.05 clears it, 0.5 or -0.5 leaves it.
    if (std::fabs(w->inputY) < 0.1f && (PlayUI::bCrouch || w->crouchCommand)) w->crouchState = false;
}

void Ladder::OnTriggerExit(eng::Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    FPSRigidBodyWalker* w = WalkerOf(playerObj, "Ladder", rigMissingLogged);
    if (!w) return;
    w->climbing = false;
    w->jumpBtn = false;
    w->noClimbingSfx = false;
    // The landing time is set ahead of the clock: stepping off at 10.0 s stores 10.25.
    w->landStartTime = eng::Time::time() + kLadderLeaveLanding;
}

void EdgeClimbTrigger::Start() {
    if (!playerObj) playerObj = FindPlayerObject("EdgeClimbTrigger", nullptr);
}

void EdgeClimbTrigger::OnTriggerStay(eng::Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    FPSRigidBodyWalker* w = WalkerOf(playerObj, "EdgeClimbTrigger", rigMissingLogged);
    if (!w) return;
    // WalkerOf returned a walker, so `playerObj` is not null here. VelocityChange ignores the mass
    // and adds up over the callbacks: at 0.3, ten of them give 3 units per second before gravity.
    if (auto* body = playerObj->GetComponent<eng::Rigidbody>())
        body->AddForce({0.0f, upwardPullForce, 0.0f}, eng::ForceMode::VelocityChange);
    w->climbing = true;
    w->noClimbingSfx = true;
    // The input, ground and jump values are forced again on each callback, so the pull does not
    // depend on what the player presses.
    w->inputY = 1.0f;
    w->grounded = true;
    w->jumpBtn = false;
}

void EdgeClimbTrigger::OnTriggerExit(eng::Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    if (FPSRigidBodyWalker* w = WalkerOf(playerObj, "EdgeClimbTrigger", rigMissingLogged)) {
        w->climbing = false;
        w->noClimbingSfx = false;
    }
    // This stands outside the walker check, so the ledge disarms even when no walker was found.
    if (auto* box = gameObject()->GetComponent<eng::BoxCollider>()) box->enabled = false;
}

void EdgeClimbTriggerActivate::OnTriggerEnter(eng::Collider&) {
    if (eng::Collider* c = triggerToActivate.Get()) c->enabled = true;
}
