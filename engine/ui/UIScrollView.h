#pragma once
// UIScrollView: drags the content of a clipping panel (a list of rows, a grid of pages) under the
// panel's clip, which stays where it is; UIDragScrollView lets the rows' own buttons drag it.

#include <optional>

#include "engine/scene/Scene.h"
#include "engine/ui/IPressListener.h"
#include "engine/ui/UIRect.h"

namespace eng {

class UIPanel;

/// Sits on the object of a UIPanel. A drag of d pixels moves the panel (and so every widget below
/// it) by d along the allowed axes and shifts the clip offset by −d, so the clip keeps its place on
/// screen. With restrictWithinPanel the content is then kept over the clip: content smaller than
/// the clip sits at its top-left corner, larger content leaves no gap at either end. With a
/// UIButton on the same object a finger dragging the panel's background scrolls too.
class UIScrollView : public Component, public IPressListener {
    ENG_COMPONENT(UIScrollView);

    enum class Movement { Horizontal = 0, Vertical = 1, Unrestricted = 2 };

    Movement movement = Movement::Vertical;
    bool restrictWithinPanel = true;

    /// Moves the content by a finger's movement in pixels.
    void Drag(glm::vec2 deltaPixels);
    /// Puts the content's top-left corner (its left edge for horizontal lists, its top edge for
    /// vertical ones) at the clip's; what a screen does after refilling a list.
    void ResetPosition();
    /// The union of the visible widgets below the panel, in pixels; absent when there are none.
    std::optional<UIScreenRect> ContentBounds() const;
    /// The panel on this object, or null (reported once when the view starts).
    UIPanel* panel() const;

    void OnDrag(glm::vec2 deltaPixels) override;

protected:
    void Start() override;

private:
    /// Moves panel and clip offset by `pixels`, limited to the allowed axes.
    void MoveBy(glm::vec2 pixels);
    /// The shift that keeps the content over the clip (zero when it already is).
    glm::vec2 Restriction(bool alignStart) const;
};

/// On a widget inside a scroll view (a row's button): its finger's drags scroll the view.
/// `scrollView` empty: the nearest scroll view among the object's parents.
class UIDragScrollView : public Component, public IPressListener {
    ENG_COMPONENT(UIDragScrollView);

    Ref<UIScrollView> scrollView;

    void OnDrag(glm::vec2 deltaPixels) override;

protected:
    void Start() override;

private:
    UIScrollView* view() const;
};

}  // namespace eng
