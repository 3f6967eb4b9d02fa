#pragma once
// An ejected shell: spins the physical shell, keeps the drawn copy smoothly in step with it, lets it
// fall away from the gun, clinks once on its first contact and removes both after a few seconds.

#include <glm/vec3.hpp>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/physics/components/CollisionListener.h"
#include "engine/scene/Scene.h"

class FPSRigidBodyWalker;
class PlayerWeapons;

class ShellEjection : public eng::Component, public eng::ICollisionListener {
    ENG_COMPONENT(ShellEjection);

    // ---- Links (set by the weapon that ejects it) ---------------------------------------------
    eng::Ref<eng::GameObject> playerObj;
    eng::Ref<eng::GameObject> gunObj;    // the weapon object
    eng::Ref<eng::Transform> lerpShell;  // the drawn shell
    std::vector<eng::AudioClipPtr> shellSounds;

    // ---- State ---------------------------------------------------------------------------------
    glm::vec3 tempPos{0.0f};  // the drawn shell's smoothed position
    glm::vec3 tempRot{0.0f};  // and angles, degrees
    eng::Ref<eng::Transform> myTransform;
    eng::Ref<eng::Transform> playerObjTransform;
    eng::Ref<eng::Transform> FPSMainTransform;
    bool parentState = true;  // still attached to the gun
    bool soundState = true;   // the clink has not played
    float rotateAmt = 0.0f;
    float shellRotateUp = 0.0f;
    float shellRotateSide = 0.0f;
    float shellRemovalTime = 0.0f;
    int shellDuration = 5;  // seconds
    float startTime = 0.0f;

    static constexpr float kDetachSeconds = 0.35f;         // attached this long on foot
    static constexpr float kPlatformDetachSeconds = 0.5f;  // and this long riding a platform
    static constexpr int kPlatformLayer = 15;
    // A shell on the ground soon stops rolling and then rests outside the physics until it goes.
    static constexpr float kLandedAngularDrag = 6.0f;  // 1/s once it has touched something
    static constexpr float kSettleSeconds = 0.75f;     // on the ground before it may rest
    static constexpr float kRestSpeed = 0.25f;         // m/s: slower than this it no longer slides
    static constexpr float kCaughtUpDistance = 1e-4f;  // m

    void OnCollisionEnter(const eng::Collision& collision) override;

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void SettleOnTheGround();
    void DestroyBoth();
    void Detach(bool fullVelocity);

    bool spun = false;      // the first physics step's torque was given
    bool landed = false;    // it has touched something
    bool resting = false;   // lying on the ground, out of the physics
    float landTime = 0.0f;  // game time of its first contact
    bool caughtUp = false;  // resting, and the drawn shell is where the physical one lies
    eng::Ref<eng::Rigidbody> body;
    eng::Ref<FPSRigidBodyWalker> walker;
    eng::Ref<PlayerWeapons> root;
};
