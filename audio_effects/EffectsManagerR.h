#pragma once
// The mission scene's effect spawner (wall hits, blood, zombie explosions). The spawning
// itself comes with the effects subsystem; the mission start only needs it present.

#include "engine/scene/Scene.h"

class EffectsManagerR : public eng::Component {
    ENG_COMPONENT(EffectsManagerR);

};
