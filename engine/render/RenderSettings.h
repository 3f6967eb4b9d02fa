#pragma once
// RenderSettings: the scene-wide look that water volumes switch for the underwater view: distance fog
// (on/off, colour, mode, density, linear start and end) and the ambient light.

#include <glm/vec4.hpp>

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

    /// The defaults above.
    static void Reset();
};

}  // namespace eng
