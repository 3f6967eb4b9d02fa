/*
 * Places the camera after the frame's updates and hands the landing dip to Ironsights as jumpAmt.
 * LateUpdate runs its steps in a fixed order: clip rates are zeroed before they are applied, and
 * the kick eases back before the bob and clip angles are worked into the same local rotation. The
 * bob values come in from outside through bobAngles and the two dampOrigin offsets.
 */
#include "player/CameraKick.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/Ironsights.h"
#include "player/WorldRecenter.h"

ENG_DESCRIBE(CameraKick) {
    d.Field("playerObj", &CameraKick::playerObj);
    d.Field("weaponObj", &CameraKick::weaponObj);
    d.Field("gun", &CameraKick::gun);
    // The camera's own clips drive these rates.
    d.Field("CameraYawAmt", &CameraKick::CameraYawAmt);
    d.Field("CameraPitchAmt", &CameraKick::CameraPitchAmt);
    d.Field("CameraRollAmt", &CameraKick::CameraRollAmt);
    d.Field("landTime", &CameraKick::landTime);
    d.Field("landAmt", &CameraKick::landAmt);
}

void CameraKick::Start() {
    if (!playerObj) playerObj = eng::GameObject::FindWithTag("Player");
    myTransform = transform();
    mainCameraTransform = transform();
    if (eng::GameObject* player = playerObj.Get()) {
        playerObjTransform = player->transform();
        FPSWalkerComponent = player->GetComponent<FPSRigidBodyWalker>();
        IronsightsComponent = player->GetComponent<Ironsights>();
        FPSPlayerComponent = player->GetComponent<FPSPlayer>();
        WorldRecenterComponent = player->GetComponent<WorldRecenter>();
    }
    // Gives the camera its height before anything else has written the offset.
    if (FPSRigidBodyWalker* walker = FPSWalkerComponent.Get()) dampOriginY = walker->midPos;
}

void CameraKick::LateUpdate() {
    // ApplyAngles takes bobAngles off without scaling by time, so running on through a pause would
    // keep turning the camera.
    if (eng::Time::timeScale() <= 0.0f || eng::Time::deltaTime() <= 0.0f) return;
    ResetClipRates();
    PlaceOnPlayer();
    ReturnKick();
    ApplyAngles();
    LandingDip();
}

// Zeroes the rates once after a clip ends; without it the clip's last values would keep turning
// the camera.
void CameraKick::ResetClipRates() {
    const eng::Animation* anim = GetComponent<eng::Animation>();
    if (anim && anim->isPlaying()) {
        animState = false;
        return;
    }
    if (animState) return;
    CameraYawAmt = CameraPitchAmt = CameraRollAmt = 0.0f;
    animState = true;
}

void CameraKick::PlaceOnPlayer() {
    const eng::Transform* player = playerObjTransform.Get();
    if (!player) return;
    tempLerpPos = player->position() + player->right() * dampOriginX + glm::vec3(0.0f, dampOriginY, 0.0f);
    // The parent goes first, as moving it afterwards would carry the camera off its place.
    if (eng::Transform* pivot = transform()->parent()) pivot->SetPosition(tempLerpPos);
    transform()->SetPosition(tempLerpPos);
}

void CameraKick::ReturnKick() {
    // At 60 frames a second 32 takes off about 53 % of the kick each frame, 4 about 7 %.
    returnSpeed = eng::Time::timeSinceLevelLoad() < kFastReturnSeconds ? 32.0f : 4.0f;
    const float t = std::clamp(eng::Time::smoothDeltaTime() * returnSpeed, 0.0f, 1.0f);
    eng::Transform* self = transform();
    self->localRotation = glm::slerp(self->localRotation, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), t);
}

void CameraKick::ApplyAngles() {
    const float k = eng::Time::smoothDeltaTime() * kClipRateScale;
    eng::Transform* self = transform();
    const glm::vec3 e = self->localEulerAngles();
    // A pitch rate of 2 gives 2 * 75 = 150 degrees a second.
    self->SetLocalEulerAngles({e.x - bobAngles.x + CameraPitchAmt * k, e.y + CameraYawAmt * k,
                               e.z - bobAngles.z + CameraRollAmt * k});
}

void CameraKick::LandingDip() {
    const float now = eng::Time::time();
    const float dt = eng::Time::deltaTime();
    landElapsedTime = now - landStartTime;
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.Get();
    // Standing on the ground (or a short hop) arms the dip once; a real fall or a jump re-arms it.
    if (walker && walker->fallingDistance < 1.25f && !walker->jumping) {
        if (!landState) {
            landStartTime = now;
            landElapsedTime = 0.0f;
            landState = true;
        }
    } else if (landElapsedTime > landTime) {
        // Waits for the running dip to end, so a new landing cannot restart it halfway.
        landState = false;
    }
    // With 20 over 0.35 s the value falls to about -3.5 at half time and climbs back to about 0;
    // gunDown then reaches about -0.036, or -0.018 when zoomed.
    if (landElapsedTime < landTime)
        landValue += (landElapsedTime < landTime * 0.5f ? -landAmt : landAmt) * dt;
    else
        landValue = 0.0f;
    const FPSPlayer* player = FPSPlayerComponent.Get();
    gunDown = landValue / (player && player->zoomed ? 192.0f : 96.0f);
    if (Ironsights* sights = IronsightsComponent.Get()) sights->jumpAmt = gunDown;
}
