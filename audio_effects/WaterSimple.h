#pragma once
// The water surface's material: its two wave layers scroll with game time.

#include "engine/scene/Scene.h"

/// The water surface's material: its two wave layers scroll with game time.
class WaterSimple : public eng::Component {
    ENG_COMPONENT(WaterSimple);

protected:
    void Update() override;
};
