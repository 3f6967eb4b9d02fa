/*
 * Turns movement input into a sine offset and damps it into CameraKick's dampOriginX. Ironsights
 * supplies the speed and amount, and reads waveslice and translateChange back for the gun's own
 * bob.
 */
#include "player/HorizontalBob.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Camera.h"
#include "player/CameraKick.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/ViewMath.h"

ENG_DESCRIBE(HorizontalBob) {
    d.Field("playerObj", &HorizontalBob::playerObj);
    d.Field("bobbingSpeed", &HorizontalBob::bobbingSpeed);
    d.Field("bobbingAmount", &HorizontalBob::bobbingAmount);
}

FPSRigidBodyWalker* HorizontalBob::Walker() const {
    const eng::GameObject* player = playerObj ? playerObj.Get() : gameObject();
    return player ? player->GetComponent<FPSRigidBodyWalker>() : nullptr;
}

CameraKick* HorizontalBob::Kick() const {
    if (eng::Camera* cam = eng::Camera::main()) return cam->GetComponent<CameraKick>();
    return nullptr;
}

void HorizontalBob::Update() {
    const float dt = eng::Time::deltaTime();
    const FPSRigidBodyWalker* walker = Walker();
    if (eng::Time::timeScale() <= 0.0f || dt <= 0.0f || !walker) return;
    const FPSPlayer* player = walker->GetComponent<FPSPlayer>();
    const bool axis = player && player->useAxisInput;
    horizontal = axis ? walker->inputXSmoothed : walker->inputX;
    vertical = axis ? walker->inputYSmoothed : walker->inputY;
    // Forward input bobs only on the ground, while sideways input bobs in the air too.
    if (horizontal != 0.0f || (vertical != 0.0f && walker->grounded)) {
        // Sampled before the timer advances, so a bob that starts from rest begins at sin(0) = 0
        // without a jump.
        waveslice = std::sin(timer);
        inputSpeed = std::fabs(walker->inputY) > 0.1f ? std::fabs(walker->inputY) : std::fabs(walker->inputX);
        timer += bobbingSpeed * inputSpeed * dt;
        if (timer > 2.0f * std::numbers::pi_v<float>) timer -= 2.0f * std::numbers::pi_v<float>;
    } else {
        timer = 0.0f;
        waveslice = 0.0f;
    }
    if (waveslice != 0.0f) {
        totalAxes = std::clamp(std::fabs(horizontal) + std::fabs(vertical), 0.0f, 1.0f);
        translateChange = waveslice * bobbingAmount * totalAxes;
        // Ironsights scales bobbingAmount by 100 * dt; dividing by dt and multiplying by 0.01
        // undoes that, so at equal frame times an amount of 0.075 peaks at 0.075 at full stick.
        dampTo = translateChange / dt * 0.01f;
    } else {
        translateChange = 0.0f;
        dampTo = 0.0f;
    }
    dampOrg = viewmath::SmoothDamp(dampOrg, dampTo, dampVelocity, kSmoothTime, dt);
    if (CameraKick* kick = Kick()) kick->dampOriginX = dampOrg;
}
