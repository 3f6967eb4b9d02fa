/*
 * Adds finger drags or desktop mouse motion to a yaw and a pitch angle and eases the object's
 * local rotation towards them. Each frame the list of turning fingers is brought up to date first;
 * then one turning step runs for each touch, or a single one for the mouse or for no input. A step
 * also publishes the pitch with the weapon's climb added, so steps without motion are still needed
 * to carry the easing and the climb on.
 */
#include "player/SmoothMouseLook.h"

#include <algorithm>
#include <cmath>

#include "core/GameManagerR.h"
#include "core/GamePlayR.h"
#include "core/GameR.h"
#include "engine/input/Input.h"
#include "engine/physics/components/Rigidbody.h"
#include "engine/render/Camera.h"
#include "player/Joystick.h"
#include "player/MoveR.h"

ENG_DESCRIBE(SmoothMouseLook) {
    d.Field("sensitivity", &SmoothMouseLook::sensitivity);
    d.Field("minimumX", &SmoothMouseLook::minimumX);
    d.Field("maximumX", &SmoothMouseLook::maximumX);
    d.Field("minimumY", &SmoothMouseLook::minimumY);
    d.Field("maximumY", &SmoothMouseLook::maximumY);
    d.Field("smoothSpeed", &SmoothMouseLook::smoothSpeed);
    d.Field("recoilY", &SmoothMouseLook::recoilY);
}

// The remainder is taken before the limits, so with the default yaw limits the view can keep
// turning: 370 becomes 10, inside -360 to 360. With pitch limits of -85 and 85, an angle of 90 is
// simply held at 85.
float SmoothMouseLook::ClampAngle(float angle, float min, float max) {
    angle = std::fmod(angle, 360.0f);
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return std::clamp(angle, min, max);
}

void SmoothMouseLook::Awake() {
    if (GameR::gameManager) GameR::gameManager->SetPlayerPosition();
}

void SmoothMouseLook::Start() {
    smoothMouseLook = this;
    sensitivity = GameR::sensitivityValue;
    smoothSpeed = GameR::smoothSpeed;
    if (eng::Rigidbody* body = GetComponent<eng::Rigidbody>()) body->freezeRotation = true;
    myTransform = transform();
    originalRotation = transform()->localRotation;
    sensitivityAmt = sensitivity;
    xSS = kDragScale;
}

float SmoothMouseLook::CameraFieldOfView() const {
    const eng::Camera* cam = GetComponentInChildren<eng::Camera>();
    if (!cam) cam = eng::Camera::main();
    return cam ? cam->fieldOfView : 60.0f;
}

void SmoothMouseLook::TrackFingers() {
    const MoveR* move = GamePlayR::move.Get();
    const float edge = move ? move->xLeftJoyStick : 0.0f;
    for (const eng::Touch& t : eng::Input::touches()) {
        const auto at = std::find(viewFingers.begin(), viewFingers.end(), t.fingerId);
        if (t.phase == eng::TouchPhase::Began) {
            // The side counts only when the finger goes down: one that later slides left over the
            // edge keeps turning the view.
            if (at == viewFingers.end() && t.position.x >= edge) viewFingers.push_back(t.fingerId);
            if (at != viewFingers.end() && t.position.x < edge) viewFingers.erase(at);  // a reused finger id
        } else if ((t.phase == eng::TouchPhase::Ended || t.phase == eng::TouchPhase::Canceled) &&
                   at != viewFingers.end()) {
            viewFingers.erase(at);
        }
    }
}

bool SmoothMouseLook::TurnsView(int fingerId) const {
    const MoveR* move = GamePlayR::move.Get();
    const Joystick* stick = move ? move->leftJoystick.Get() : nullptr;
    if (stick && stick->touchID == fingerId) return false;  // the move stick's finger never turns the view
    return std::find(viewFingers.begin(), viewFingers.end(), fingerId) != viewFingers.end();
}

void SmoothMouseLook::Update() {
    TrackFingers();
    const int count = eng::Input::touchCount();
    // The desktop mouse turns the view while its look button is held, also while fingers are down.
    if (count == 0 || eng::Input::GetMouseButton(kLookButton)) {
        TurnStep(-1);
        return;
    }
    for (int i = 0; i < count; ++i) TurnStep(i);
}

void SmoothMouseLook::TurnStep(int index) {
    const float scale = eng::Time::timeScale();
    const float smoothDt = eng::Time::smoothDeltaTime();
    // Stopped time turns nothing, and the smoothing factor below divides by the scale.
    if (scale <= 0.0f || smoothDt <= 0.0f) return;
    float dx = 0.0f, dy = 0.0f;
    if (index >= 0 && index < eng::Input::touchCount()) {
        const eng::Touch touch = eng::Input::GetTouch(index);
        if (touch.phase == eng::TouchPhase::Moved && TurnsView(touch.fingerId)) {
            // At a field of view of 60 the last two factors give about 1, at 30 about 0.5, so a
            // zoomed view turns half as far. With sensitivity 4 and time scale 1 a 10 pixel drag
            // turns 0.18 * 4 * 1.002 * 10, about 7.2 degrees.
            const float k = xSS * scale * GameR::sensitivityValue * CameraFieldOfView() * kFieldOfViewScale;
            dx = touch.deltaPosition.x * k;
            dy = touch.deltaPosition.y * k;
        }
    } else if (eng::Input::GetMouseButton(kLookButton)) {
        // The mouse axes read a tenth of the motion; times 10 a pixel turns as far as a finger's.
        const float k =
            xSS * scale * GameR::sensitivityValue * CameraFieldOfView() * kFieldOfViewScale * 10.0f;
        dx = eng::Input::GetAxis("Mouse X") * k;
        dy = eng::Input::GetAxis("Mouse Y") * k;
    }
    rotationX = ClampAngle(rotationX + dx * scale, minimumX, maximumX);
    rotationY = ClampAngle(rotationY + dy * scale, minimumY, maximumY);
    // The weapon's climb raises the published pitch, never past the limits the view itself keeps.
    inputY = std::clamp(rotationY + recoilY, minimumY, maximumY);
    const glm::quat yaw = glm::angleAxis(glm::radians(rotationX), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::quat pitch = glm::angleAxis(glm::radians(rotationY), glm::vec3(-1.0f, 0.0f, 0.0f));
    // Built from rotationY, not inputY, so the climb reaches other code through inputY and does
    // not tilt this transform.
    const glm::quat target = originalRotation * yaw * pitch;
    // With smoothSpeed 0.35 at 60 frames a second and normal time scale, a step covers 0.35 of the
    // remaining turn; long frames stop at 1, so it cannot overshoot.
    const float t = std::clamp(smoothSpeed * smoothDt * 60.0f / scale, 0.0f, 1.0f);
    eng::Transform* self = transform();
    self->localRotation = glm::slerp(self->localRotation, target, t);
    const glm::vec3 euler = self->localEulerAngles();
    self->SetLocalEulerAngles({euler.x, euler.y, 0.0f});
}
