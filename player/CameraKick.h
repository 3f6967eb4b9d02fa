#pragma once
// The main camera's per-frame placement: on the player with the head-bob offsets and angles, the
// recoil kick springing back, the angular rates of its own clips, and the landing dip of the gun.

#include <glm/vec3.hpp>

#include "engine/scene/Scene.h"

class FPSRigidBodyWalker;
class Ironsights;
class FPSPlayer;
class WorldRecenter;

class CameraKick : public eng::Component {
    ENG_COMPONENT(CameraKick);

    // ---- Links -----------------------------------------------------------------------------------
    eng::Ref<eng::GameObject> playerObj;
    eng::Ref<eng::GameObject> weaponObj;  // the weapon root (the HUD takes it from here)
    eng::Ref<eng::Transform> gun;         // the weapon in hand (set by the weapon root)
    eng::Ref<eng::Transform> myTransform;
    eng::Ref<eng::Transform> playerObjTransform;
    eng::Ref<eng::Transform> mainCameraTransform;
    eng::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    eng::Ref<Ironsights> IronsightsComponent;
    eng::Ref<FPSPlayer> FPSPlayerComponent;
    eng::Ref<WorldRecenter> WorldRecenterComponent;

    // ---- Driven by the camera's own clips (degrees per second / 75) --------------------------------
    float CameraYawAmt = 0.0f;
    float CameraPitchAmt = 0.0f;
    float CameraRollAmt = 0.0f;
    bool animState = false;  // the rates were reset since the last clip ended

    // ---- Bob (written by the bob components) -------------------------------------------------------
    glm::vec3 bobAngles{0.0f};
    float dampOriginX = 0.0f;  // sideways offset, m
    float dampOriginY = 0.0f;  // camera height above the player, m

    // ---- Recoil return and landing dip -------------------------------------------------------------
    float returnSpeed = 4.0f;
    bool landState = false;
    float landStartTime = 0.0f;
    float landElapsedTime = 0.0f;
    float landTime = 0.35f;  // seconds of the dip
    float landAmt = 20.0f;
    float landValue = 0.0f;
    float gunDown = 0.0f;
    glm::vec3 tempLerpPos{0.0f};

    static constexpr float kClipRateScale = 75.0f;
    static constexpr float kFastReturnSeconds = 1.0f;  // after a scene load the kick returns fast

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void ResetClipRates();
    void PlaceOnPlayer();
    void ReturnKick();
    void ApplyAngles();
    void LandingDip();
};
