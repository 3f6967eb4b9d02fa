/*
 * Stores a line's points and hands them out in world space. SetPositionCount sizes the list, and
 * SetPosition then fills it by index without growing it.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace eng {

ENG_DESCRIBE(LineRenderer) {
    d.Base<Renderer>();
    d.Field("positions", &LineRenderer::positions);
    d.Field("startWidth", &LineRenderer::startWidth);
    d.Field("endWidth", &LineRenderer::endWidth);
    d.Field("startColor", &LineRenderer::startColor);
    d.Field("endColor", &LineRenderer::endColor);
    d.Field("useWorldSpace", &LineRenderer::useWorldSpace);
}

void LineRenderer::SetPositionCount(int count) {
    // Negative counts become 0 and large ones stop at kMaxPositions. Growing keeps existing points
    // and adds zeros; shrinking drops points from the end.
    positions.resize(static_cast<size_t>(std::clamp(count, 0, kMaxPositions)), glm::vec3(0.0f));
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index < 0 || index >= positionCount()) {
        // The line may have no object yet, so its name falls back to "?".
        LogError("LineRenderer on \"" + (gameObject() ? gameObject()->name : std::string("?")) +
                 "\": SetPosition index " + std::to_string(index) + " outside 0.." +
                 std::to_string(positionCount() - 1));
        return;
    }
    positions[static_cast<size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    // A bad index yields the origin without a log line, unlike SetPosition.
    if (index < 0 || index >= positionCount()) return glm::vec3(0.0f);
    return positions[static_cast<size_t>(index)];
}

std::vector<glm::vec3> LineRenderer::WorldPositions() const {
    // Without an object there is no transform to apply, so the points are returned as stored.
    if (useWorldSpace || !gameObject()) return positions;
    std::vector<glm::vec3> out;
    out.reserve(positions.size());
    for (const glm::vec3& p : positions) out.push_back(gameObject()->transform()->TransformPoint(p));
    return out;
}

}  // namespace eng
