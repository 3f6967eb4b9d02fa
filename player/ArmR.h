#pragma once
// The four-bar crosshair. Its spread `lSize` is set by the mission start from the gloves;
// drawing and the shot spread come with the player controls.

#include "engine/scene/Scene.h"

class ArmR : public eng::Component {
    ENG_COMPONENT(ArmR);

    float lSize = 20.0f;  // spread in screen pixels
};
