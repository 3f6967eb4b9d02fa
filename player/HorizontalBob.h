#pragma once
// The sideways head bob of the walking player: a sine over a timer that runs with the stick, smoothed
// into the camera kick's sideways offset (the gun sway and the iron sights read it too).

#include "engine/scene/Scene.h"

class FPSRigidBodyWalker;
class FPSPlayer;
class CameraKick;

class HorizontalBob : public eng::Component {
    ENG_COMPONENT(HorizontalBob);

    eng::Ref<eng::GameObject> playerObj;
    float timer = 0.0f;          // bob phase, radians
    float bobbingSpeed = 0.0f;   // set every frame by the iron sights
    float bobbingAmount = 0.0f;  // set every frame by the iron sights
    float translateChange = 0.0f;
    float waveslice = 0.0f;
    float dampVelocity = 0.0f;
    float totalAxes = 0.0f;
    float dampOrg = 0.0f;  // the published sideways offset
    float dampTo = 0.0f;
    float horizontal = 0.0f;
    float vertical = 0.0f;
    float inputSpeed = 0.0f;

    static constexpr float kSmoothTime = 0.1f;

protected:
    void Update() override;

private:
    FPSRigidBodyWalker* Walker() const;
    CameraKick* Kick() const;
};
