#pragma once
// Light: a directional light (the sun) or a point light (muzzle flashes, lamps) that the renderer
// lights the scene with while it is enabled on an active object.

#include <glm/vec4.hpp>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {

enum class LightType { Directional = 0, Point = 1 };

class Light : public Component {
    ENG_COMPONENT(Light);

    LightType type = LightType::Directional;  // a directional light shines along its object's forward axis
    glm::vec4 color{1.0f};
    float intensity = 1.0f;  // multiplies the colour; 0 lights nothing
    float range = 10.0f;     // metres a point light reaches

    /// Lights enabled on active objects, in the order they became so.
    static std::vector<Light*> Enabled();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
