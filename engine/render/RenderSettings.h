#pragma once
// RenderSettings: the scene-wide look that water volumes switch for the underwater view: distance fog
// (on/off, colour, mode, density, linear start and end) and the ambient light; and the sky gradient
// that cameras clearing to the skybox draw behind the world. SceneRenderSettings carries a scene's
// own values in its content and puts them in place when the scene loads.

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace eng {

/// How fog thickens with distance d: Linear fades from fogStartDistance to fogEndDistance,
/// Exponential as e^(-density d), ExponentialSquared as e^(-(density d)^2).
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

/// Plain values read by the renderer each frame. An engine reset restores the defaults below.
class RenderSettings {
public:
    static bool fog;                // off
    static glm::vec4 fogColor;      // (0.5, 0.5, 0.5, 1)
    static FogMode fogMode;         // ExponentialSquared
    static float fogDensity;        // 0.01, for the exponential modes
    static float fogStartDistance;  // 0 m, for Linear
    static float fogEndDistance;    // 300 m, for Linear
    static glm::vec4 ambientLight;  // (0.2, 0.2, 0.2, 1)
    /// The sky: off, a camera clearing to the skybox shows its background colour. On, the colour
    /// runs from skyHorizonColor at the horizon to skyTopColor straight up (below the horizon it
    /// stays the horizon colour).
    static bool sky;                   // off
    static glm::vec4 skyTopColor;      // (0.3, 0.5, 0.8, 1)
    static glm::vec4 skyHorizonColor;  // (0.75, 0.8, 0.85, 1)

    /// The defaults above.
    static void Reset();
};

/// A scene's look, applied to RenderSettings when its object wakes (so when the scene loads).
class SceneRenderSettings : public Component {
    ENG_COMPONENT(SceneRenderSettings);

    bool fog = false;
    glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    int fogMode = static_cast<int>(FogMode::ExponentialSquared);  // a FogMode value
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    glm::vec4 ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
    bool sky = false;
    glm::vec4 skyTopColor{0.3f, 0.5f, 0.8f, 1.0f};
    glm::vec4 skyHorizonColor{0.75f, 0.8f, 0.85f, 1.0f};

    /// Puts these values into RenderSettings; a fog mode outside the FogMode values, or a linear
    /// fog that ends before it starts, is reported and leaves the fog off.
    void Apply() const;

protected:
    void Awake() override;
};

}  // namespace eng
