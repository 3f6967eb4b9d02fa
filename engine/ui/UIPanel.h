#pragma once
// UIPanel: a group of widgets with one opacity for the whole subtree and, optionally, a clipping
// rectangle outside which nothing of the subtree is drawn or touched (scroll lists, grids).

#include <optional>

#include "engine/ui/UIRect.h"

namespace eng {

/// A panel is a rect that draws nothing itself; by default it covers its parent exactly, so adding
/// one changes no layout. Its `alpha` multiplies every widget below it (UIRect::finalAlpha).
/// Clipping: `clipRegion` is (centre x, centre y, width, height) in the panel's own units, measured
/// from its pivot, shifted by `clipOffset`. A scroll view moves the panel and shifts the offset the
/// opposite way, so the children move while the clip stays put on screen. Nested clipping panels
/// intersect.
class UIPanel : public UIRect {
    ENG_COMPONENT(UIPanel);

    UIPanel();

    bool clipping = false;
    glm::vec4 clipRegion{0.0f, 0.0f, 100.0f, 100.0f};
    glm::vec3 clipOffset{0.0f};  // x, y in the panel's units

    /// The clip rectangle in pixels, or absent when the panel does not clip.
    std::optional<UIScreenRect> ScreenClip() const { return OwnClip(LayoutFrame()); }
    std::optional<UIScreenRect> OwnClip(const Frame& own) const override;
    /// The clip rectangle's size in the panel's units (width, height).
    glm::vec2 clipSize() const { return {clipRegion.z, clipRegion.w}; }
    void SetClipRegion(glm::vec4 centreAndSize) { clipRegion = centreAndSize; }
    void SetClipOffset(glm::vec2 offset) {
        clipOffset.x = offset.x;
        clipOffset.y = offset.y;
    }

    /// The panel nearest above `rect` (itself included), or null.
    static UIPanel* Find(const UIRect& rect);
};

}  // namespace eng
