#pragma once
// The weapon camera's sway: the gun lags behind fast turns, rolls with them and with the head bob,
// and writes the sideways and raise offsets the iron sights add to the gun position.

#include <glm/vec3.hpp>

#include "engine/scene/Scene.h"

class FPSRigidBodyWalker;
class Ironsights;
class HorizontalBob;

class GunSway : public eng::Component {
    ENG_COMPONENT(GunSway);

    eng::Ref<eng::GameObject> cameraObj;  // the object that turns the view
    eng::Ref<eng::GameObject> playerObj;
    eng::Ref<eng::GameObject> weaponObj;
    eng::Ref<eng::Transform> myTransform;
    float dampSpeed = 0.001f;
    float dampVelocity1 = 0.0f, dampVelocity2 = 0.0f, dampVelocity6 = 0.0f;
    glm::vec3 targetRotation{0.0f};
    glm::vec3 targetRotation2{0.0f};
    float targetRotationRoll = 0.0f;
    float zAxis1 = 0.0f, zAxis2 = 0.0f;
    float localSide = 0.0f, localRaise = 0.0f, localRoll = 0.0f;
    float swingAmt = 0.035f;
    float swingSpeed = 9.0f;
    float rollSpeed = 0.0f;
    float gunBobRoll = 10.0f;
    float gunBobYaw = 16.0f;
    float swayAmount = 1.0f;
    float rollSwayAmount = 1.0f;
    float walkBobYawAmount = 1.0f, walkBobRollAmount = 1.0f;
    float sprintBobYawAmount = 1.0f, sprintBobRollAmount = 1.0f;

protected:
    void Start() override;
    void Update() override;

private:
    FPSRigidBodyWalker* Walker() const;
    Ironsights* Sights() const;
    HorizontalBob* HBob() const;
    eng::Transform* MainCamera() const;
    void SwayAmounts(float dt);
    void Targets(float dt);
    // The player's parts, asked for every frame.
    eng::CachedComponent<FPSRigidBodyWalker> walkerCache;
    eng::CachedComponent<Ironsights> sightsCache;
};
