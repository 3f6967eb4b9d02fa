#pragma once
// Keeps coordinates small on big maps: when the player strays beyond a distance from the origin, the
// whole scene (but the layer-14 screen images) and every particle shift back by the player's position.

#include <vector>

#include "engine/scene/Scene.h"

class WorldRecenter : public eng::Component {
    ENG_COMPONENT(WorldRecenter);

    std::vector<eng::Ref<eng::GameObject>> objects;  // the root objects moved last time
    float threshold = 700.0f;                        // m from the origin
    bool refreshTerrain = true;
    float worldRecenterTime = 0.0f;  // game time of the last shift

    static constexpr int kScreenImageLayer = 14;

protected:
    void LateUpdate() override;
};
