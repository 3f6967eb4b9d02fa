#pragma once
// The weapon view model on the player: field of view (hip, sprint, aimed), the gun's local position
// with its offsets, the head-bob amounts and speeds, the sights sounds, and the reload flag.

#include "engine/audio/AudioClip.h"
#include "engine/scene/Scene.h"

class WeaponBehavior;
class FPSRigidBodyWalker;
class FPSPlayer;
class PlayerWeapons;
class HorizontalBob;
class VerticalBob;
namespace eng {
class Camera;
}

/// How the zoom command works: hold, toggle, or both.
struct zoomType {
    enum Value : int { hold = 0, toggle = 1, both = 2 };
};

class Ironsights : public eng::Component {
    ENG_COMPONENT(Ironsights);

    /// The weapon behaviour of the gun in hand, or null.
    WeaponBehavior* GunBehavior() const;

    // ---- Links ---------------------------------------------------------------------------------
    eng::Ref<eng::GameObject> playerObj;
    eng::Ref<eng::GameObject> weaponObj;  // the weapon root
    eng::Ref<eng::GameObject> CameraObj;  // the main camera's object
    eng::Ref<eng::Camera> WeapCameraObj;  // the camera that draws the weapon
    eng::Ref<eng::GameObject> gunObj;     // the weapon in hand (set by the root)
    eng::Ref<eng::Transform> gun;

    // ---- Field of view -------------------------------------------------------------------------
    float defaultFov = 60.0f;
    float sprintFov = 85.0f;
    float weaponCamFovDiff = 20.0f;
    float nextFov = 60.0f;
    float newFov = 60.0f;
    float FovSmoothSpeed = 0.15f;  // smoothing time, s
    int zoomMode = zoomType::both;
    float zoomSensitivity = 0.5f;  // not used by the view turning
    eng::AudioClipPtr sightsUpSnd;
    eng::AudioClipPtr sightsDownSnd;
    bool zoomSfxState = true;  // the next aim change plays the sights-up sound
    bool reloading = false;

    // ---- Bob sets (walk, crouch, zoom, sprint) -------------------------------------------------
    float WalkHorizontalBobAmount = 0.11f, WalkVerticalBobAmount = 0.075f, WalkBobPitchAmount = 0.0175f,
          WalkBobRollAmount = 0.01f, WalkBobSpeed = 12.0f;
    float CrouchHorizontalBobAmount = 0.11f, CrouchVerticalBobAmount = 0.075f, CrouchBobPitchAmount = 0.025f,
          CrouchBobRollAmount = 0.055f, CrouchBobSpeed = 8.0f;
    float ZoomHorizontalBobAmount = 0.016f, ZoomVerticalBobAmount = 0.0075f, ZoomBobPitchAmount = 0.001f,
          ZoomBobRollAmount = 0.008f, ZoomBobSpeed = 8.0f;
    float SprintHorizontalBobAmount = 0.135f, SprintVerticalBobAmount = 0.16f, SprintBobPitchAmount = 0.12f,
          SprintBobRollAmount = 0.075f, SprintBobSpeed = 19.0f;

    // ---- Current amounts and offsets -----------------------------------------------------------
    float GBamt = 0.075f;  // horizontal bob
    float HBamt = 0.075f;  // vertical bob
    float HPamt = 0.1f;    // pitch bob
    float HRamt = 0.125f;  // roll bob
    float horizontalGunPosAmt = -0.02f;
    float weaponUnzoomXPositionSprintAmt = 0.0f;
    float gunup = 0.015f;
    float gunRunSide = 1.0f;
    float gunRunUp = 1.0f;
    float sprintBob = 96.0f;
    float sprintBobAmtX = 96.0f;
    float sprintBobAmtY = 96.0f;
    float yDampSpeed = 0.18f;
    float nextPosX = 0.0f, nextPosY = 0.0f, newPosX = 0.0f, newPosY = 0.0f, tempGunPos = 0.0f;
    float bobDir = 1.0f;
    float bobMove = 0.0f;
    float sideMove = 0.0f;
    float switchMove = 0.0f;  // written by the weapon root
    float climbMove = 0.0f;   // written by the weapon
    float jumpmove = 0.0f;
    float jumpAmt = 0.0f;  // written by the camera kick
    float side = 0.0f;     // written by the gun sway
    float raise = 0.0f;    // written by the gun sway
    float idleX = 0.0f, idleY = 0.0f;
    float gunAnimTime = 0.0f;

protected:
    void Update() override;

private:
    struct Smooth {
        float velocity = 0.0f;
    };
    struct BobSet {
        float horizontal, vertical, pitch, roll, speed;
    };

    BobSet Walk() const {
        return {WalkHorizontalBobAmount, WalkVerticalBobAmount, WalkBobPitchAmount, WalkBobRollAmount,
                WalkBobSpeed};
    }
    BobSet Crouch() const {
        return {CrouchHorizontalBobAmount, CrouchVerticalBobAmount, CrouchBobPitchAmount, CrouchBobRollAmount,
                CrouchBobSpeed};
    }
    BobSet Zoom() const {
        return {ZoomHorizontalBobAmount, ZoomVerticalBobAmount, ZoomBobPitchAmount, ZoomBobRollAmount,
                ZoomBobSpeed};
    }
    BobSet Sprint() const {
        return {SprintHorizontalBobAmount, SprintVerticalBobAmount, SprintBobPitchAmount, SprintBobRollAmount,
                SprintBobSpeed};
    }

    FPSRigidBodyWalker* Walker() const;
    FPSPlayer* Player() const;
    PlayerWeapons* Root() const;
    HorizontalBob* HBob() const;
    VerticalBob* VBob() const;
    eng::Camera* MainCamera() const;

    bool Aimed() const;
    bool StickForwardOrBack() const;
    bool Low() const;
    bool WalkerSprints() const;
    bool AimedViewAllowed(const WeaponBehavior& w) const;
    float BobX() const;
    float BobY() const;
    void PlaySightsSound(const eng::AudioClipPtr& clip) const;

    void SmoothFovAndGun(const WeaponBehavior& w);
    void MovementState(const WeaponBehavior& w);
    void StandingState(const WeaponBehavior& w);
    void MovingState(const WeaponBehavior& w);
    void BobDirectionAndGunPosition(const WeaponBehavior& w);
    void JumpOffset(const WeaponBehavior& w);
    void AimedView(const WeaponBehavior& w);
    void HipView(const WeaponBehavior& w);
    void MoveBobTowards(const BobSet& set, float rollTargetScale = 1.0f);
    void FallBob();
    void SetBobSpeeds(float vertical, float horizontal);
    void WriteBobOutputs(bool crossed);

    bool sprintingNow = false;  // this frame's movement state is a sprint
    Smooth fovSmooth, posXSmooth, posYSmooth;
    // The player's parts, asked for every frame.
    eng::CachedComponent<FPSRigidBodyWalker> walkerCache;
    eng::CachedComponent<FPSPlayer> playerCache;
};
