#include "engine/ui/UIPanel.h"

#include <cmath>
#include <glm/common.hpp>

namespace eng {

ENG_DESCRIBE(UIPanel) {
    d.Base<UIRect>();
    d.Field("clipping", &UIPanel::clipping);
    d.Field("clipRegion", &UIPanel::clipRegion);
    d.Field("clipOffset", &UIPanel::clipOffset);
}

UIPanel::UIPanel() {
    anchorMin = {0.0f, 0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f, 0.0f};
    size = glm::vec3(0.0f);
}

std::optional<UIScreenRect> UIPanel::OwnClip(const Frame& own) const {
    if (!clipping) return std::nullopt;
    const glm::vec2 scale = own.scale;
    const glm::vec2 pivotPx = own.rect.min + glm::vec2(pivot.x, pivot.y) * own.rect.size;
    const glm::vec2 centre =
        pivotPx + (glm::vec2(clipRegion.x, clipRegion.y) + glm::vec2(clipOffset.x, clipOffset.y)) * scale;
    // A negative size from content clips everything rather than turning the rectangle inside out.
    const glm::vec2 extent =
        glm::max(glm::vec2(clipRegion.z, clipRegion.w) * glm::abs(scale), glm::vec2(0.0f));
    // So does a clip that is not a number: nothing is drawn rather than garbage pixels.
    const bool finite = std::isfinite(centre.x) && std::isfinite(centre.y) && std::isfinite(extent.x) &&
                        std::isfinite(extent.y);
    if (!finite) return UIScreenRect{pivotPx, glm::vec2(0.0f)};
    return UIScreenRect{centre - extent * 0.5f, extent};
}

UIPanel* UIPanel::Find(const UIRect& rect) {
    for (const UIRect* r = &rect; r; r = r->parentRect())
        if (auto* panel = dynamic_cast<const UIPanel*>(r)) return const_cast<UIPanel*>(panel);
    return nullptr;
}

}  // namespace eng
