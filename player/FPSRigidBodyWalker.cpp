/*
 * Drives the player's rigid body from stick or key input and handles jumping, crouching,
 * sprinting, ladders, swimming, breath, fall damage and riding on platforms. The physics step runs
 * in a fixed order: read input, settle the airborne or grounded state and the speeds, cast for
 * ground again, then push the body. The ground result found late in one step therefore picks the
 * branch of the next. Jump, crouch and zoom commands come from PlayUI's shared flags, while aim
 * state and key names come from the FPSPlayer on the same object, which also receives the damage.
 */
#include "player/FPSRigidBodyWalker.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "core/GamePlayR.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/components/CapsuleCollider.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/Rigidbody.h"
#include "engine/render/Camera.h"
#include "player/FPSPlayer.h"
#include "player/FireBtnClick.h"
#include "player/Footsteps.h"
#include "player/Joystick.h"
#include "player/MoveR.h"
#include "player/PlayerWeapons.h"
#include "player/SmoothMouseLook.h"
#include "player/WeaponBehavior.h"
#include "screens/PlayUI.h"

// The strings are the names content uses for these members, so a member may be renamed here but
// its string may not without content losing the link.
ENG_DESCRIBE(FPSRigidBodyWalker) {
    d.Field("walkSpeed", &FPSRigidBodyWalker::walkSpeed);
    d.Field("sprintSpeed", &FPSRigidBodyWalker::sprintSpeed);
    d.Field("sprintMode", &FPSRigidBodyWalker::sprintMode);
    d.Field("limitedSprint", &FPSRigidBodyWalker::limitedSprint);
    d.Field("staminaForSprint", &FPSRigidBodyWalker::staminaForSprint);
    d.Field("catchBreathSound", &FPSRigidBodyWalker::catchBreathSound);
    d.Field("jumpSpeed", &FPSRigidBodyWalker::jumpSpeed);
    d.Field("climbSpeed", &FPSRigidBodyWalker::climbSpeed);
    d.Field("lowerGunForClimb", &FPSRigidBodyWalker::lowerGunForClimb);
    d.Field("swimSpeed", &FPSRigidBodyWalker::swimSpeed);
    d.Field("holdBreathDuration", &FPSRigidBodyWalker::holdBreathDuration);
    d.Field("backwardSpeedPercentage", &FPSRigidBodyWalker::backwardSpeedPercentage);
    d.Field("crouchSpeedPercentage", &FPSRigidBodyWalker::crouchSpeedPercentage);
    d.Field("strafeSpeedPercentage", &FPSRigidBodyWalker::strafeSpeedPercentage);
    d.Field("zoomSpeedPercentage", &FPSRigidBodyWalker::zoomSpeedPercentage);
    d.Field("playerHeightMod", &FPSRigidBodyWalker::playerHeightMod);
    d.Field("crouchHeightPercentage", &FPSRigidBodyWalker::crouchHeightPercentage);
    d.Field("gravity", &FPSRigidBodyWalker::gravity);
    d.Field("slopeLimit", &FPSRigidBodyWalker::slopeLimit);
    d.Field("maxVelocityChange", &FPSRigidBodyWalker::maxVelocityChange);
    d.Field("fallingDamageThreshold", &FPSRigidBodyWalker::fallingDamageThreshold);
    d.Field("antiBunnyHopFactor", &FPSRigidBodyWalker::antiBunnyHopFactor);
    d.Field("clipMask", &FPSRigidBodyWalker::clipMask);
    d.Field("landfx", &FPSRigidBodyWalker::landfx);
    d.Field("weaponObj", &FPSRigidBodyWalker::weaponObj);
    d.Field("CameraObj", &FPSRigidBodyWalker::CameraObj);
    d.Field("capsule", &FPSRigidBodyWalker::capsule);
    d.Field("mainCamTransform", &FPSRigidBodyWalker::mainCamTransform);
    // State that water volumes, ladders and ledges set through content triggers.
    d.Field("inWater", &FPSRigidBodyWalker::inWater);
    d.Field("swimming", &FPSRigidBodyWalker::swimming);
    d.Field("belowWater", &FPSRigidBodyWalker::belowWater);
    d.Field("holdingBreath", &FPSRigidBodyWalker::holdingBreath);
    d.Field("climbing", &FPSRigidBodyWalker::climbing);
    d.Field("midPos", &FPSRigidBodyWalker::midPos);
    // Registered by name like the fields, so besides Landing it can be reached from outside the
    // class with a fall distance as its argument.
    d.Method("CalculateFallingDamage", &FPSRigidBodyWalker::CalculateFallingDamage);
}

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

/// Moves `value` towards `target` by at most `step`.
float MoveTowards(float value, float target, float step) {
    // Returning the target itself for the last partial step prevents overshoot and makes the value
    // land exactly on it, so later comparisons with the target hold.
    if (std::fabs(target - value) <= step) return target;
    return value + (target > value ? step : -step);
}

/// Moves towards `target` at `rate` per second, but only once it is more than `deadBand` away.
float Approach(float value, float target, float rate, float deadBand, float dt) {
    // With value 5, target 8, rate 12 and a step of 0.02 s the result is 5.24. Once within the
    // dead band the value rests where it is, so a speed may settle at 7.95 rather than 8.
    if (std::fabs(value - target) <= deadBand) return value;
    return MoveTowards(value, target, rate * dt);
}

// Slope of a surface in degrees: a floor's normal gives 0, a wall's 90, and (1, 1, 0) gives 45. A
// zero normal has no direction and counts as flat.
float AngleFromUp(const glm::vec3& normal) {
    const float len = glm::length(normal);
    if (len <= 0.0f) return 0.0f;
    // Rounding can push the dot product of unit vectors slightly past 1, where acos would return
    // NaN; the clamp prevents that.
    return glm::degrees(std::acos(std::clamp(glm::dot(normal / len, kUp), -1.0f, 1.0f)));
}

// Longest press, in seconds, that still leaves sprint on after release. With 0 a release ends it,
// with 999 a release practically never does, and with 0.4 a tap latches while a longer press works
// as a hold. An unknown mode behaves as both.
float DelayForMode(int mode) {
    static constexpr float kDelays[] = {0.0f, 999.0f, 0.4f};  // hold, toggle, both
    return mode >= 0 && mode < 3 ? kDelays[mode] : kDelays[sprintType::both];
}

}  // namespace

// ---- Links ---------------------------------------------------------------------------------------

eng::Rigidbody* FPSRigidBodyWalker::Body() const { return GetComponent<eng::Rigidbody>(); }
FPSPlayer* FPSRigidBodyWalker::Player() const { return GetComponent<FPSPlayer>(); }
Footsteps* FPSRigidBodyWalker::Steps() const { return GetComponent<Footsteps>(); }

// Prefers the look script on the camera object and uses the shared instance only when there is no
// such object. May return null, which the callers check.
SmoothMouseLook* FPSRigidBodyWalker::Look() const {
    if (eng::GameObject* cam = CameraObj.Get()) return cam->GetComponent<SmoothMouseLook>();
    return SmoothMouseLook::smoothMouseLook.Get();
}

bool FPSRigidBodyWalker::UseAxisInput() const {
    const FPSPlayer* player = Player();
    return player && player->useAxisInput;
}

// Takes a pointer to one of FPSPlayer's key-name strings, so a single helper serves sprint, fire
// and reload. Without a player no key counts as held.
bool FPSRigidBodyWalker::KeyHeld(const std::string FPSPlayer::*key) const {
    const FPSPlayer* player = Player();
    return player && eng::Input::GetKey(player->*key);
}

// Live height, which Heights changes while crouching, so casts built on it follow the crouch. The
// fallback is the same starting height ComputeHeights gives the collider.
float FPSRigidBodyWalker::CapsuleHeight() const {
    const eng::CapsuleCollider* c = capsule.Get();
    return c ? c->height : playerHeightMod + 1.32f;
}

float FPSRigidBodyWalker::CapsuleRadius() const {
    const eng::CapsuleCollider* c = capsule.Get();
    return c ? c->radius : (playerHeightMod + 1.32f) * 0.25f;
}

glm::vec3 FPSRigidBodyWalker::CameraPosition() const {
    if (const eng::Transform* cam = mainCamTransform.Get()) return cam->position();
    return transform()->position();
}

void FPSRigidBodyWalker::PlayAtCamera(const eng::AudioClipPtr& clip, float volume) const {
    if (clip) eng::AudioSource::PlayClipAtPoint(clip, CameraPosition(), volume);
}

void FPSRigidBodyWalker::PlayCameraLand() const {
    eng::Transform* cam = mainCamTransform.Get();
    eng::Animation* anim = cam ? cam->gameObject()->GetComponent<eng::Animation>() : nullptr;
    if (!anim || !anim->GetState("CameraLand")) return;  // content without the clip: no dip
    // A second landing during the dip starts the clip over instead of continuing from its middle.
    if (anim->IsPlaying("CameraLand")) anim->Rewind("CameraLand");
    anim->CrossFade("CameraLand", 0.35f);
}

void FPSRigidBodyWalker::ApplyDamageToPlayer(float damage) const {
    if (FPSPlayer* player = Player()) player->ApplyDamage(damage);
}

// ---- Start ---------------------------------------------------------------------------------------

void FPSRigidBodyWalker::Start() {
    // Rotation is frozen so that contacts cannot tip the body over; Facing sets the yaw directly,
    // and Movement lifts the freeze on death or restart.
    if (eng::Rigidbody* body = Body()) {
        body->freezeRotation = true;
        body->useGravity = true;
    } else {
        eng::LogError("FPSRigidBodyWalker on \"" + gameObject()->name +
                      "\": no Rigidbody; the player cannot move");
    }
    if (!capsule) capsule = GetComponent<eng::CapsuleCollider>();
    if (!capsule)
        eng::LogError("FPSRigidBodyWalker on \"" + gameObject()->name +
                      "\": no CapsuleCollider; heights not applied");
    // Links set by content win and only empty ones are searched for. The order matters: the camera
    // transform has to be known before its parent can serve as the last choice for CameraObj, and
    // the capsule before ComputeHeights resizes it.
    myTransform = transform();
    if (!mainCamTransform)
        if (eng::Camera* cam = eng::Camera::main()) mainCamTransform = cam->transform();
    if (!CameraObj) CameraObj = eng::GameObject::FindWithTag("FPSCamera");
    if (!CameraObj)
        if (const eng::Transform* cam = mainCamTransform.Get(); cam && cam->parent())
            CameraObj = cam->parent()->gameObject();
    // Taken before any contact can attach the player to a platform, since this is the parent
    // OnCollisionExit gives back.
    homeParent = transform()->parent();
    staminaForSprintAmt = staminaForSprint;
    ComputeHeights();
}

// Derives every height from playerHeightMod. With 0 the capsule is 1.32 high with radius 0.33, the
// standing camera height is 1.52 * 0.42 = 0.638, and the ground cast reaches 0.75.
void FPSRigidBodyWalker::ComputeHeights() {
    const float h = playerHeightMod;
    const float height = h + 1.32f;
    if (eng::CapsuleCollider* c = capsule.Get()) {
        c->height = height;
        c->radius = height * 0.25f;
    }
    // This is 0.2 more than the collider's starting height, so Heights raises the capsule a little
    // once the level has run for half a second.
    standingCapsuleheight = h + 1.52f;
    standingCamHeight = (h + 1.52f) * 0.42f;
    crouchingCamHeight = crouchHeightPercentage * standingCamHeight;
    crouchingCapsuleHeight = standingCapsuleheight * crouchHeightPercentage * 1.25f;
    crouchingHeightChange = h + 4.32f;
    standingHeightChange = h + 1.57f;
    capsuleCastHeight = h * 0.5f + (h > 1.0f ? 0.25f : 0.75f);
    rayCastHeight = h + 1.92f;
    // Rescales the tuning value in place, so this method must run only once per player; a second
    // call would scale it again. A height mod of 0 leaves it unchanged, and 1.32 doubles it, since
    // 1 - 1.32 / 2.64 is 0.5.
    jumpSpeed = jumpSpeed / (1.0f - h / height);
}

// ---- Crouch command ----------------------------------------------------------------------------------

bool FPSRigidBodyWalker::HasHeadroom() const {
    // Sweeps the upper half of the body upwards by playerHeightMod + 0.4. The radius is cut to 90
    // % so that a wall the player leans on does not count as a ceiling.
    const glm::vec3 p1 = transform()->position();
    const glm::vec3 p2 = p1 + kUp * (CapsuleHeight() * 0.5f);
    return !eng::Physics::CapsuleCast(p1, p2, CapsuleRadius() * 0.9f, kUp, playerHeightMod + 0.4f, clipMask,
                                      false, Body());
}

void FPSRigidBodyWalker::StandUpIfRoom() {
    // Only the flag changes here; Heights then raises camera and capsule over the following steps.
    // Under a low ceiling the player stays crouched.
    if (crouched && HasHeadroom()) crouched = false;
}

void FPSRigidBodyWalker::Update() { CrouchCommand(); }

// The crouch command is read each frame and at the start of each physics step: the player clears the
// HUD's commands at the end of its step, so a command set before a step (a scripted press in the input
// phase) is seen by the step, one set after it (a touch in the UI phase) by the frame.

void FPSRigidBodyWalker::CrouchCommand() {
    if (!PlayUI::bCrouch || swimming || climbing) {
        // Dropping the command rearms the latch. It is needed because this method runs from both
        // Update and FixedUpdate, and one press would otherwise toggle crouch repeatedly.
        crouchState = false;
        // Sprinting, climbing and swimming end a crouch without any command, as soon as there is
        // headroom.
        if (sprintActive || climbing || swimming) StandUpIfRoom();
        return;
    }
    if (crouchState) return;  // one toggle per command
    crouchState = true;
    if (!crouched) {
        crouched = true;
        sprintActive = false;
    } else {
        StandUpIfRoom();
    }
}

// ---- Physics step ----------------------------------------------------------------------------------

void FPSRigidBodyWalker::FixedUpdate() {
    crouchCommand = PlayUI::bCrouch;
    eng::Rigidbody* body = Body();
    // A time scale of 0 means paused, and later methods use the body without checking it, so both
    // cases end the step here.
    if (eng::Time::timeScale() <= 0.0f || !body) return;
    CrouchCommand();
    // Must come before ReadInput, whose obstacle cast uses these end points.
    SetCastEnds();
    // Snapshot from the start of the step. Jump and ClimbOrSwimVertical change only the vertical
    // speed afterwards, so its x and z are still right when Movement compares them with the wanted
    // motion.
    velocity = body->velocity();
    if (FPSPlayer::IsAlive()) ReadInput();
    // This is still the result of the previous step's GroundCasts, which also supplied the ground
    // height Landing uses.
    if (!grounded)
        Airborne();
    else
        Grounded();
    ClimbOrSwimVertical();
    Breath();
    GroundCasts();
    Facing();
    Movement();
    Gravity();
    // A cancel lasts one step (long enough for the running test), unless the zoom command holds it.
    if (!PlayUI::bZoom) cancelSprint = false;
}

void FPSRigidBodyWalker::SetCastEnds() {
    const glm::vec3 pos = transform()->position();
    const float h = playerHeightMod;
    // Ends of the forward obstacle sweep. With a height mod of 0 it spans 0.1 to 0.75 above the
    // body's origin when grounded; in the air it starts 0.2 below and reaches 1.2 capsule heights
    // above.
    if (grounded) {
        sweepPos = pos + kUp * (0.1f + 0.05f * h);
        sweepHeight = pos + kUp * (0.75f + 0.375f * h);
    } else {
        sweepPos = pos - kUp * (0.2f + 0.1f * h);
        sweepHeight = pos + kUp * (0.6f * h + 1.2f * CapsuleHeight());
    }
}

void FPSRigidBodyWalker::ReadInput() {
    const float dt = eng::Time::deltaTime();
    const MoveR* move = GamePlayR::move.Get();
    if (UseAxisInput()) {
        const Joystick* stick = move ? move->leftJoystick.Get() : nullptr;
        glm::vec2 p = stick ? stick->position : glm::vec2(0.0f);
        // On a desktop the movement keys stand in for the stick while any of them is held.
        if (const FPSPlayer* player = Player(); player && player->MoveKeys() != glm::vec2(0.0f))
            p = player->MoveKeys();
        // Stick axes are used raw: the smoothed values equal the input, so the body responds
        // without the easing of the button mode below.
        inputY = inputYSmoothed = p.y;
        inputX = inputXSmoothed = p.x;
    } else {
        InputYLerpSpeed = InputXLerpSpeed = swimming ? 3.0f : 6.0f;
        const bool fwd = move && move->bForward(), back = move && move->bBack();
        const bool left = move && move->bLeft(), right = move && move->bRight();
        // Opposite directions held together cancel to 0.
        inputY = fwd == back ? 0.0f : (fwd ? 1.0f : -1.0f);
        inputX = left == right ? 0.0f : (right ? 1.0f : -1.0f);
        // Covers a fixed share of the remaining gap each step. At 6 and a step of 0.02 s that is
        // 12 %, so a fresh press gives 0.12, then about 0.23. The clamp stops a long step from
        // overshooting.
        inputYSmoothed += (inputY - inputYSmoothed) * std::clamp(dt * InputYLerpSpeed, 0.0f, 1.0f);
        inputXSmoothed += (inputX - inputXSmoothed) * std::clamp(dt * InputXLerpSpeed, 0.0f, 1.0f);
    }
    // Something static right in front stops the push into it; backing away and strafing stay free.
    if (inputY <= 0.0f || !grounded || climbing) return;
    eng::RaycastHit hit;
    const float reach = 0.4f + 0.2f * playerHeightMod;
    if (!eng::Physics::CapsuleCast(sweepPos, sweepHeight, CapsuleRadius() * 0.5f, transform()->forward(), hit,
                                   reach, clipMask, false, Body()))
        return;
    if (hit.rigidbody) return;  // pushable things are pushed
    // The smoothed value is cleared as well, because Movement uses that one and would keep
    // pressing into the wall while it eased out.
    inputY = 0.0f;
    inputYSmoothed = 0.0f;
    InputYLerpSpeed = 128.0f;
}

void FPSRigidBodyWalker::Airborne() {
    const float now = eng::Time::time();
    // Start of the airborne time; Movement allows steering for 0.3 s from here.
    if (!airTimeState) {
        airTime = now;
        airTimeState = true;
    }
    const float height = transform()->position().y;
    if (!falling) {
        falling = true;
        // Falls are measured from the height at the first airborne step, not from the top of a
        // jump, so a jump that lands at its starting level counts as no fall.
        fallStartLevel = height;
        // The jump sound waits until the body has really left the ground, and the flag, set again
        // in EndOfJump, limits it to once per jump.
        if (jumping && jumpfxstate) {
            if (const FPSPlayer* player = Player()) PlayAtCamera(player->jumpfx, 1.0f);
            jumpfxstate = false;
        }
    }
    fallingDistance = fallStartLevel - height;
}

void FPSRigidBodyWalker::Grounded() {
    airTimeState = false;
    // Must run before EndOfJump clears `jumping`: Landing skips its sound and camera dip during a
    // jump because EndOfJump plays them, and the other order could play both.
    if (falling) Landing();
    if (PlayUI::bJump && crouched && HasHeadroom()) {
        crouched = false;
        // Standing up restarts the hop delay, so the jump command that ended the crouch does not
        // also launch the player in this step.
        landStartTime = eng::Time::time();
    }
    sprintDelay = DelayForMode(sprintMode);
    SprintKey();
    SprintCancel();
    Running();
    Speeds();
    EndOfJump();
    Jump();
    Heights();
}

void FPSRigidBodyWalker::Landing() {
    // Example: the fall began at 5.0, the ground is at 0.3 and the capsule is 1.32 high, so the
    // body rests at 0.96. If it sank to 0.9 the fall is still 4.04, not 4.1.
    const float now = eng::Time::time();
    // The body may sink into the ground for a step on a fast landing; the fall ends where it comes to
    // rest on the ground the cast found.
    const float fall =
        fallStartLevel - std::max(transform()->position().y, groundTop + CapsuleHeight() * 0.5f);
    fallingDistance = 0.0f;
    landStartTime = now;
    falling = false;
    if (fall > 2.0f && !jumping) {
        if (!inWater) PlayAtCamera(landfx, 1.0f);
        PlayCameraLand();
    }
    if (fall > fallingDamageThreshold && !inWater) CalculateFallingDamage(fall);
}

void FPSRigidBodyWalker::CalculateFallingDamage(float fallDistance) {
    // Two points per unit of the whole fall, not just of the part above the threshold: a fall of 6
    // costs 12.
    ApplyDamageToPlayer(fallDistance * 2.0f);
}

void FPSRigidBodyWalker::SprintKey() {
    const float now = eng::Time::time();
    // Time::time runs with the time scale, so the delay is scaled too. In slow motion at 0.35 a
    // delay of 0.4 becomes 0.14 game seconds, which the user still feels as 0.4 real seconds.
    const float scaledDelay = sprintDelay * eng::Time::timeScale();
    const bool down = KeyHeld(&FPSPlayer::sprint);
    if (!down) {
        sprintStartState = false;
        // With the key up, letting go of forward and back ends a latched sprint whatever the mode.
        if (std::fabs(inputY) <= 0.1f) {
            sprintActive = false;
        } else if (!sprintEndState) {
            sprintEndState = true;
            sprintEnd = now;
            if (now - sprintStart > scaledDelay) sprintActive = false;
        }
        return;
    }
    sprintEndState = false;
    // Only the press edge toggles the sprint; holding the key does nothing more.
    if (sprintStartState) return;
    sprintStartState = true;
    sprintStart = now;
    if (sprintEnd - now < scaledDelay) sprintActive = !sprintActive;
}

void FPSRigidBodyWalker::SprintCancel() {
    const PlayerWeapons* root = weaponObj ? weaponObj->GetComponent<PlayerWeapons>() : nullptr;
    const WeaponBehavior* weapon = root ? root->CurrentWeapon() : nullptr;
    const FPSPlayer* player = Player();
    const bool zoomed = player && player->zoomed;
    // Stamina counts in seconds of sprinting, and matters only when limitedSprint is set.
    const bool noStamina = limitedSprint && staminaForSprintAmt <= 0.0f;
    // Sideways input cancels unless forward or back is at full deflection: a stick at y 0.9 and x
    // 0.2 stops the sprint, while y 1 and x 0.2 keeps it.
    const bool cancel = (sprintActive && (KeyHeld(&FPSPlayer::fire) || KeyHeld(&FPSPlayer::reload))) ||
                        (PlayUI::bZoom && sprintActive && weapon && weapon->canZoom) ||
                        (zoomed && FireBtnClick::bPressedFireBtn) ||
                        (std::fabs(inputY) < 1.0f && std::fabs(inputX) > 0.1f) || jumping || swimming ||
                        climbing || noStamina;
    if (!cancel) return;
    sprintActive = false;
    // Running comes later in the same step and refuses to run while this is set.
    cancelSprint = true;
    if (noStamina && !breathFxState) {
        if (catchBreathSound && player) PlayAtCamera(player->catchBreath, 1.0f);
        breathFxState = true;
    }
}

// Decides whether the player really runs in this step, after SprintKey and SprintCancel have
// settled the wish to. Running also drops the aim state.
void FPSRigidBodyWalker::Running() {
    const float dt = eng::Time::deltaTime();
    const bool forwardOrBack =
        UseAxisInput() ? std::fabs(inputY) > 0.1f
                       : (GamePlayR::move && (GamePlayR::move->bForward() || GamePlayR::move->bBack()));
    if (forwardOrBack && sprintActive && !crouched && !cancelSprint && grounded) {
        canRun = true;
        if (FPSPlayer* player = Player()) player->zoomed = false;
        sprintStopState = true;
        if (limitedSprint && staminaForSprintAmt > 0.0f) staminaForSprintAmt -= dt;
        return;
    }
    if (sprintStopState) {
        sprintStopTime = eng::Time::time();
        sprintStopState = false;
    }
    canRun = false;
    if (limitedSprint && staminaForSprintAmt < staminaForSprint) {
        // Recovers one second of stamina per second, never above the full amount, and rearms the
        // out-of-breath sound.
        staminaForSprintAmt = std::min(staminaForSprint, staminaForSprintAmt + dt);
        breathFxState = false;
    }
}

void FPSRigidBodyWalker::Speeds() {
    const float dt = eng::Time::deltaTime();
    // Speeding up gains 12 units per second each second, and falling back to walking or swimming
    // speed loses 16.
    if (canRun)
        speed = Approach(speed, sprintSpeed, 12.0f, 0.1f, dt);
    else
        speed = Approach(speed, swimming ? swimSpeed : walkSpeed, 16.0f, 0.1f, dt);
    zoomSpeedAmt = MoveTowards(zoomSpeedAmt, zoomSpeed ? zoomSpeedPercentage : 1.0f, dt);
    // A player who is getting up keeps moving at crouch speed until the camera is back at standing
    // height.
    const bool low = crouched || midPos < standingCamHeight;
    // The factors change by at most 1 per second, so going from 1 to 0.5 takes half a second
    // instead of a jerk.
    crouchSpeedAmt = MoveTowards(crouchSpeedAmt, low ? crouchSpeedPercentage : 1.0f, dt);
    speedAmtY = MoveTowards(speedAmtY, inputY < 0.0f ? backwardSpeedPercentage : 1.0f, dt);
    const bool strafeOnly = inputX != 0.0f && inputY == 0.0f;
    speedAmtX = MoveTowards(speedAmtX, strafeOnly ? strafeSpeedPercentage : 1.0f, dt);
}

void FPSRigidBodyWalker::EndOfJump() {
    const float now = eng::Time::time();
    // The ground cast still reaches the floor for a step or two after take-off; the jump ends on
    // ground that is met after that.
    if (!jumping || now - jumpTimer <= 0.05f) return;
    if (!inWater) PlayAtCamera(landfx, 1.0f);
    PlayCameraLand();
    jumpfxstate = true;
    // After a jump longer than 0.25 s the command must be released before the next one, so holding
    // it does not make the player hop on and on.
    if (now - jumpTimer > 0.25f) jumpBtn = false;
    jumping = false;
}

void FPSRigidBodyWalker::Jump() {
    const float now = eng::Time::time();
    const bool hopDelayOver = now - landStartTime > antiBunnyHopFactor;
    if (!PlayUI::bJump) {
        // The button is armed only when it is up and the hop delay since the last landing has
        // passed.
        if (hopDelayOver) jumpBtn = true;
        return;
    }
    const FPSPlayer* player = Player();
    const bool zoomed = player && player->zoomed;
    const bool tooSteep = rayTooSteep && !inWater;
    if (zoomed || !jumpBtn || crouched || belowWater || !canWaterJump || climbing || !hopDelayOver ||
        tooSteep)
        return;
    // The ground cast can still hit just after take-off, and a held command then sets the launch
    // speed again. Keeping the first time lets EndOfJump's 0.05 s run out all the same.
    if (!jumping) jumpTimer = now;
    jumping = true;
    if (eng::Rigidbody* body = Body()) {
        glm::vec3 v = body->velocity();
        // Launch speed from v = sqrt(2 * jumpSpeed * gravity): 2 and 9 give 6. Setting y instead
        // of adding to it makes each jump start alike, whatever the vertical speed was.
        v.y = std::sqrt(2.0f * jumpSpeed * static_cast<float>(gravity));
        body->SetVelocity(v);
    }
}

void FPSRigidBodyWalker::Heights() {
    if (eng::Time::timeSinceLevelLoad() <= 0.5f) return;
    const float dt = eng::Time::deltaTime();
    eng::CapsuleCollider* c = capsule.Get();
    // A dead player takes the crouching path below, so camera and capsule sink to crouch height.
    const bool standing = !crouched && FPSPlayer::IsAlive();
    if (standing) {
        if (PlayUI::bJump) return;
        const float step = standingHeightChange * dt;
        if (midPos < standingCamHeight) midPos = std::min(standingCamHeight, midPos + step);
        if (c && c->height < standingCapsuleheight)
            c->height = std::min(standingCapsuleheight, c->height + step);
        return;
    }
    // Rates are per second: with a height mod of 0 the player goes down at 4.32 and rises at only
    // 1.57.
    const float step = crouchingHeightChange * dt;
    if (midPos > crouchingCamHeight) midPos = std::max(crouchingCamHeight, midPos - step);
    if (c && c->height > crouchingCapsuleHeight)
        c->height = std::max(crouchingCapsuleHeight, c->height - step);
}

void FPSRigidBodyWalker::ClimbOrSwimVertical() {
    if (!(climbing || swimming) || jumping) return;
    eng::Rigidbody* body = Body();
    const bool forward = UseAxisInput() ? inputY > 0.0f : (GamePlayR::move && GamePlayR::move->bForward());
    glm::vec3 v = body->velocity();
    if (!forward) {
        // Without forward input the player hangs still on a ladder or in water. This also clears
        // what Gravity added in the previous step.
        v.y = 0.0f;
        body->SetVelocity(v);
        return;
    }
    const SmoothMouseLook* look = Look();
    const float p = look ? look->inputY : 0.0f;
    if (climbing) {
        // The look's inputY steers the climb: with climbSpeed 4 a value of 24 gives 4 * 24 / 48 +
        // 1 = 3, and 0 still climbs at 1.
        verticalSpeedAmt = std::clamp(climbSpeed * p / 48.0f + 1.0f, -climbSpeed, climbSpeed);
    } else if (!belowWater) {
        // At the surface only a steep downward look dives: with swimSpeed 4 a value of -60 gives 1
        // - 4 * 1.25 = -4. Anything above -55 keeps the player level.
        verticalSpeedAmt = p < -55.0f ? 1.0f - swimSpeed * std::fabs(p / 48.0f) : 0.0f;
    } else {
        const bool groundBelow =
            eng::Physics::Raycast(transform()->position(), -kUp, capsuleCastHeight, clipMask, false, body);
        // Looking down with the bottom close by would press the body into the ground, so the
        // vertical speed is held at 0.
        verticalSpeedAmt = (p <= -15.0f && groundBelow) ? 0.0f : swimSpeed * p / 48.0f + 1.0f;
    }
    v.y = verticalSpeedAmt;
    body->SetVelocity(v);
}

void FPSRigidBodyWalker::Breath() {
    const float now = eng::Time::time();
    if (holdingBreath) {
        // The drowning flag comes at two thirds of the breath, before any damage. With a duration
        // of 15 it is set after 10 s, and the damage starts after 15 s and repeats every
        // kDrownInterval.
        if (now - diveStartTime > holdBreathDuration / 1.5f) drowning = true;
        if (now - diveStartTime > holdBreathDuration && now - drownStartTime > kDrownInterval) {
            drownStartTime = now;
            ApplyDamageToPlayer(kDrownDamage);
        }
        return;
    }
    // Surfacing earlier than that makes no sound; the gasp is played once, after a dive long
    // enough to set the flag.
    if (!drowning) return;
    if (const FPSPlayer* player = Player()) PlayAtCamera(player->gasp, 0.75f);
    drowning = false;
}

void FPSRigidBodyWalker::GroundCasts() {
    const glm::vec3 p1 = transform()->position();
    const glm::vec3 p2 = p1 + kUp * (CapsuleHeight() * 0.5f);
    eng::RaycastHit hit;
    const bool ground = eng::Physics::CapsuleCast(p1, p2, CapsuleRadius() * 0.9f, -kUp, hit,
                                                  capsuleCastHeight, clipMask, false, Body());
    // Ladders and water count as ground, so Grounded keeps handling speeds, heights and jumps
    // there.
    grounded = ground || climbing || swimming;
    if (ground) groundTop = hit.point.y;
    Footsteps* steps = Steps();
    if (ground && !inWater && !swimming && steps) {
        // The landing sound is chosen while the ground is in reach, ready for Landing and
        // EndOfJump; a tag not listed here gets the dirt sound.
        const std::string& tag = hit.gameObject->tag;
        landfx = tag == "Water"   ? steps->waterLand
                 : tag == "Wood"  ? steps->woodLand
                 : tag == "Metal" ? steps->metalLand
                                  : steps->dirtLand;
    }
    eng::RaycastHit down;
    // A separate thin ray measures the slope and the footstep material under the centre. When it
    // misses, both keep their previous values.
    if (!eng::Physics::Raycast(p1, -kUp, down, rayCastHeight, clipMask, false, Body())) return;
    rayTooSteep = AngleFromUp(down.normal) > static_cast<float>(slopeLimit) && !inWater;
    if (steps) steps->materialType = down.gameObject->tag;
}

void FPSRigidBodyWalker::Facing() {
    // Full forward and full strafe together have length 1.414; the factor brings that back to 1,
    // so diagonal movement is no faster.
    limitStrafeSpeed = (inputX != 0.0f && inputY != 0.0f) ? 0.7071f : 1.0f;
    const eng::GameObject* cam = CameraObj.Get();
    if (!cam) return;
    // Only the yaw of the view turns the body; pitch and roll stay with the camera.
    const glm::vec3 forward = cam->transform()->forward();
    const glm::vec3 flat{forward.x, 0.0f, forward.z};
    // Looking straight up or down leaves no horizontal direction, so the body keeps its last yaw.
    if (glm::length(flat) < 1e-4f) return;
    const float yaw = glm::degrees(std::atan2(flat.x, flat.z));
    transform()->SetRotation(eng::EulerToQuat({0.0f, yaw, 0.0f}));
}

void FPSRigidBodyWalker::Movement() {
    const float now = eng::Time::time();
    eng::Rigidbody* body = Body();
    // Steering in the air lasts 0.3 s after leaving the ground; after that the horizontal speed is
    // left alone.
    if (!grounded && !climbing && !swimming && now - airTime > 0.3f) return;
    const FPSPlayer* player = Player();
    const bool restarting = player && player->restarting;
    if (!FPSPlayer::IsAlive() || restarting) {
        // Lets the body topple, and the look is switched off so that it stops turning the view.
        body->freezeRotation = false;
        if (SmoothMouseLook* look = Look()) look->enabled = false;
        return;
    }
    // Both the foot contact and the ray must report a steep slope, so the edge of a step alone
    // does not take control away. The player is then pushed down and cannot steer.
    if (capsuleTooSteep && rayTooSteep && !inWater && !climbing) {
        body->AddForce({0.0f, -2.0f, 0.0f}, eng::ForceMode::VelocityChange);
        return;
    }
    const glm::vec3 local{inputXSmoothed * limitStrafeSpeed, 0.0f, inputYSmoothed * limitStrafeSpeed};
    moveDirection = transform()->TransformDirection(local) * speed * speedAmtX * speedAmtY * crouchSpeedAmt *
                    zoomSpeedAmt;
    const float limit = static_cast<float>(maxVelocityChange);
    // Applies only the missing speed, limited per axis: wanted 6, current 1 and a limit of 4 give
    // a change of 4, and the rest follows in the next step. Vertical speed is left to jumping and
    // gravity.
    glm::vec3 change = moveDirection - velocity;
    change.x = std::clamp(change.x, -limit, limit);
    change.z = std::clamp(change.z, -limit, limit);
    change.y = 0.0f;
    if (climbing) {
        const bool forward =
            UseAxisInput() ? std::fabs(inputY) > 0.1f : (GamePlayR::move && GamePlayR::move->bForward());
        if (forward) {
            change.y = verticalSpeedAmt;
        } else if (PlayUI::bJump) {
            change.y = 0.75f * climbSpeed;
            if (UseAxisInput()) inputYSmoothed = 1.0f;
        } else if (PlayUI::bCrouch) {
            change.y = -0.75f * climbSpeed;
        }
    }
    body->AddForce(change, eng::ForceMode::VelocityChange);
}

void FPSRigidBodyWalker::Gravity() {
    eng::Rigidbody* body = Body();
    if (climbing) {
        body->useGravity = false;
        return;
    }
    if (!swimming) {
        body->useGravity = true;
        // Pulls down on top of the body's own gravity, which is switched on just above; changing
        // either one alters how high jumps go.
        body->AddForce({0.0f, -body->mass * static_cast<float>(gravity), 0.0f});
        return;
    }
    body->useGravity = false;
    const float now = eng::Time::time();
    const float dt = eng::Time::deltaTime();
    // In the first 0.2 s of swimming the commands are ignored. Only a player who landed less than
    // 0.3 s ago and has no ground close below is pushed down, to sink in.
    if (now - swimStartTime < 0.2f) {
        const bool groundBelow =
            eng::Physics::Raycast(transform()->position(), -kUp, capsuleCastHeight, clipMask, false, body);
        if (now - landStartTime < 0.3f && !groundBelow)
            body->AddForce({0.0f, -6.0f, 0.0f}, eng::ForceMode::VelocityChange);
        return;
    }
    if (PlayUI::bJump && belowWater) {
        // Eases towards 3 at 4 per second, so from rest it takes 0.75 s. Crouch does the same
        // downwards, and without a command the player sinks slowly at 0.2.
        swimmingVerticalSpeed = MoveTowards(swimmingVerticalSpeed, 3.0f, 4.0f * dt);
        // Rising with jump held blocks Jump until the command is released, so the player does not
        // leap out on reaching the surface.
        if (holdingBreath) canWaterJump = false;
    } else if (PlayUI::bCrouch) {
        swimmingVerticalSpeed = MoveTowards(swimmingVerticalSpeed, -3.0f, 4.0f * dt);
    } else if (belowWater) {
        swimmingVerticalSpeed = MoveTowards(swimmingVerticalSpeed, -0.2f, 4.0f * dt);
    } else {
        swimmingVerticalSpeed = 0.0f;
    }
    if (!PlayUI::bJump) canWaterJump = true;
    // Added in every step, yet it does not pile up, because ClimbOrSwimVertical sets the vertical
    // speed anew earlier in the step unless a jump is under way.
    body->AddForce({0.0f, swimmingVerticalSpeed, 0.0f}, eng::ForceMode::VelocityChange);
}

// ---- Contacts --------------------------------------------------------------------------------------

void FPSRigidBodyWalker::TrackCollision(const eng::Collision& collision) {
    const eng::CapsuleCollider* c = capsule.Get();
    if (!c) return;
    // Only contacts on the rounded bottom of the capsule count as footing; walls touched higher up
    // are skipped.
    const float footLine = c->bounds().min.y + CapsuleRadius();
    for (const eng::ContactPoint& contact : collision.contacts) {
        if (contact.point.y >= footLine) continue;
        const float slope = AngleFromUp(contact.normal);
        // Standing on a platform makes it the parent, so the player is carried along. Sides of 70
        // degrees or more do not attach, and the flag prevents attaching again at each contact.
        if (!parentState && collision.gameObject && collision.gameObject->layer() == kPlatformLayer &&
            slope < 70.0f) {
            transform()->SetParent(collision.transform);
            parentState = true;
        }
        capsuleTooSteep = slope > static_cast<float>(slopeLimit) && !inWater;
    }
}

void FPSRigidBodyWalker::OnCollisionExit(const eng::Collision&) {
    // Gives back the parent taken in Start, and only if a platform had replaced it.
    if (parentState) transform()->SetParent(homeParent.Get());
    parentState = false;
    inWater = false;
    capsuleTooSteep = false;
}
