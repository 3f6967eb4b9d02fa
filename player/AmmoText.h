#pragma once
// An ammunition label: "Ammo : " with the two values set on it, in the colour set on it; nothing in
// the game writes the values, so it shows what its template holds.

#include <glm/vec4.hpp>

#include "engine/scene/Scene.h"

class AmmoText : public eng::Component {
    ENG_COMPONENT(AmmoText);

    int ammoGui = 0;
    int ammoGui2 = 0;
    glm::vec4 textColor{1.0f};

protected:
    void Update() override;
};
