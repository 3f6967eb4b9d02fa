/*
 * Watches for touches that begin in a lower-left screen zone and hands them to the Joystick. Start
 * scales the zone to the screen and finds the stick's widgets; Update then places the stick and
 * refreshes the crosshair, only during gameplay. The four direction queries read the stick's
 * current offset and keep no state of their own.
 */
#include "player/MoveR.h"

#include <cmath>

#include "core/GameR.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "player/ArmR.h"
#include "player/CameraSliderClick.h"
#include "player/Joystick.h"
#include "player/PlayerRManager.h"
#include "screens/AdjustGui.h"

ENG_DESCRIBE(MoveR) {
    d.Field("leftJoystick", &MoveR::leftJoystick);
    d.Field("joyStickBg", &MoveR::joyStickBg);
    d.Field("joyStick", &MoveR::joyStick);
    d.Field("xLeftJoyStick", &MoveR::xLeftJoyStick);
    d.Field("yBtn", &MoveR::yBtn);
}

glm::vec2 MoveR::StickPosition() const {
    const Joystick* stick = leftJoystick.Get();
    return stick ? stick->position : glm::vec2(0.0f);
}

bool MoveR::bForward() const {
    const glm::vec2 p = StickPosition();
    // A tie goes to the vertical axis: (0.5, 0.5) is forward, not right. bLeft and bRight use a
    // strict comparison, so two directions never hold at once.
    return p.y >= kDeadZone && std::fabs(p.y) >= std::fabs(p.x);
}
bool MoveR::bBack() const {
    const glm::vec2 p = StickPosition();
    return p.y <= -kDeadZone && std::fabs(p.y) >= std::fabs(p.x);
}
bool MoveR::bLeft() const {
    const glm::vec2 p = StickPosition();
    return p.x <= -kDeadZone && std::fabs(p.y) < std::fabs(p.x);
}
bool MoveR::bRight() const {
    const glm::vec2 p = StickPosition();
    return p.x >= kDeadZone && std::fabs(p.y) < std::fabs(p.x);
}

bool MoveR::InMoveZone(float x, float y) const { return x <= xLeftJoyStick && y <= yBtn; }

PlayerR* MoveR::player() const { return PlayerRManager::GetPlayer(); }

void MoveR::Start() {
    if (eng::GameObject* games = eng::GameObject::FindWithTag("Games")) arm = games->GetComponent<ArmR>();
    if (AdjustGui::xScale <= 0.0f)
        eng::LogWarning("MoveR: the layout scale is 0 (no AdjustGui has woken); the move zone has no width");
    xLeftJoyStick *= AdjustGui::xScale;
    // Scaled in place, so this must run once only. On a screen 960 pixels high the top edge goes
    // from 300 to 600.
    yBtn *= static_cast<float>(eng::Screen::height()) / 480.0f;
    FindStickWidgets();
}

/// The stick lives in the touch controls, which the mission scene may load apart from this object;
/// unset links are filled from the first stick found.
void MoveR::FindStickWidgets() {
    if (!leftJoystick)
        for (eng::GameObject* root : eng::SceneManager::RootObjects())
            if (Joystick* stick = root->GetComponentInChildren<Joystick>(true)) {
                leftJoystick = stick;
                break;
            }
    Joystick* stick = leftJoystick.Get();
    if (!stick) {
        eng::LogWarning("MoveR: no move stick (Joystick) in the scene; the move zone places nothing");
        return;
    }
    // Links already set are kept; only the empty ones are derived from the stick that was found.
    if (!joyStick) joyStick = stick->gameObject();
    if (!joyStickBg)
        if (const eng::Transform* parent = stick->transform()->parent())
            if (eng::Transform* bg = parent->Find("StickBg")) joyStickBg = bg->gameObject();
}

void MoveR::Update() {
    if (GameR::tmpgameState != GameState::GAMEPLAY) return;
    PlaceStickForNewTouches();
    if (ArmR* crosshair = arm.Get()) crosshair->UpdateArm();
}

void MoveR::PlaceStickForNewTouches() {
    // While the camera slider is held, new touches do not place the stick.
    if (CameraSliderClick::bClickCameraSlider) return;
    Joystick* stick = leftJoystick.Get();
    if (!stick) return;
    for (const eng::Touch& t : eng::Input::touches()) {
        // Only the first frame of a touch counts, so a finger that slides into the zone later
        // never claims the stick.
        if (t.phase != eng::TouchPhase::Began || !InMoveZone(t.position.x, t.position.y)) continue;
        // The finger that began in the zone is the one the stick follows.
        stick->JoystickAdjust(t);
        // The widgets are shown after JoystickAdjust has moved them, so they appear under the
        // finger and not at their old place.
        if (eng::GameObject* bg = joyStickBg.Get()) bg->SetActive(true);
        if (eng::GameObject* knob = joyStick.Get()) knob->SetActive(true);
    }
}
