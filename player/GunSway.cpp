/*
 * Turns the weapon with the view while letting it lag, roll and bob. Each frame Update first has
 * SwayAmounts choose the sway strengths for the player's state, then has Targets compare the view
 * with a damped copy of it. The sideways and vertical lag go to the iron sights as offsets, while
 * roll and bob are applied here as rotation.
 */
#include "player/GunSway.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/HorizontalBob.h"
#include "player/Ironsights.h"
#include "player/ViewMath.h"
#include "player/WeaponBehavior.h"

ENG_DESCRIBE(GunSway) {
    d.Field("cameraObj", &GunSway::cameraObj);
    d.Field("playerObj", &GunSway::playerObj);
    d.Field("weaponObj", &GunSway::weaponObj);
    d.Field("dampSpeed", &GunSway::dampSpeed);
    d.Field("swingAmt", &GunSway::swingAmt);
    d.Field("swingSpeed", &GunSway::swingSpeed);
    d.Field("gunBobRoll", &GunSway::gunBobRoll);
    d.Field("gunBobYaw", &GunSway::gunBobYaw);
    d.Field("swayAmount", &GunSway::swayAmount);
    d.Field("rollSwayAmount", &GunSway::rollSwayAmount);
    d.Field("walkBobYawAmount", &GunSway::walkBobYawAmount);
    d.Field("walkBobRollAmount", &GunSway::walkBobRollAmount);
    d.Field("sprintBobYawAmount", &GunSway::sprintBobYawAmount);
    d.Field("sprintBobRollAmount", &GunSway::sprintBobRollAmount);
}

FPSRigidBodyWalker* GunSway::Walker() const {
    const eng::GameObject* player = playerObj.Get();
    return walkerCache.Get(player);
}
Ironsights* GunSway::Sights() const {
    const eng::GameObject* player = playerObj.Get();
    return sightsCache.Get(player);
}
HorizontalBob* GunSway::HBob() const {
    const eng::GameObject* player = playerObj.Get();
    return player ? player->GetComponent<HorizontalBob>() : nullptr;
}
eng::Transform* GunSway::MainCamera() const {
    eng::Camera* cam = eng::Camera::main();
    return cam ? cam->transform() : nullptr;
}

void GunSway::Start() {
    if (!playerObj) playerObj = eng::GameObject::FindWithTag("Player");
    if (!cameraObj) cameraObj = eng::GameObject::FindWithTag("FPSCamera");
    myTransform = transform();
    // Clamping comes first because the walk amounts scale the bob angles below: an amount of 1.5
    // counts as 1 and leaves gunBobRoll unchanged.
    walkBobYawAmount = std::clamp(walkBobYawAmount, 0.0f, 1.0f);
    walkBobRollAmount = std::clamp(walkBobRollAmount, 0.0f, 1.0f);
    sprintBobYawAmount = std::clamp(sprintBobYawAmount, 0.0f, 1.0f);
    sprintBobRollAmount = std::clamp(sprintBobRollAmount, 0.0f, 1.0f);
    gunBobRoll *= walkBobRollAmount;
    gunBobYaw *= walkBobYawAmount;
}

void GunSway::SwayAmounts(float dt) {
    const FPSRigidBodyWalker* walker = Walker();
    const Ironsights* sights = Sights();
    const WeaponBehavior* w = sights ? sights->GunBehavior() : nullptr;
    const float unzoomed = w ? w->swayAmountUnzoomed : 1.0f;
    const float zoomedAmt = w ? w->swayAmountZoomed : 1.0f;
    if (walker && walker->canRun) {
        swingAmt = swayAmount * 0.02f * unzoomed;
        swingSpeed = swayAmount * 0.000025f * unzoomed;
        // With no roll speed the roll target is zero, so any leftover roll eases out in Targets.
        rollSpeed = 0.0f;
        // Bob angles move 60 degrees per second instead of jumping, and may pass the limit by up
        // to one frame's step.
        if (gunBobYaw < sprintBobYawAmount * 12.0f) gunBobYaw += 60.0f * dt;
        if (gunBobRoll < sprintBobRollAmount * 15.0f) gunBobRoll += 60.0f * dt;
        return;
    }
    // The walking yaw limit is negative, so the bob turns the weapon the opposite way from
    // sprinting. With both yaw amounts at 1, going from 12 to -16 takes about 0.47 s.
    if (gunBobYaw > walkBobYawAmount * -16.0f) gunBobYaw -= 60.0f * dt;
    if (gunBobRoll > walkBobRollAmount * 10.0f) gunBobRoll -= 60.0f * dt;
    const FPSPlayer* player = playerObj ? playerObj->GetComponent<FPSPlayer>() : nullptr;
    // Melee weapons and reloads keep the unzoomed sway even while the player is zoomed.
    const bool aimedGun = player && player->zoomed && !(sights && sights->reloading) && w && !w->IsMelee();
    if (!aimedGun) {
        swingAmt = swayAmount * 0.035f * unzoomed;
        swingSpeed = swayAmount * 0.00015f * unzoomed;
        rollSpeed = rollSwayAmount * 0.025f * unzoomed;
    } else {
        swingAmt = swayAmount * 0.025f * zoomedAmt;
        swingSpeed = swayAmount * 0.0001f * zoomedAmt;
        rollSpeed = rollSwayAmount * 0.075f * zoomedAmt;
    }
}

void GunSway::Targets(float dt) {
    const eng::Transform* cam = cameraObj ? cameraObj->transform() : nullptr;
    const eng::Transform* main = MainCamera();
    if (!cam) return;
    const glm::vec3 camEuler = cam->eulerAngles();
    zAxis1 = main ? main->eulerAngles().z : camEuler.z;
    zAxis2 = camEuler.z;
    // The blend factor is tiny, about 0.001 at 60 frames per second, so roll stays almost at the
    // main camera's.
    targetRotation = {camEuler.x, camEuler.y, viewmath::LerpAngle(zAxis1, zAxis2, dt * 0.0625f)};
    // The gap is read before the damped angles advance below. Walking with swayAmount and the
    // unzoomed factor at 1, a 2 degree gap at dt 0.02 gives a size of 2 * 0.00015 / 0.02 = 0.015,
    // inside the 0.035 limit.
    localSide = -viewmath::DeltaAngle(targetRotation2.y, targetRotation.y) * swingSpeed / dt;
    localRaise = viewmath::DeltaAngle(targetRotation2.x, targetRotation.x) * swingSpeed / dt;
    if (Ironsights* sights = Sights()) {
        // The clamp needs swingAmt to be zero or more, so the sway settings must not make it
        // negative.
        sights->side = std::clamp(localSide, -swingAmt, swingAmt);
        sights->raise = std::clamp(localRaise, -swingAmt, swingAmt);
    }
    const float rollTarget = viewmath::DeltaAngle(targetRotationRoll, targetRotation.y) * rollSpeed * -3.0f;
    localRoll = viewmath::LerpAngle(localRoll, rollTarget, dt * 5.0f);
    targetRotation2.x =
        viewmath::SmoothDampAngle(targetRotation2.x, targetRotation.x, dampVelocity1, dampSpeed, dt);
    targetRotation2.y =
        viewmath::SmoothDampAngle(targetRotation2.y, targetRotation.y, dampVelocity2, dampSpeed, dt);
    // Roll follows its own damped yaw with a fixed 0.075 s smoothing time, so tuning dampSpeed
    // leaves roll alone.
    targetRotationRoll =
        viewmath::SmoothDampAngle(targetRotationRoll, targetRotation.y, dampVelocity6, 0.075f, dt);
}

void GunSway::Update() {
    const float dt = eng::Time::deltaTime();
    const Ironsights* sights = Sights();
    // A paused game must stop here, since Targets divides by dt.
    if (eng::Time::timeScale() <= 0.0f || dt <= 0.0f || !sights || !sights->gunObj) return;
    // This must run before Targets, which uses the swing and roll values it sets.
    SwayAmounts(dt);
    Targets(dt);
    const HorizontalBob* bob = HBob();
    const float sideBob = bob ? bob->dampOrg : 0.0f;
    eng::Transform* self = transform();
    self->SetLocalEulerAngles({targetRotation.x, targetRotation.y + gunBobYaw * sideBob,
                               localRoll + targetRotation.z - sideBob * gunBobRoll});
    // The weapon camera draws from the eye; the view pivot is where the camera kick put the eye.
    if (const eng::Transform* cam = cameraObj ? cameraObj->transform() : nullptr)
        self->SetPosition(cam->position());
}
