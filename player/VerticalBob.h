#pragma once
// The vertical head bob, with roll and pitch, of the walking player and its idle breathing; it sets
// the camera height and bob angles of the camera kick and calls a footstep on every bob cycle.

#include <glm/vec3.hpp>

#include "engine/scene/Scene.h"

class FPSRigidBodyWalker;
class CameraKick;
class Footsteps;

class VerticalBob : public eng::Component {
    ENG_COMPONENT(VerticalBob);

    eng::Ref<eng::GameObject> playerObj;
    float timer = 0.0f;
    float timerRoll = 0.0f;
    float bobbingSpeed = 0.0f;    // set every frame by the iron sights
    float bobbingAmount = 0.0f;   // set every frame by the iron sights
    float rollingAmount = 0.0f;   // set every frame by the iron sights
    float pitchingAmount = 0.0f;  // set every frame by the iron sights
    glm::vec3 tempLocalEulerAngles{0.0f};
    float midpoint = 0.0f;
    float idleYBob = 0.0f;
    float translateChange = 0.0f;
    float translateChangeRoll = 0.0f;
    float translateChangePitch = 0.0f;
    float waveslice = 0.0f;
    float wavesliceRoll = 0.0f;
    float dampVelocity = 0.0f;
    glm::vec3 dampVelocity2{0.0f};
    float totalAxes = 0.0f;
    float dampOrg = 0.0f;
    float dampTo = 0.0f;
    float horizontal = 0.0f;
    float vertical = 0.0f;
    float inputSpeed = 0.0f;

    static constexpr float kSmoothTime = 0.1f;
    static constexpr float kBreathRate = 1.25f;  // radians per second
    static constexpr float kBreathAmount = 0.015f;
    static constexpr float kSwimBreathAmount = 0.05f;

protected:
    void Update() override;

private:
    FPSRigidBodyWalker* Walker() const;
    CameraKick* Kick() const;
    void AdvanceTimers(const FPSRigidBodyWalker& walker, float dt, float speed);
};
