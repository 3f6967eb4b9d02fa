/*
 * Turns the walker's move input into a camera height and small tilt angles. Each frame a phase
 * advances with the input and its sine gives the bob; standing still gives a slow breathing wave
 * instead. Either result is only a goal: it is damped and then handed to the CameraKick of the
 * main camera, which is looked up anew each frame.
 */
#include "player/VerticalBob.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Camera.h"
#include "player/CameraKick.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/Footsteps.h"
#include "player/ViewMath.h"

ENG_DESCRIBE(VerticalBob) {
    d.Field("playerObj", &VerticalBob::playerObj);
    d.Field("bobbingSpeed", &VerticalBob::bobbingSpeed);
    d.Field("bobbingAmount", &VerticalBob::bobbingAmount);
    d.Field("rollingAmount", &VerticalBob::rollingAmount);
    d.Field("pitchingAmount", &VerticalBob::pitchingAmount);
}

namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
}

FPSRigidBodyWalker* VerticalBob::Walker() const {
    const eng::GameObject* player = playerObj ? playerObj.Get() : gameObject();
    return player ? player->GetComponent<FPSRigidBodyWalker>() : nullptr;
}

CameraKick* VerticalBob::Kick() const {
    if (eng::Camera* cam = eng::Camera::main()) return cam->GetComponent<CameraKick>();
    return nullptr;
}

// bobbingSpeed is in radians a second at full input: at 12 a cycle, and so a footstep, takes about
// 0.52 s, at half input twice that. Taking off one turn instead of zeroing the timer keeps the
// remainder, so the step rhythm does not drift.
void VerticalBob::AdvanceTimers(const FPSRigidBodyWalker& walker, float dt, float speed) {
    timer += bobbingSpeed * speed * dt;
    if (timer > kTwoPi) {
        timer -= kTwoPi;
        // One step per bob cycle.
        if (!walker.noClimbingSfx)
            if (Footsteps* steps = walker.GetComponent<Footsteps>()) steps->FootstepSfx();
    }
    // Half the rate and free of the input speed, so at full input one roll spans two steps.
    timerRoll += bobbingSpeed * 0.5f * dt;
    if (timerRoll > kTwoPi) timerRoll = walker.grounded ? timerRoll - kTwoPi : 0.0f;
}

void VerticalBob::Update() {
    const float dt = eng::Time::deltaTime();
    const FPSRigidBodyWalker* walker = Walker();
    if (eng::Time::timeScale() <= 0.0f || dt <= 0.0f || !walker) return;
    const FPSPlayer* player = walker->GetComponent<FPSPlayer>();
    const bool axis = player && player->useAxisInput;
    midpoint = walker->midPos;
    horizontal = axis ? walker->inputXSmoothed : walker->inputX;
    vertical = axis ? walker->inputYSmoothed : walker->inputY;
    if (horizontal != 0.0f || (vertical != 0.0f && walker->grounded)) {
        // Read before the timer moves on: on the first moving frame the sine is still 0 and the
        // breathing branch below is used once more.
        waveslice = std::sin(timer);
        wavesliceRoll = std::sin(timerRoll);
        inputSpeed = std::fabs(walker->inputY) > 0.1f ? std::fabs(walker->inputY) : std::fabs(walker->inputX);
        AdvanceTimers(*walker, dt, inputSpeed);
    } else {
        timer = 0.0f;
        waveslice = 0.0f;
    }
    if (waveslice != 0.0f) {
        totalAxes = std::clamp(std::fabs(horizontal) + std::fabs(vertical), 0.0f, 1.0f);
        translateChange = waveslice * bobbingAmount * totalAxes;
        translateChangeRoll = wavesliceRoll * rollingAmount * totalAxes;
        translateChangePitch = waveslice * pitchingAmount * totalAxes;
        // The division ties the height to the frame time: a change of 0.05 adds 0.05 at 0.01 s a
        // frame, but 0.03 at 60 frames a second.
        dampTo = midpoint + translateChange / dt * 0.01f;
        tempLocalEulerAngles = {translateChangePitch, 0.0f, translateChangeRoll};
    } else {
        translateChange = translateChangeRoll = translateChangePitch = 0.0f;
        // Breathing while standing still; deeper while swimming.
        idleYBob = std::sin(eng::Time::time() * kBreathRate) *
                   (walker->swimming ? kSwimBreathAmount : kBreathAmount);
        dampTo = midpoint + idleYBob;
        tempLocalEulerAngles = glm::vec3(0.0f);
    }
    dampOrg = viewmath::SmoothDamp(dampOrg, dampTo, dampVelocity, kSmoothTime, dt);
    CameraKick* kick = Kick();
    if (!kick) return;
    kick->dampOriginY = dampOrg;
    kick->bobAngles =
        viewmath::SmoothDamp(kick->bobAngles, tempLocalEulerAngles, dampVelocity2, kSmoothTime, dt);
}
