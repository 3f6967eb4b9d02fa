#pragma once
// LineRenderer: a strip through a list of points (bullet tracers, beams), drawn as a camera-facing
// ribbon whose width and colour run from the start values to the end values.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

class LineRenderer : public Renderer {
    ENG_COMPONENT(LineRenderer);

    // ---- Content fields ---------------------------------------------------------------------------
    std::vector<glm::vec3> positions;  // world space, or the object's local space without useWorldSpace
    float startWidth = 0.1f;           // metres
    float endWidth = 0.1f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f};
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions.size()); }
    /// Grows or shrinks the list; new points are at the origin.
    void SetPositionCount(int count);
    /// Ignored (with a log line) outside 0..positionCount - 1.
    void SetPosition(int index, const glm::vec3& position);
    glm::vec3 GetPosition(int index) const;
    /// The points in world space.
    std::vector<glm::vec3> WorldPositions() const;

    RendererKind kind() const override { return RendererKind::Line; }
    /// True with at least two points.
    bool HasGeometry() const override { return positions.size() >= 2; }

    static constexpr int kMaxPositions = 4096;
};

}  // namespace eng
