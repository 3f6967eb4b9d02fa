/*
 * Moves a two-widget touch stick and turns one finger's position into a small offset vector.
 * JoystickAdjust claims a finger and puts both widgets under it; from then on each Update runs
 * Move, which follows that finger or lets it go, and then refreshes position. Both share touchID:
 * while it is not -1, another finger cannot claim the stick.
 */
#include "player/Joystick.h"

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/ui/UIRect.h"

ENG_DESCRIBE(Joystick) {
    d.Field("bg", &Joystick::bg);
    d.Method("ResetJoystick", &Joystick::ResetJoystick);
}

eng::UIRect* Joystick::KnobRect() const { return GetComponent<eng::UIRect>(); }

eng::UIRect* Joystick::BgRect() const {
    const eng::Transform* b = bg.Get();
    return b ? b->gameObject()->GetComponent<eng::UIRect>() : nullptr;
}

glm::vec2 Joystick::KnobPixels() const {
    const eng::UIRect* r = KnobRect();
    return r ? r->screenPosition() : glm::vec2(0.0f);
}

glm::vec2 Joystick::BgPixels() const {
    const eng::UIRect* r = BgRect();
    // With no background both positions are equal, so the offset comes out as zero.
    return r ? r->screenPosition() : KnobPixels();
}

void Joystick::SetKnobPixels(const glm::vec2& p) {
    if (eng::UIRect* r = KnobRect()) r->SetScreenPosition(p);
}

void Joystick::SetBgPixels(const glm::vec2& p) {
    if (eng::UIRect* r = BgRect()) r->SetScreenPosition(p);
}

void Joystick::Start() {
    if (bg) return;
    if (const eng::Transform* parent = transform()->parent())
        if (eng::Transform* sibling = parent->Find("StickBg")) bg = sibling;
}

void Joystick::Update() {
    Move();
    position = (KnobPixels() - BgPixels()) * kOffsetScale;
}

void Joystick::JoystickAdjust(const eng::Touch& touch) {
    if (touchID != -1) return;
    if (!bg) Start();
    touchID = touch.fingerId;
    SetBgPixels(touch.position);
    SetKnobPixels(touch.position);
}

void Joystick::Move() {
    const eng::Touch* owner = nullptr;
    for (const eng::Touch& t : eng::Input::touches())
        if (t.fingerId == touchID && t.phase != eng::TouchPhase::Ended &&
            t.phase != eng::TouchPhase::Canceled)
            owner = &t;
    const glm::vec2 centre = BgPixels();
    if (!owner) {
        // The finger lifted: the stick lets go and the knob returns; the widgets stay where placed.
        touchID = -1;
        SetKnobPixels(centre);
        return;
    }
    glm::vec2 knob = owner->position;
    const glm::vec2 offset = knob - centre;
    const float distance = glm::length(offset);
    // A finger 200 pixels out is scaled by 120 / 200 = 0.6 and lands on the circle. A finger
    // exactly on the centre fails the test, so distance is never zero in the division.
    if (distance > kRadius) knob = centre + offset * (kRadius / distance);
    SetKnobPixels(knob);
}
