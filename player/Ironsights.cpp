/*
 * Drives the gun pose, the camera zoom and the head bob once per frame. Update first eases the
 * cameras and the gun towards the targets left by the previous frame, then derives offsets from
 * the walker's movement, and last lets AimedView or HipView set the targets for the next frame.
 * Bob amounts and speeds go out to VerticalBob and HorizontalBob, whose translateChange comes back
 * through BobX and BobY as gun movement. The order matters because later steps read fields the
 * earlier ones wrote.
 */
#include "player/Ironsights.h"

#include <algorithm>
#include <cmath>

#include "core/GamePlayR.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/FireBtnClick.h"
#include "player/HorizontalBob.h"
#include "player/MoveR.h"
#include "player/PlayerWeapons.h"
#include "player/VerticalBob.h"
#include "player/WeaponBehavior.h"

ENG_DESCRIBE(Ironsights) {
    d.Field("playerObj", &Ironsights::playerObj);
    d.Field("weaponObj", &Ironsights::weaponObj);
    d.Field("CameraObj", &Ironsights::CameraObj);
    d.Field("WeapCameraObj", &Ironsights::WeapCameraObj);
    d.Field("gunObj", &Ironsights::gunObj);
    d.Field("gun", &Ironsights::gun);
    d.Field("defaultFov", &Ironsights::defaultFov);
    d.Field("sprintFov", &Ironsights::sprintFov);
    d.Field("weaponCamFovDiff", &Ironsights::weaponCamFovDiff);
    d.Field("nextFov", &Ironsights::nextFov);
    d.Field("newFov", &Ironsights::newFov);
    d.Field("FovSmoothSpeed", &Ironsights::FovSmoothSpeed);
    d.Field("zoomMode", &Ironsights::zoomMode);
    d.Field("zoomSensitivity", &Ironsights::zoomSensitivity);
    d.Field("sightsUpSnd", &Ironsights::sightsUpSnd);
    d.Field("sightsDownSnd", &Ironsights::sightsDownSnd);
    d.Field("WalkHorizontalBobAmount", &Ironsights::WalkHorizontalBobAmount);
    d.Field("WalkVerticalBobAmount", &Ironsights::WalkVerticalBobAmount);
    d.Field("WalkBobPitchAmount", &Ironsights::WalkBobPitchAmount);
    d.Field("WalkBobRollAmount", &Ironsights::WalkBobRollAmount);
    d.Field("WalkBobSpeed", &Ironsights::WalkBobSpeed);
    d.Field("CrouchHorizontalBobAmount", &Ironsights::CrouchHorizontalBobAmount);
    d.Field("CrouchVerticalBobAmount", &Ironsights::CrouchVerticalBobAmount);
    d.Field("CrouchBobPitchAmount", &Ironsights::CrouchBobPitchAmount);
    d.Field("CrouchBobRollAmount", &Ironsights::CrouchBobRollAmount);
    d.Field("CrouchBobSpeed", &Ironsights::CrouchBobSpeed);
    d.Field("ZoomHorizontalBobAmount", &Ironsights::ZoomHorizontalBobAmount);
    d.Field("ZoomVerticalBobAmount", &Ironsights::ZoomVerticalBobAmount);
    d.Field("ZoomBobPitchAmount", &Ironsights::ZoomBobPitchAmount);
    d.Field("ZoomBobRollAmount", &Ironsights::ZoomBobRollAmount);
    d.Field("ZoomBobSpeed", &Ironsights::ZoomBobSpeed);
    d.Field("SprintHorizontalBobAmount", &Ironsights::SprintHorizontalBobAmount);
    d.Field("SprintVerticalBobAmount", &Ironsights::SprintVerticalBobAmount);
    d.Field("SprintBobPitchAmount", &Ironsights::SprintBobPitchAmount);
    d.Field("SprintBobRollAmount", &Ironsights::SprintBobRollAmount);
    d.Field("SprintBobSpeed", &Ironsights::SprintBobSpeed);
    d.Field("gunup", &Ironsights::gunup);
}

namespace {
constexpr float kAimedSmooth = 0.09f;  // seconds
constexpr float kHipFovSmooth = 0.18f;
constexpr float kHipGunSmooth = 0.18f;
constexpr float kSwitchGunSmooth = 0.2f;
constexpr float kPoseLimit = 0.35f;  // the sprint pose must be mostly lowered to aim
constexpr float kBobGain = 0.12f;
constexpr float kSprintXRate = 16.0f;  // per second
constexpr float kTakeOffSeconds = 0.175f;

/// Critically damped smoothing towards `target` with smoothing time `smoothTime` (s).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // The denominator approximates exp(x): with dt at half of smoothTime, x is 1 and it gives
    // 2.715 against 2.718, so decay is about 0.37. Decay stays between 0 and 1 however long the
    // frame is.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = (result - target) / dt;
    }
    return result;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
}  // namespace

// ---- Links --------------------------------------------------------------------------------------

WeaponBehavior* Ironsights::GunBehavior() const {
    eng::GameObject* g = gunObj.Get();
    return g ? g->GetComponent<WeaponBehavior>() : nullptr;
}

FPSRigidBodyWalker* Ironsights::Walker() const {
    // Without a linked player the component's own object is taken to be the player; Player, HBob
    // and VBob do the same.
    eng::GameObject* p = playerObj.Get() ? playerObj.Get() : gameObject();
    return walkerCache.Get(p);
}

FPSPlayer* Ironsights::Player() const {
    eng::GameObject* p = playerObj.Get() ? playerObj.Get() : gameObject();
    return playerCache.Get(p);
}

PlayerWeapons* Ironsights::Root() const {
    eng::GameObject* root = weaponObj.Get();
    return root ? root->GetComponent<PlayerWeapons>() : nullptr;
}

HorizontalBob* Ironsights::HBob() const {
    eng::GameObject* p = playerObj.Get() ? playerObj.Get() : gameObject();
    return p->GetComponent<HorizontalBob>();
}

VerticalBob* Ironsights::VBob() const {
    eng::GameObject* p = playerObj.Get() ? playerObj.Get() : gameObject();
    return p->GetComponent<VerticalBob>();
}

eng::Camera* Ironsights::MainCamera() const {
    if (eng::GameObject* cam = CameraObj.Get())
        if (eng::Camera* c = cam->GetComponent<eng::Camera>()) return c;
    return PlayerWeapons::FindMainCamera();
}

// ---- Per frame ----------------------------------------------------------------------------------

void Ironsights::Update() {
    // BobX and BobY divide by the frame time, as SmoothDamp can, so paused frames must stop here.
    if (!gunObj || eng::Time::timeScale() <= 0.0f || eng::Time::deltaTime() <= 0.0f) return;
    const WeaponBehavior* w = GunBehavior();
    // The steps below dereference Walker() without a test and rely on this check.
    if (!w || !Walker()) return;
    SmoothFovAndGun(*w);
    MovementState(*w);
    BobDirectionAndGunPosition(*w);
    JumpOffset(*w);
    if (AimedViewAllowed(*w))
        AimedView(*w);
    else
        HipView(*w);
}

void Ironsights::SmoothFovAndGun(const WeaponBehavior&) {
    const float dt = eng::Time::deltaTime();
    if (eng::Camera* cam = MainCamera()) {
        const float before = cam->fieldOfView;
        newFov = SmoothDamp(before, nextFov, fovSmooth.velocity, FovSmoothSpeed, dt);
        // Uses the main camera's angle from before this frame's step: at 60 with a difference of
        // 20 the weapon camera gets 40.
        if (eng::Camera* weaponCam = WeapCameraObj.Get()) weaponCam->fieldOfView = before - weaponCamFovDiff;
        cam->fieldOfView = newFov;
    }
    if (const eng::Transform* g = gun.Get()) {
        // Starts from the gun's actual local position, so a shift made to the gun elsewhere is
        // eased out as well. The result is only stored here; BobDirectionAndGunPosition writes it
        // to the gun.
        newPosX = SmoothDamp(g->localPosition.x, nextPosX, posXSmooth.velocity, yDampSpeed, dt);
        newPosY = SmoothDamp(g->localPosition.y, nextPosY, posYSmooth.velocity, yDampSpeed, dt);
    }
}

bool Ironsights::Aimed() const {
    const FPSPlayer* player = Player();
    return player && player->zoomed;
}

bool Ironsights::StickForwardOrBack() const {
    const FPSRigidBodyWalker& walker = *Walker();
    const FPSPlayer* player = Player();
    if (player && player->useAxisInput) return std::abs(walker.inputY) > 0.1f;
    const MoveR* move = GamePlayR::move.Get();
    return move && (move->bForward() || move->bBack());
}

bool Ironsights::Low() const {
    const FPSRigidBodyWalker& walker = *Walker();
    return walker.crouched || walker.midPos < 0.85f * walker.standingCamHeight;
}

void Ironsights::MovementState(const WeaponBehavior& w) {
    sprintingNow = false;
    if (Walker()->inputX == 0.0f && !StickForwardOrBack())
        StandingState(w);
    else
        MovingState(w);
}

void Ironsights::StandingState(const WeaponBehavior& w) {
    const float dt = eng::Time::deltaTime();
    nextFov = defaultFov;
    horizontalGunPosAmt = w.weaponUnzoomXPosition;
    // Standing lets the sprint offset fade at 0.25 per second, far slower than the 16 per second
    // used while moving.
    if (weaponUnzoomXPositionSprintAmt > 0.0f) weaponUnzoomXPositionSprintAmt -= 0.25f * dt;
    // sprintBob ends up as a divisor in BobX and BobY, so a larger number means a steadier gun.
    sprintBob = 96.0f;
    const bool lowAtHip = !reloading && Low() && !Aimed();
    bobMove = lowAtHip ? -0.005f : 0.0f;
    sideMove = lowAtHip ? -0.0125f : 0.0f;
    // A divisor again: idle sway peaks at 1/800 = 0.00125 at the hip, twice that when swimming,
    // and a sixth of it when aiming a gun.
    const float k = Aimed() && !w.IsMelee() ? 4800.0f : Walker()->swimming ? 400.0f : 800.0f;
    const float t = eng::Time::time();
    idleX = std::sin(1.25f * t) / k;
    idleY = std::sin(1.5f * t) / k;
}

bool Ironsights::WalkerSprints() const {
    const FPSRigidBodyWalker& walker = *Walker();
    // Strafing sprints only with strong forward or back input: inputX 1 with inputY 0.5 walks,
    // with inputY 0.8 it may sprint.
    const bool strafeOk = walker.inputX == 0.0f || std::abs(walker.inputY) >= 0.75f;
    return walker.sprintActive && !Aimed() && !walker.crouched && walker.midPos >= walker.standingCamHeight &&
           strafeOk && !walker.cancelSprint;
}

void Ironsights::MovingState(const WeaponBehavior& w) {
    const float dt = eng::Time::deltaTime();
    const FPSRigidBodyWalker& walker = *Walker();
    idleX = idleY = 0.0f;
    if (WalkerSprints()) {
        // Set even while reloading or in the air, when the sprint pose below is not used, so
        // HipView can still pick its sprint bob then.
        sprintingNow = true;
        sprintBob = 128.0f;
        if (!reloading && !walker.jumping && walker.fallingDistance < 0.75f) {
            nextFov = walker.inputY == 0.0f ? defaultFov : sprintFov;
            weaponUnzoomXPositionSprintAmt =
                MoveTowards(weaponUnzoomXPositionSprintAmt, w.weaponUnzoomXPositionSprint, kSprintXRate * dt);
            gunRunSide = 2.0f;
            horizontalGunPosAmt = weaponUnzoomXPositionSprintAmt + w.weaponUnzoomXPosition;
            // Grows from 1 to 1.4 in 1.6 seconds of sprinting, which builds up the vertical gun
            // bob gradually.
            gunRunUp = std::min(gunRunUp + 0.25f * dt, 1.4f);
            bobMove = gunup + w.weaponUnzoomYPositionSprint;
        } else {
            nextFov = defaultFov;
            horizontalGunPosAmt = w.weaponUnzoomXPosition;
            gunRunSide = gunRunUp = 1.0f;
            bobMove = -0.01f;
            switchMove = 0.0f;
        }
        return;
    }
    gunRunSide = gunRunUp = 1.0f;
    // After a sprint the offset returns at a fixed rate and is still added below, so the gun
    // slides back instead of snapping.
    weaponUnzoomXPositionSprintAmt = MoveTowards(weaponUnzoomXPositionSprintAmt, 0.0f, kSprintXRate * dt);
    nextFov = defaultFov;
    horizontalGunPosAmt = w.weaponUnzoomXPosition + weaponUnzoomXPositionSprintAmt;
    if (reloading) {
        sprintBob = 216.0f;
        bobMove = sideMove = 0.0f;
    } else if (Aimed() && !w.IsMelee()) {
        bobMove = 0.0f;
        sprintBob = 96.0f;
    } else {
        sprintBob = 216.0f;
        const bool brisk = walker.inputX != 0.0f || std::abs(walker.inputY) > 0.75f;
        bobMove = brisk ? (Low() ? -0.01f : -0.005f) : 0.0f;
        sideMove = brisk && Low() ? -0.0125f : 0.0f;
    }
}

void Ironsights::BobDirectionAndGunPosition(const WeaponBehavior& w) {
    const HorizontalBob* hbob = HBob();
    // The sign only shows in BobY, because HorizontalBob's translateChange is 0 whenever its
    // waveslice is 0.
    bobDir = hbob && hbob->waveslice != 0.0f ? 1.0f : -1.0f;
    const bool runs = Walker()->canRun;
    // Dividing the divisor scales the bob up: an amount of 2 turns 128 into 64 and doubles the
    // sideways bob. It applies whenever the walker can run, not just in a sprint.
    sprintBobAmtX = w.sprintBobAmountX != 1.0f && runs ? sprintBob / w.sprintBobAmountX : sprintBob;
    sprintBobAmtY = w.sprintBobAmountY != 1.0f && runs ? sprintBob / w.sprintBobAmountY : sprintBob;
    if (eng::Transform* g = gun.Get()) g->localPosition = glm::vec3(newPosX, newPosY, g->localPosition.z);
}

void Ironsights::JumpOffset(const WeaponBehavior& w) {
    const FPSRigidBodyWalker& walker = *Walker();
    if (walker.jumping || walker.fallingDistance > 1.25f) {
        // Aiming uses one small dip. At the hip the gun rises by 0.015 for the first 0.175 seconds
        // after airTime, then hangs 0.025 low.
        if (Aimed())
            jumpmove = -0.01f;
        else
            jumpmove = eng::Time::time() - walker.airTime < kTakeOffSeconds ? 0.015f : -0.025f;
    } else {
        jumpmove = 0.0f;
    }
    const eng::Animation* pose = gunObj ? gunObj->GetComponent<eng::Animation>() : nullptr;
    const eng::AnimationState* s =
        pose ? pose->GetState(w.PistolSprintAnim ? "PistolSprinting" : "RifleSprinting") : nullptr;
    // AimedViewAllowed reads this to hold back aiming until the sprint pose has mostly dropped;
    // with no such animation, 0 lets aiming through.
    gunAnimTime = s ? s->normalizedTime() : 0.0f;
}

bool Ironsights::AimedViewAllowed(const WeaponBehavior& w) const {
    const PlayerWeapons* root = Root();
    // The ready delay runs from the last weapon switch, or from the weapon's own start time when
    // there is no root. Slot 0 of the root never aims.
    const float since = root ? root->switchTime : w.startTime;
    return Aimed() && FPSPlayer::IsAlive() && eng::Time::time() > since + w.readyTime && !reloading &&
           gunAnimTime < kPoseLimit && !w.IsMelee() && !w.unarmed && (!root || root->currentWeapon != 0);
}

float Ironsights::BobX() const {
    const HorizontalBob* hbob = HBob();
    const float change = hbob ? hbob->translateChange : 0.0f;
    // kBobGain / dt cancels the 100 * dt in bobbingAmount, leaving 12 * amount / sprintBobAmtX at
    // the sine's peak: walking at the hip, 12 * 0.075 / 216 is about 0.004.
    return bobDir * gunRunSide * (kBobGain / eng::Time::deltaTime()) * (change / sprintBobAmtX);
}

float Ironsights::BobY() const {
    const VerticalBob* vbob = VBob();
    const float change = vbob ? vbob->translateChange : 0.0f;
    return bobDir * gunRunUp * (kBobGain / eng::Time::deltaTime()) * (change / sprintBobAmtY);
}

void Ironsights::PlaySightsSound(const eng::AudioClipPtr& clip) const {
    const eng::Camera* cam = MainCamera();
    if (clip && cam) eng::AudioSource::PlayClipAtPoint(clip, cam->transform()->position(), 1.0f);
}

void Ironsights::AimedView(const WeaponBehavior& w) {
    // Takes effect in the next frame, since SmoothFovAndGun has already run.
    FovSmoothSpeed = yDampSpeed = kAimedSmooth;
    nextFov = w.zoomFOV;
    // Only two thirds of the sway reaches an aimed gun, and the hip offsets sideMove and
    // horizontalGunPosAmt are left out.
    nextPosX = idleX + w.weaponZoomXPosition + side / 1.5f + BobX();
    nextPosY = idleY + w.weaponZoomYPosition + raise / 1.5f + bobMove + switchMove + climbMove + jumpAmt +
               jumpmove + BobY();
    FPSRigidBodyWalker& walker = *Walker();
    walker.zoomSpeed = true;
    // zoomSfxState flips on entering and leaving the aimed view, so the sound plays once per
    // change and not every frame.
    if (zoomSfxState) {
        PlaySightsSound(sightsUpSnd);
        zoomSfxState = false;
    }
    MoveBobTowards(Zoom());
    const float speed = ZoomBobSpeed;
    // The sideways bob gets half the vertical speed, 4 against 8 by default. Swimming halves both.
    SetBobSpeeds(walker.swimming ? speed * 0.5f : speed, speed * (walker.swimming ? 0.25f : 0.5f));
    WriteBobOutputs(false);
}

void Ironsights::HipView(const WeaponBehavior& w) {
    const PlayerWeapons* root = Root();
    FovSmoothSpeed = kHipFovSmooth;
    yDampSpeed = root && root->switching ? kSwitchGunSmooth : kHipGunSmooth;
    nextPosX = side + idleX + sideMove + horizontalGunPosAmt + BobX();
    nextPosY = w.weaponUnzoomYPosition + raise + idleY + bobMove + climbMove + switchMove + jumpAmt +
               jumpmove + BobY();
    FPSRigidBodyWalker& walker = *Walker();
    walker.zoomSpeed = false;
    if (!zoomSfxState) {
        if (!w.IsMelee() && !w.unarmed) PlaySightsSound(sightsDownSnd);
        zoomSfxState = true;
    }
    // Pressing fire in a sprint falls through to the ordinary hip bob.
    if (sprintingNow && !FireBtnClick::bPressedFireBtn) {
        if (walker.grounded) MoveBobTowards(Sprint());
        SetBobSpeeds(SprintBobSpeed, SprintBobSpeed * 0.5f);
        WriteBobOutputs(false);
        return;
    }
    // No speeds are set while airborne, so the bob keeps its last ones as its amounts shrink.
    if (!walker.grounded) {
        FallBob();
    } else if (Low()) {
        MoveBobTowards(Crouch());
        SetBobSpeeds(CrouchBobSpeed, CrouchBobSpeed * 0.5f);
    } else {
        MoveBobTowards(Walk(), walker.swimming ? 2.0f : 1.0f);
        SetBobSpeeds(WalkBobSpeed * (walker.swimming ? 0.5f : 1.0f),
                     WalkBobSpeed * (walker.swimming ? 0.25f : 0.5f));
    }
    // At the hip the sideways amount drives the vertical bob and the vertical amount the sideways one.
    WriteBobOutputs(true);
}

// Amounts move at fixed rates, so a change takes time in proportion to its size: walk to sprint
// moves the vertical amount from 0.075 to 0.16 in 0.17 seconds. set.speed is not applied here;
// callers pass speeds to SetBobSpeeds.
void Ironsights::MoveBobTowards(const BobSet& set, float rollTargetScale) {
    const float dt = eng::Time::deltaTime();
    GBamt = MoveTowards(GBamt, set.horizontal, 0.5f * dt);
    HBamt = MoveTowards(HBamt, set.vertical, 0.5f * dt);
    HPamt = MoveTowards(HPamt, set.pitch, 0.75f * dt);
    HRamt = MoveTowards(HRamt, set.roll * rollTargetScale, 0.75f * dt);
}

// Drains the bob in the air, pitch and roll twice as fast as the other two: 0.11 at 1 per second
// is gone in about 0.11 seconds. MoveBobTowards builds the amounts up again after landing.
void Ironsights::FallBob() {
    const float dt = eng::Time::deltaTime();
    if (GBamt > 0.0f) GBamt -= dt;
    if (HBamt > 0.0f) HBamt -= dt;
    if (HPamt > 0.0f) HPamt -= 2.0f * dt;
    if (HRamt > 0.0f) HRamt -= 2.0f * dt;
}

void Ironsights::SetBobSpeeds(float vertical, float horizontal) {
    if (VerticalBob* vbob = VBob()) vbob->bobbingSpeed = vertical;
    if (HorizontalBob* hbob = HBob()) hbob->bobbingSpeed = horizontal;
}

void Ironsights::WriteBobOutputs(bool crossed) {
    // Equals 1 for a 10 ms frame. HorizontalBob divides it out again in dampTo, and BobX in the
    // gun offset, so changing the factor here means changing both.
    const float scale = 100.0f * eng::Time::deltaTime();
    if (VerticalBob* vbob = VBob()) {
        vbob->bobbingAmount = (crossed ? GBamt : HBamt) * scale;
        vbob->rollingAmount = HRamt * scale;
        vbob->pitchingAmount = HPamt * scale;
    }
    if (HorizontalBob* hbob = HBob()) hbob->bobbingAmount = (crossed ? HBamt : GBamt) * scale;
}
