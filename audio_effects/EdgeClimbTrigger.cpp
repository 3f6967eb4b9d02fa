/*
 * Pulls the player over a ledge while inside the trigger, by adding upward speed to the body and
 * overriding the walker's state. Leaving the trigger undoes the climbing flags and disables the
 * box, so the ledge stays inactive until an activator volume enables it.
 */
#include "audio_effects/EdgeClimbTrigger.h"

#include "audio_effects/RigLookup.h"
#include "engine/physics/components/PhysicsComponents.h"
#include "player/FPSRigidBodyWalker.h"

ENG_DESCRIBE(EdgeClimbTrigger) {
    d.Field("upwardPullForce", &EdgeClimbTrigger::upwardPullForce);
    d.Field("playerObj", &EdgeClimbTrigger::playerObj);
}

ENG_DESCRIBE(EdgeClimbTriggerActivate) {
    d.Field("triggerToActivate", &EdgeClimbTriggerActivate::triggerToActivate);
}

namespace {

/// The walker of `player`, looking the player up first when it is not known yet (the rig may come
/// into the scene after the map).
FPSRigidBodyWalker* WalkerOf(eng::Ref<eng::GameObject>& player, const char* who, bool& logged) {
    // Retried on each call until a player is found; the result then stays in the caller's
    // reference.
    if (!player) player = riglookup::FindPlayerObject(who, &logged);
    const eng::GameObject* p = player.Get();
    return p ? p->GetComponent<FPSRigidBodyWalker>() : nullptr;
}
}  // namespace

void EdgeClimbTrigger::Start() {
    if (!playerObj) playerObj = riglookup::FindPlayerObject("EdgeClimbTrigger", nullptr);
}

void EdgeClimbTrigger::OnTriggerStay(eng::Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    FPSRigidBodyWalker* w = WalkerOf(playerObj, "EdgeClimbTrigger", rigMissingLogged);
    if (!w) return;
    // The pull repeats with each callback and is independent of mass, so the speed gained grows
    // with the time spent inside.
    if (auto* body = playerObj->GetComponent<eng::Rigidbody>())
        body->AddForce({0.0f, upwardPullForce, 0.0f}, eng::ForceMode::VelocityChange);
    w->climbing = true;
    w->noClimbingSfx = true;
    // Written on every callback, so input or ground checks in between do not end the climb.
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
    // Runs with or without a walker, but only for a "Player" collider.
    if (auto* box = gameObject()->GetComponent<eng::BoxCollider>()) box->enabled = false;
}

void EdgeClimbTriggerActivate::OnTriggerEnter(eng::Collider&) {
    // There is no tag check: whatever enters arms the ledge, and an unset or destroyed target is
    // ignored.
    if (eng::Collider* c = triggerToActivate.Get()) c->enabled = true;
}
