#pragma once
// The view turned by finger drags on the right of the screen, smoothed, within pitch limits; the
// weapon's view climb adds to the pitch it publishes. On wake it places the player at the map's spawn.

#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/scene/Scene.h"

class SmoothMouseLook : public eng::Component {
    ENG_COMPONENT(SmoothMouseLook);

    /// An angle within +-360 after one turn is taken off beyond +-360, clamped to [min, max].
    static float ClampAngle(float angle, float min, float max);
    /// One turning step for touch `index` (-1: no touch, the desktop mouse).
    void TurnStep(int index);
    static void ResetStatics() { smoothMouseLook.Reset(); }

    inline static eng::Ref<SmoothMouseLook> smoothMouseLook;

    float sensitivity = 4.0f;
    float sensitivityAmt = 4.0f;                  // written by others, read by nobody
    float minimumX = -360.0f, maximumX = 360.0f;  // yaw limits, degrees
    float minimumY = -85.0f, maximumY = 85.0f;    // pitch limits, degrees
    float rotationX = 0.0f;                       // accumulated yaw, degrees
    float rotationY = 0.0f;                       // accumulated pitch, degrees
    float inputY = 0.0f;  // published pitch: rotationY + recoilY, within the pitch limits
    float smoothSpeed = 0.35f;
    float recoilX = 0.0f;  // written by others, read by nobody
    float recoilY = 0.0f;  // pitch added by the weapon's view climb
    float xSS = 0.0f;      // drag scale, 0.18 once started
    glm::quat originalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    eng::Ref<eng::Transform> myTransform;

    static constexpr float kDragScale = 0.18f;
    static constexpr float kFieldOfViewScale = 0.0167f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    float CameraFieldOfView() const;
    /// Keeps the fingers that began on the right of the move zone (only they turn the view).
    void TrackFingers();
    bool TurnsView(int fingerId) const;

    std::vector<int> viewFingers;  // finger ids that went down right of the move zone
};
