#pragma once
// GlSpriteBuilder: the world-space triangles of what is rebuilt every frame for one camera: particles
// as camera-facing quads that fade over their lifetime, and line renderers as camera-facing ribbons.

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace eng {

class LineRenderer;
class ParticleSystem;

struct GlSpriteVertex {
    glm::vec3 position{0.0f};  // world space
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
};

/// The camera the geometry faces, from its world-to-camera matrix.
struct GlCameraBasis {
    explicit GlCameraBasis(const glm::mat4& view);
    glm::vec3 position{0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    /// Metres in front of the camera.
    float Depth(const glm::vec3& world) const;
};

class GlSpriteBuilder {
public:
    /// Two triangles per particle, `size` metres square, its colour's alpha scaled by the share of
    /// its lifetime left; far particles first when `backToFront` (alpha blending needs the order).
    /// Returns the mean depth of the particles (metres in front of the camera).
    static float AppendParticles(const ParticleSystem& system, const GlCameraBasis& camera, bool backToFront,
                                 std::vector<GlSpriteVertex>& out);
    /// A ribbon through the line's world points, turned towards the camera, its width and colour
    /// running from the start values to the end values. Returns the mean depth of the points.
    static float AppendLine(const LineRenderer& line, const GlCameraBasis& camera,
                            std::vector<GlSpriteVertex>& out);
};

}  // namespace eng
