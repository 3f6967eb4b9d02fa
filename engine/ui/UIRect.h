#pragma once
// UIRect: a widget's rectangle on its canvas (anchors, pivot, size, depth, opacity, tint), laid out
// in design units and mapped to screen pixels; the base of sprites and labels, the hit area of buttons.

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <vector>

#include "engine/scene/Scene.h"

namespace eng {

/// A rectangle in screen pixels: origin at the bottom-left corner of the screen, y up (the same
/// space as touch positions).
struct UIScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    /// Edges included, so a touch on the border of two touching buttons goes to the upper one.
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
    }
};

/// Layout, as content gives it (all 2-D values are vec3 with z unused):
/// - The parent rect is the nearest UIRect among the object's parents; a UIRoot is the screen. A
///   rect with no UIRoot above it lays out on an 800 x 480 design stretched to the screen.
/// - The transform's localPosition (x, y) is the anchored position: the offset, in the parent's
///   units, from the anchor reference point to this rect's pivot. localScale (x, y) scales this rect
///   and everything under it. localPosition.z and the rotation do not affect the layout.
/// - anchorMin / anchorMax are fractions of the parent rect; when they coincide `size` is the
///   rect's size, otherwise the rect spans the anchored part of the parent plus `size`.
/// - depth orders drawing and touches: higher is on top; equal depths go by wake order (later on top).
///   Widgets under a Canvas form layers of their own above all others (DrawsBelow).
/// - Visible: the object active in the hierarchy, this component enabled and the subtree opacity
///   (`alpha` times the parents' alphas) above kMinVisibleAlpha. The tint's own alpha only fades the
///   drawing of this rect, so a tint with alpha 0 makes an invisible but touchable area.
/// Queries compute from the parent chain on each call, so they follow screen size changes at once.
class UIRect : public Component {
    ENG_COMPONENT(UIRect);

    // --- Content fields -------------------------------------------------------------------------
    glm::vec3 anchorMin{0.5f, 0.5f, 0.0f};
    glm::vec3 anchorMax{0.5f, 0.5f, 0.0f};
    glm::vec3 pivot{0.5f, 0.5f, 0.0f};     // (0, 0) bottom-left of the rect, (1, 1) top-right
    glm::vec3 size{100.0f, 100.0f, 0.0f};  // design units (the parent's units)
    int depth = 0;
    float alpha = 1.0f;                       // opacity of this rect and its subtree, 0..1
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};  // tint of this rect's own drawing
    /// A visible rect with this set takes the touches that land on it, so buttons below it get none
    /// (a full-screen dialog backdrop). Buttons always take their touches.
    bool blocksTouches = false;

    static constexpr float kMinVisibleAlpha = 0.001f;

    // --- Layout queries -------------------------------------------------------------------------
    /// The anchored position (the transform's local x, y).
    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);
    /// Size in the parent's units (before this rect's own scale).
    glm::vec2 rectSize() const;
    /// The rectangle in pixels.
    UIScreenRect screenRect() const;
    /// The pivot in pixels.
    glm::vec2 screenPosition() const;
    /// Moves the rect so that its pivot lands on `pixels` (a stick placed under a finger).
    void SetScreenPosition(glm::vec2 pixels);
    /// Pixels per unit of this rect's own space (its size and its children's positions).
    glm::vec2 pixelsPerUnit() const;
    /// The lower-left and upper-right corners relative to the anchors, in the parent's units.
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    /// Places the rect by its corners relative to the anchors (size and anchored position change).
    void SetOffsets(glm::vec2 lowerLeft, glm::vec2 upperRight);
    /// The nearest UIRect among the parents, or null.
    UIRect* parentRect() const;

    // --- Drawing and touch queries --------------------------------------------------------------
    /// `alpha` times every parent rect's `alpha`.
    float finalAlpha() const;
    /// The tint with its alpha multiplied by finalAlpha(): what a renderer draws with.
    glm::vec4 finalColor() const;
    bool isVisible() const;
    /// Where this rect may be drawn and touched: the intersection of the clip rectangles of the
    /// clipping panels above it (itself included); absent when none clips.
    std::optional<UIScreenRect> clipRect() const;
    /// Wake order, the tie-break between equal depths.
    uint64_t wakeOrder() const { return order; }
    /// True when `a` is drawn below `b`: every canvas draws over the widgets outside canvases, a
    /// canvas of a higher sorting order over one of a lower order; within one of those layers by
    /// depth, then by wake order.
    static bool DrawsBelow(const UIRect& a, const UIRect& b);
    /// The drawing layer: the sorting order of the nearest canvas above the rect (itself included),
    /// or kNoCanvasLayer.
    int drawLayer() const;
    static constexpr int kNoCanvasLayer = -(1 << 30);
    /// Every visible rect, bottom first (DrawsBelow: layer, depth, wake order); valid this frame.
    static std::vector<UIRect*> VisibleInDrawOrder();
    /// Every live rect that has woken, in wake order; valid this frame.
    static std::vector<UIRect*> AllRects();

    /// Where a rect's children are laid out: a pixel rectangle and the pixels per unit inside it.
    struct Frame {
        UIScreenRect rect;
        glm::vec2 scale{1.0f};
    };
    /// The rectangle and scale this rect gives its children.
    Frame LayoutFrame() const { return FrameIn(ParentFrame()); }
    /// The same, given the frame of the parent rect (the default design frame without one); a root
    /// ignores it. What a caller that lays out many rects at once uses to reuse the parents' frames.
    virtual Frame FrameIn(const Frame& parent) const;
    /// The clip rectangle this rect sets for itself and its subtree, given its own frame (a clipping
    /// panel's); absent for other rects.
    virtual std::optional<UIScreenRect> OwnClip(const Frame& /*own*/) const { return std::nullopt; }
    /// True for a rect whose subtree is hidden while the rect is disabled (a canvas).
    virtual bool hidesSubtreeWhenDisabled() const { return false; }
    /// The sorting order of a canvas; absent for other rects.
    virtual std::optional<int> canvasSortingOrder() const { return std::nullopt; }

protected:
    void Awake() override;
    void OnDestroy() override;

    /// The frame of the parent rect, or the default design frame when there is no parent rect.
    Frame ParentFrame() const;

private:
    /// The anchor reference point in pixels within `parent`.
    glm::vec2 ReferencePoint(const Frame& parent) const;
    /// The size in the parent's units within `parent`.
    glm::vec2 SizeIn(const Frame& parent) const;

    uint64_t order = 0;
};

}  // namespace eng
