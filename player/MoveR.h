#pragma once
// The move zone at the bottom left of the mission screen: a touch that begins there places the
// floating move stick under the finger. It answers direction queries and refreshes the crosshair.

#include <glm/vec2.hpp>

#include "engine/scene/Scene.h"

class ArmR;
class Joystick;
class PlayerR;

class MoveR : public eng::Component {
    ENG_COMPONENT(MoveR);

    // Directions of the move stick (the larger axis wins; 0.01 dead zone). The stick only: the
    // editor's w, s, a, d keys are not read.
    bool bForward() const;
    bool bBack() const;
    bool bLeft() const;
    bool bRight() const;
    /// Whether a screen point (pixels, y up) lies in the move zone.
    bool InMoveZone(float x, float y) const;
    /// The profile (PlayerRManager.player), looked up at each use: it outlives the scene, but the
    /// holder can drop it and load a new one, so a kept pointer could dangle.
    PlayerR* player() const;

    eng::Ref<Joystick> leftJoystick;
    eng::Ref<eng::GameObject> joyStickBg;  // the stick's background widget
    eng::Ref<eng::GameObject> joyStick;    // the stick's knob widget
    float xLeftJoyStick = 280.0f;  // right edge of the move zone, pixels (design 280, scaled at start)
    float yBtn = 300.0f;           // top edge of the move zone, pixels (design 300, scaled at start)
    eng::Ref<ArmR> arm;

    static constexpr float kDeadZone = 0.01f;

protected:
    void Start() override;
    void Update() override;

private:
    glm::vec2 StickPosition() const;
    void FindStickWidgets();
    void PlaceStickForNewTouches();
};
