#pragma once
// The move zone on the left of the screen. Touch handling comes with the player controls;
// the mission bootstrap only collects it.

#include "engine/scene/Scene.h"

class MoveR : public eng::Component {
    ENG_COMPONENT(MoveR);

};
