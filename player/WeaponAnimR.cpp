/*
 * Starts the model's clips on messages and tells the objects above when shooting may go on. A
 * command that starts a clip usually clears bShoot; Update then waits until the animation stops
 * playing, sets it again and sends the report once. A grenade throw is a chain of delayed messages
 * in which only the last link clears bShoot.
 */
#include "player/WeaponAnimR.h"

#include "core/GameR.h"
#include "engine/anim/Animation.h"
#include "player/PlayerRManager.h"

ENG_DESCRIBE(WeaponAnimR) {
    // These names are also the strings given to Invoke, here and in SniperAnim, so both must
    // change together.
    d.Message("draw", &WeaponAnimR::draw);
    d.Message("shoot1", &WeaponAnimR::shoot1);
    d.Message("throwBomb", &WeaponAnimR::throwBomb);
    d.Message("DeployBomb", &WeaponAnimR::DeployBomb);
    d.Message("m3Insert", &WeaponAnimR::m3Insert);
    d.Message("m3draw", &WeaponAnimR::m3draw);
    d.Message("idle", &WeaponAnimR::idle);
    d.Message("shootFast", &WeaponAnimR::shootFast);
    d.Message("BoltpullSound", &WeaponAnimR::BoltpullSound);
    d.Message("shoot1Loop", &WeaponAnimR::shoot1Loop);
    d.Message("shootEmpty", &WeaponAnimR::shootEmpty);
}

namespace {
constexpr float kThrowAfterPin = 0.6f;
constexpr float kDeployAfterThrow = 0.5f;
constexpr float kShootFastSpeed = 2.5f;

int SelectedGun() { return PlayerRManager::GetPlayer()->curSelectedGun; }
}  // namespace

eng::Animation* WeaponAnimR::Clips() const { return GetComponent<eng::Animation>(); }

void WeaponAnimR::Awake() {
    if (eng::Animation* clips = Clips()) clips->Stop();
}

void WeaponAnimR::Update() {
    if (bShoot) return;
    const eng::Animation* clips = Clips();
    if (clips && clips->isPlaying()) return;
    // Set before sending, so each command is reported once. A model without an Animation reports
    // on its next update.
    bShoot = true;
    SendMessageUpwards("setShoot", true, eng::SendMessageOptions::RequireReceiver);
}

void WeaponAnimR::PlayClip(const char* clip) {
    eng::Animation* clips = Clips();
    if (!clips) return;
    clips->State(clip).speed = 1.0f;
    clips->Play(clip);
}

float WeaponAnimR::ShotInterval(float shotClipLength) const { return shotClipLength * kShotIntervalFactor; }

void WeaponAnimR::draw() {
    if (SelectedGun() == kGrenadeSlot) {
        bShoot = false;
        PlayClip("deploy");
        return;
    }
    const eng::Animation* clips = Clips();
    const eng::AnimationClip* shot = clips ? clips->GetClip("shoot1") : nullptr;
    // At the base factor a 0.5 s shot clip gives 0.11 s between shots, a missing clip 0. Grenades
    // have returned above and leave the record alone.
    if (WeaponR* record = GameR::weaponManager ? GameR::weaponManager->GetCurSelectWeapon() : nullptr)
        record->shootingInterval = ShotInterval(shot ? shot->length() : 0.0f);
    bShoot = false;
    PlayClip("draw");
}

void WeaponAnimR::shoot1() {
    if (SelectedGun() == kGrenadeSlot) {
        // Pull the pin, throw, then draw the next grenade.
        PlayClip("pullpin");
        // bShoot is left as it is, so the end of this clip is not what gets reported; DeployBomb
        // runs 0.6 + 0.5 = 1.1 s after the pull and clears it.
        Invoke("throwBomb", kThrowAfterPin);
        return;
    }
    bShoot = false;
    if (eng::Animation* clips = Clips()) clips->Stop();
    PlayClip("shoot1");
}

void WeaponAnimR::throwBomb() {
    PlayClip("throw");
    Invoke("DeployBomb", kDeployAfterThrow);
}

void WeaponAnimR::DeployBomb() {
    bShoot = false;
    PlayClip("deploy");
}

void WeaponAnimR::m3Insert() {
    SendMessageUpwards("InsertshellSound", {}, eng::SendMessageOptions::RequireReceiver);
}

void WeaponAnimR::m3draw() {
    SendMessageUpwards("BoltpullSound");
    // The shell-by-shell reload holds bShoot true until this point, so only now can Update report
    // the end of its clip.
    bShoot = false;
}

void WeaponAnimR::idle() {
    if (eng::Animation* clips = Clips()) clips->CrossFade("idle");
}

void WeaponAnimR::shootFast() {
    eng::Animation* clips = Clips();
    // Repeated messages must not restart the clip. Ping-pong has no end of its own, so it runs
    // until something stops or replaces it.
    if (!clips || clips->IsPlaying("shootfast")) return;
    eng::AnimationState& fast = clips->State("shootfast");
    fast.wrapMode = eng::WrapMode::PingPong;
    fast.speed = kShootFastSpeed;
    clips->Play("shootfast");
}
