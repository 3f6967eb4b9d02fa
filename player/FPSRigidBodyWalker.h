#pragma once
// The player's body: a capsule rigid body steered each physics step from the move stick, with extra
// gravity, ground casts, crouch, jump, sprint and stamina, swim and climb, and falling and drowning damage.

#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/physics/components/CollisionListener.h"
#include "engine/scene/Scene.h"

class FPSPlayer;
class Footsteps;
class SmoothMouseLook;
namespace eng {
class CapsuleCollider;
class Rigidbody;
}  // namespace eng

/// How the sprint key works: hold, toggle, or both.
struct sprintType {
    enum Value : int { hold = 0, toggle = 1, both = 2 };
};

class FPSRigidBodyWalker : public eng::Component, public eng::ICollisionListener {
    ENG_COMPONENT(FPSRigidBodyWalker);

    /// Deals twice the fall height as damage to the player.
    void CalculateFallingDamage(float fallDistance);
    /// Rides layer-15 platforms and records steep contacts (every step of a contact).
    void TrackCollision(const eng::Collision& collision);
    /// Whether a capsule cast upwards from the body finds room to stand.
    bool HasHeadroom() const;

    void OnCollisionEnter(const eng::Collision& collision) override { TrackCollision(collision); }
    void OnCollisionStay(const eng::Collision& collision) override { TrackCollision(collision); }
    void OnCollisionExit(const eng::Collision& collision) override;

    // ---- Tuning (content) ------------------------------------------------------------------------
    float walkSpeed = 4.0f;
    float sprintSpeed = 9.0f;
    int sprintMode = sprintType::both;
    float sprintDelay = 0.4f;  // set each step from sprintMode: 0, 999 or 0.4
    bool limitedSprint = true;
    float staminaForSprint = 5.0f;  // seconds of sprint
    bool catchBreathSound = true;
    float jumpSpeed = 3.0f;  // rescaled at start
    float climbSpeed = 4.0f;
    bool lowerGunForClimb = true;
    float swimSpeed = 4.0f;
    float holdBreathDuration = 15.0f;
    float backwardSpeedPercentage = 0.6f;
    float crouchSpeedPercentage = 0.55f;
    float strafeSpeedPercentage = 0.8f;
    float zoomSpeedPercentage = 0.6f;
    float playerHeightMod = 0.0f;
    float crouchHeightPercentage = 0.5f;
    int gravity = 15;
    int slopeLimit = 40;  // degrees
    int maxVelocityChange = 5;
    float fallingDamageThreshold = 5.5f;
    float antiBunnyHopFactor = 0.35f;  // seconds after landing before the next jump
    int clipMask = ~0;                 // layers of the ground, ceiling and obstacle casts
    eng::AudioClipPtr landfx;

    // ---- Heights (recomputed at start) -----------------------------------------------------------
    float standingCamHeight = 0.0f;
    float crouchingCamHeight = 0.0f;
    float standingCapsuleheight = 0.0f;
    float crouchingCapsuleHeight = 0.0f;
    float crouchingHeightChange = 0.0f;
    float standingHeightChange = 0.0f;
    float capsuleCastHeight = 0.0f;
    float rayCastHeight = 0.0f;
    float midPos = 0.9f;  // camera height above the body

    // ---- Input and speed -------------------------------------------------------------------------
    float inputX = 0.0f, inputY = 0.0f;  // raw stick values
    float inputXSmoothed = 0.0f, inputYSmoothed = 0.0f;
    float InputXLerpSpeed = 0.0f, InputYLerpSpeed = 0.0f;
    float speed = 0.0f;  // current target speed
    float speedAmtX = 1.0f, speedAmtY = 1.0f;
    float crouchSpeedAmt = 1.0f;
    float zoomSpeedAmt = 1.0f;
    bool zoomSpeed = false;  // set by the iron sights while aimed
    float limitStrafeSpeed = 1.0f;
    glm::vec3 moveDirection{0.0f};
    glm::vec3 velocity{0.0f};
    float staminaForSprintAmt = 0.0f;

    // ---- Flags -----------------------------------------------------------------------------------
    bool grounded = false;
    bool rayTooSteep = false;
    bool capsuleTooSteep = false;
    bool parentState = false;  // riding a platform
    bool inWater = false;
    bool holdingBreath = false;
    bool belowWater = false;
    bool swimming = false;
    bool canWaterJump = true;
    bool drowning = false;
    bool falling = false;
    bool climbing = false;
    bool noClimbingSfx = false;
    bool jumping = false;
    bool jumpfxstate = true;
    bool jumpBtn = true;
    bool canRun = true;
    bool sprintActive = false;
    bool sprintBtnState = false;
    bool sprintStartState = false;
    bool sprintEndState = false;
    bool cancelSprint = false;
    bool sprintStopState = true;
    bool crouched = false;
    bool crouchState = false;
    /// The HUD's crouch command as this physics step began: the player clears the command at the end
    /// of its step, before the step's trigger callbacks (a ladder) run, so they read it here.
    bool crouchCommand = false;
    bool breathFxState = false;
    bool airTimeState = false;

    // ---- Times (game seconds) --------------------------------------------------------------------
    float swimStartTime = 0.0f;
    float diveStartTime = 0.0f;
    float drownStartTime = 0.0f;
    float airTime = 0.0f;
    float fallStartLevel = 0.0f;
    float fallingDistance = 0.0f;
    float jumpTimer = 0.0f;
    float landStartTime = 0.0f;
    float sprintStart = -2.0f;
    float sprintEnd = 0.0f;
    float sprintStopTime = 0.0f;
    float swimmingVerticalSpeed = 0.0f;
    float verticalSpeedAmt = 4.0f;
    glm::vec3 sweepPos{0.0f};
    glm::vec3 sweepHeight{0.0f};

    // ---- Links -----------------------------------------------------------------------------------
    eng::Ref<eng::GameObject> weaponObj;  // the weapon root
    eng::Ref<eng::GameObject> CameraObj;  // the object that turns the view (SmoothMouseLook)
    eng::Ref<eng::CapsuleCollider> capsule;
    eng::Ref<eng::Transform> myTransform;
    eng::Ref<eng::Transform> mainCamTransform;

    static constexpr int kPlatformLayer = 15;
    static constexpr float kDrownDamage = 7.0f;
    static constexpr float kDrownInterval = 1.75f;

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    eng::Rigidbody* Body() const;
    FPSPlayer* Player() const;
    Footsteps* Steps() const;
    SmoothMouseLook* Look() const;
    bool UseAxisInput() const;
    bool KeyHeld(const std::string FPSPlayer::*key) const;
    float CapsuleHeight() const;
    float CapsuleRadius() const;
    glm::vec3 CameraPosition() const;
    void PlayAtCamera(const eng::AudioClipPtr& clip, float volume) const;
    void PlayCameraLand() const;

    void ComputeHeights();
    void CrouchCommand();
    void StandUpIfRoom();
    void SetCastEnds();
    void ReadInput();
    void Airborne();
    void Grounded();
    void Landing();
    void SprintKey();
    void SprintCancel();
    void Running();
    void Speeds();
    void EndOfJump();
    void Jump();
    void Heights();
    void ClimbOrSwimVertical();
    void Breath();
    void GroundCasts();
    void Facing();
    void Movement();
    void Gravity();
    void ApplyDamageToPlayer(float damage) const;

    eng::Ref<eng::Transform> homeParent;  // where a ride on a platform ends
    float groundTop = -1e9f;              // height of the ground the last ground cast touched
};
