/*
 * Lays out widgets by recursion: LayoutFrame asks the parent rect for its frame, up to a root or
 * the default design frame, and FrameIn turns that frame into this rect's pixels and scale.
 * Nothing is cached, so a change to a transform or anchor shows in the next query. Opacity,
 * clipping and canvas layer come from similar walks up the parents. Awake enters each rect in a
 * shared registry and gives it a number, which the list of visible rects uses as its last sort
 * key.
 */
#include "engine/ui/UIRect.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/ui/UIRoot.h"

namespace eng {

namespace {

glm::vec2 XY(const glm::vec3& v) { return {v.x, v.y}; }

/// A frame's size in its own units; an axis scaled to nothing has no units.
glm::vec2 SizeInUnits(const UIRect::Frame& frame) {
    auto axis = [](float pixels, float scale) { return scale == 0.0f ? 0.0f : pixels / scale; };
    return {axis(frame.rect.size.x, frame.scale.x), axis(frame.rect.size.y, frame.scale.y)};
}

/// Every rect that has woken and is not destroyed, in wake order.
std::vector<Ref<UIRect>>& Registry() {
    static std::vector<Ref<UIRect>> rects;
    return rects;
}

uint64_t nextOrder = 1;

}  // namespace

ENG_DESCRIBE(UIRect) {
    d.Field("anchorMin", &UIRect::anchorMin);
    d.Field("anchorMax", &UIRect::anchorMax);
    d.Field("pivot", &UIRect::pivot);
    d.Field("size", &UIRect::size);
    d.Field("depth", &UIRect::depth);
    d.Field("alpha", &UIRect::alpha);
    d.Field("color", &UIRect::color);
    d.Field("blocksTouches", &UIRect::blocksTouches);
}

// An override must call this, as UIRoot does; otherwise the rect is missing from AllRects and
// keeps order 0.
void UIRect::Awake() {
    order = nextOrder++;
    Registry().push_back(Ref<UIRect>(this));
}

void UIRect::OnDestroy() {
    auto& rects = Registry();
    // Entries whose object is already gone are dropped in the same pass.
    std::erase_if(rects, [this](const Ref<UIRect>& r) { return r.Get() == this || !r; });
}

// --- Layout ---------------------------------------------------------------------------------------

UIRect* UIRect::parentRect() const {
    // The search starts at the parent transform, so a rect never finds itself and the walks up the
    // tree end.
    const Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->GetComponentInParent<UIRect>(true) : nullptr;
}

UIRect::Frame UIRect::ParentFrame() const {
    const UIRect* parent = parentRect();
    return parent ? parent->LayoutFrame() : UIRoot::DesignFrame();
}

// The pivot picks the point between the two anchors: with anchors 0 and 1 and pivot 0.5 it is the
// parent's centre, and with equal anchors the pivot has no effect.
glm::vec2 UIRect::ReferencePoint(const Frame& parent) const {
    const glm::vec2 lo = XY(anchorMin);
    const glm::vec2 hi = XY(anchorMax);
    return parent.rect.min + (lo + (hi - lo) * XY(pivot)) * parent.rect.size;
}

// The position uses the parent's scale and the size also this rect's own, so localScale grows the
// rect about its pivot without moving it. In a 1600 x 960 frame at scale 2, a centred 100 x 100
// rect at position (10, 0) has its pivot at (820, 480), measures 200 x 200 pixels and starts at
// (720, 380).
UIRect::Frame UIRect::FrameIn(const Frame& parent) const {
    const glm::vec2 scale = parent.scale * XY(transform()->localScale);
    const glm::vec2 pivotPx = ReferencePoint(parent) + anchoredPosition() * parent.scale;
    const glm::vec2 sizePx = SizeIn(parent) * scale;
    return {{pivotPx - XY(pivot) * sizePx, sizePx}, scale};
}

glm::vec2 UIRect::anchoredPosition() const { return XY(transform()->localPosition); }

void UIRect::SetAnchoredPosition(glm::vec2 position) {
    transform()->localPosition.x = position.x;
    transform()->localPosition.y = position.y;
}

glm::vec2 UIRect::rectSize() const { return SizeIn(ParentFrame()); }

// A parent 1600 pixels wide at scale 2 is 800 units, so anchors 0 and 1 with size.x = -20 give a
// width of 780.
glm::vec2 UIRect::SizeIn(const Frame& parent) const {
    // Stretched anchors span a share of the parent, measured in the parent's units.
    return (XY(anchorMax) - XY(anchorMin)) * SizeInUnits(parent) + XY(size);
}

UIScreenRect UIRect::screenRect() const { return LayoutFrame().rect; }

glm::vec2 UIRect::pixelsPerUnit() const { return LayoutFrame().scale; }

glm::vec2 UIRect::screenPosition() const {
    const UIScreenRect r = screenRect();
    return r.min + XY(pivot) * r.size;
}

void UIRect::SetScreenPosition(glm::vec2 pixels) {
    const Frame parent = ParentFrame();
    // A parent scaled to nothing has no inverse: the rect stays where it is.
    if (parent.scale.x == 0.0f || parent.scale.y == 0.0f) return;
    // Solves the pivot formula of FrameIn for the anchored position.
    SetAnchoredPosition((pixels - ReferencePoint(parent)) / parent.scale);
}

// With size 100, pivot 0.5 and position 10 the offsets are -40 and 60; SetOffsets turns these back
// into size 100 and position 10.
glm::vec2 UIRect::offsetMin() const { return anchoredPosition() - XY(size) * XY(pivot); }

glm::vec2 UIRect::offsetMax() const { return anchoredPosition() + XY(size) * (glm::vec2(1.0f) - XY(pivot)); }

void UIRect::SetOffsets(glm::vec2 lowerLeft, glm::vec2 upperRight) {
    const glm::vec2 extent = upperRight - lowerLeft;
    size.x = extent.x;
    size.y = extent.y;
    SetAnchoredPosition(lowerLeft + extent * XY(pivot));
}

// --- Drawing and touches ----------------------------------------------------------------------------

float UIRect::finalAlpha() const {
    float a = 1.0f;
    for (const UIRect* p = this; p; p = p->parentRect()) {
        // The loop begins with this rect, so a disabled canvas hides itself as well as its
        // subtree.
        if (p->hidesSubtreeWhenDisabled() && !p->enabled) return 0.0f;
        a *= p->alpha;
    }
    return a;
}

std::optional<UIScreenRect> UIRect::clipRect() const {
    std::optional<UIScreenRect> clip;
    for (const UIRect* r = this; r; r = r->parentRect()) {
        // Each step lays out its own parent chain again, so the cost grows with the square of the
        // nesting depth.
        const std::optional<UIScreenRect> own = r->OwnClip(r->LayoutFrame());
        if (!own) continue;
        if (!clip) {
            clip = own;
            continue;
        }
        const glm::vec2 lo = glm::max(clip->min, own->min);
        // Clips that do not overlap give an empty rectangle, not a negative size: 0..100 and
        // 150..200 give lo = hi = 150.
        const glm::vec2 hi = glm::max(lo, glm::min(clip->max(), own->max()));
        clip = UIScreenRect{lo, hi - lo};
    }
    return clip;
}

glm::vec4 UIRect::finalColor() const { return {color.r, color.g, color.b, color.a * finalAlpha()}; }

bool UIRect::isVisible() const { return isActiveAndEnabled() && finalAlpha() > kMinVisibleAlpha; }

int UIRect::drawLayer() const {
    for (const UIRect* r = this; r; r = r->parentRect())
        if (const std::optional<int> order = r->canvasSortingOrder()) return *order;
    return kNoCanvasLayer;
}

namespace {
struct DrawKey {
    int layer;
    int depth;
    uint64_t order;
    // Depth counts only within one layer: depth 0 on a canvas of order 0 still draws above depth
    // 50 outside any canvas.
    bool operator<(const DrawKey& o) const {
        if (layer != o.layer) return layer < o.layer;
        if (depth != o.depth) return depth < o.depth;
        return order < o.order;
    }
};
}  // namespace

bool UIRect::DrawsBelow(const UIRect& a, const UIRect& b) {
    return DrawKey{a.drawLayer(), a.depth, a.order} < DrawKey{b.drawLayer(), b.depth, b.order};
}

std::vector<UIRect*> UIRect::AllRects() {
    std::vector<UIRect*> live;
    for (const Ref<UIRect>& r : Registry())
        if (UIRect* rect = r.Get()) live.push_back(rect);
    return live;
}

std::vector<UIRect*> UIRect::VisibleInDrawOrder() {
    // Keys computed once per rect: the layer needs a walk up the tree.
    std::vector<std::pair<DrawKey, UIRect*>> keyed;
    for (UIRect* r : AllRects())
        if (r->isVisible()) keyed.push_back({{r->drawLayer(), r->depth, r->order}, r});
    // Wake numbers differ between rects, so no two keys tie and the unstable sort gives the same
    // order each time.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<UIRect*> visible;
    visible.reserve(keyed.size());
    for (const auto& entry : keyed) visible.push_back(entry.second);
    return visible;
}

}  // namespace eng
