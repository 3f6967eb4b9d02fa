/*
 * Scrolls by moving the panel's transform and shifting its clip offset the other way, so the
 * widgets travel while the clip stays in place. Drags arrive from the view itself or from a
 * UIDragScrollView on a row, and both end in Drag. It moves first, then measures the visible
 * content against the clip and moves again by the correction.
 */
#include "engine/ui/UIScrollView.h"

#include <glm/common.hpp>

#include "engine/log/Log.h"
#include "engine/ui/UIPanel.h"

namespace eng {

ENG_DESCRIBE(UIScrollView) {
    d.Field("movement", &UIScrollView::movement);
    d.Field("restrictWithinPanel", &UIScrollView::restrictWithinPanel);
    d.Method("ResetPosition", &UIScrollView::ResetPosition);
}

ENG_DESCRIBE(UIDragScrollView) { d.Field("scrollView", &UIDragScrollView::scrollView); }

namespace {

// The panel itself does not count as below itself, so its own rectangle stays out of the content
// bounds.
bool IsBelow(const UIRect& rect, const UIPanel& panel) {
    for (const UIRect* p = rect.parentRect(); p; p = p->parentRect())
        if (p == &panel) return true;
    return false;
}

}  // namespace

UIPanel* UIScrollView::panel() const { return GetComponent<UIPanel>(); }

void UIScrollView::Start() {
    if (!panel())
        LogWarning("UIScrollView on \"" + gameObject()->name +
                   "\": no UIPanel on the object, so it cannot scroll");
}

// Visibility here ignores clipping, so rows scrolled out of the clip still count towards the
// bounds. Hidden rows do not.
std::optional<UIScreenRect> UIScrollView::ContentBounds() const {
    const UIPanel* own = panel();
    if (!own) return std::nullopt;
    std::optional<UIScreenRect> bounds;
    for (const UIRect* r : UIRect::AllRects()) {
        if (!r->isVisible() || !IsBelow(*r, *own)) continue;
        const UIScreenRect s = r->screenRect();
        if (!bounds) {
            bounds = s;
            continue;
        }
        const glm::vec2 lo = glm::min(bounds->min, s.min);
        const glm::vec2 hi = glm::max(bounds->max(), s.max());
        bounds = UIScreenRect{lo, hi - lo};
    }
    return bounds;
}

void UIScrollView::MoveBy(glm::vec2 pixels) {
    UIPanel* own = panel();
    if (!own) return;
    if (movement == Movement::Horizontal) pixels.y = 0.0f;
    if (movement == Movement::Vertical) pixels.x = 0.0f;
    const glm::vec2 ownScale = own->pixelsPerUnit();
    const glm::vec2 local(transform()->localScale.x, transform()->localScale.y);
    glm::vec2 position = own->anchoredPosition();
    glm::vec2 offset(own->clipOffset.x, own->clipOffset.y);
    for (int axis = 0; axis < 2; ++axis) {
        // A panel scaled to nothing on an axis cannot be moved along it.
        if (ownScale[axis] == 0.0f || local[axis] == 0.0f) continue;
        // The panel's scale is the parent's times localScale, so this equals pixels divided by the
        // parent's scale. With parent scale 2 and localScale 0.5, a drag of 10 pixels moves the
        // position by 5 and the clip offset by -10, and both come to 10 pixels on screen, in
        // opposite directions.
        position[axis] += pixels[axis] * local[axis] / ownScale[axis];  // in the parent's units
        offset[axis] -= pixels[axis] / ownScale[axis];                  // in the panel's own units
    }
    own->SetAnchoredPosition(position);
    own->SetClipOffset(offset);
}

glm::vec2 UIScrollView::Restriction(bool alignStart) const {
    const UIPanel* own = panel();
    const std::optional<UIScreenRect> content = ContentBounds();
    const std::optional<UIScreenRect> clip = own ? own->ScreenClip() : std::nullopt;
    // A panel that does not clip, or has no visible content, gets no correction, so its drags are
    // unlimited.
    if (!content || !clip) return glm::vec2(0.0f);
    glm::vec2 shift(0.0f);
    // x: the start is the left edge; y: the start is the top edge.
    const float startX = clip->min.x - content->min.x;
    const float startY = clip->max().y - content->max().y;
    // Content that fits is pinned to the start. Larger content moves only to close a gap: with a
    // clip of 0..100 and content at -50..80, the right edge falls 20 short, so the shift is 20.
    if (alignStart || content->size.x <= clip->size.x)
        shift.x = startX;
    else if (content->min.x > clip->min.x)
        shift.x = startX;
    else if (content->max().x < clip->max().x)
        shift.x = clip->max().x - content->max().x;
    // The same choice for y, but from the top, since y points up and lists start at their upper
    // edge.
    if (alignStart || content->size.y <= clip->size.y)
        shift.y = startY;
    else if (content->max().y < clip->max().y)
        shift.y = startY;
    else if (content->min.y > clip->min.y)
        shift.y = clip->min.y - content->min.y;
    return shift;
}

void UIScrollView::Drag(glm::vec2 deltaPixels) {
    MoveBy(deltaPixels);
    // Restriction must run after the first move because it reads the new layout. MoveBy drops any
    // part of the shift on a locked axis.
    if (restrictWithinPanel) MoveBy(Restriction(false));
}

// Aligns to the start even when larger content already covers the clip, and does so whether or not
// restrictWithinPanel is set.
void UIScrollView::ResetPosition() { MoveBy(Restriction(true)); }

void UIScrollView::OnDrag(glm::vec2 deltaPixels) { Drag(deltaPixels); }

// The assigned view wins over the one found among the parents. The lookup repeats on each drag, so
// reassigning the field or moving the row takes effect at once.
UIScrollView* UIDragScrollView::view() const {
    UIScrollView* v = scrollView.Get();
    return v ? v : gameObject()->GetComponentInParent<UIScrollView>();
}

void UIDragScrollView::Start() {
    if (!view())
        LogWarning("UIDragScrollView on \"" + gameObject()->name +
                   "\": no scroll view set or above it, so drags scroll nothing");
}

void UIDragScrollView::OnDrag(glm::vec2 deltaPixels) {
    if (UIScrollView* v = view()) v->Drag(deltaPixels);
}

}  // namespace eng
