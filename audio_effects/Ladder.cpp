#include "audio_effects/Ladder.h"

#include <cmath>

#include "audio_effects/RigLookup.h"
#include "engine/physics/components/PhysicsComponents.h"
#include "player/FPSRigidBodyWalker.h"
#include "screens/PlayUI.h"

ENG_DESCRIBE(Ladder) {
    d.Field("playerObj", &Ladder::playerObj);
    d.Field("playClimbingAudio", &Ladder::playClimbingAudio);
}

namespace {
constexpr float kLadderLeaveLanding = 0.25f;  // s added to the landing time as the walker steps off

/// The walker of `player`, looking the player up first when it is not known yet (the rig may come
/// into the scene after the map).
FPSRigidBodyWalker* WalkerOf(eng::Ref<eng::GameObject>& player, const char* who, bool& logged) {
    if (!player) player = riglookup::FindPlayerObject(who, &logged);
    const eng::GameObject* p = player.Get();
    return p ? p->GetComponent<FPSRigidBodyWalker>() : nullptr;
}
}  // namespace

void Ladder::Start() {
    if (!playerObj) playerObj = riglookup::FindPlayerObject("Ladder", nullptr);
}

void Ladder::OnTriggerStay(eng::Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    FPSRigidBodyWalker* w = WalkerOf(playerObj, "Ladder", rigMissingLogged);
    if (!w) return;
    w->climbing = true;
    if (!playClimbingAudio) w->noClimbingSfx = true;
    if (std::fabs(w->inputY) < 0.1f && (PlayUI::bCrouch || w->crouchCommand)) w->crouchState = false;
}

void Ladder::OnTriggerExit(eng::Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    FPSRigidBodyWalker* w = WalkerOf(playerObj, "Ladder", rigMissingLogged);
    if (!w) return;
    w->climbing = false;
    w->jumpBtn = false;
    w->noClimbingSfx = false;
    w->landStartTime = eng::Time::time() + kLadderLeaveLanding;
}
