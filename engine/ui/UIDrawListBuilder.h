#pragma once
// UIDrawListBuilder: turns the visible widgets into the renderer's 2D primitives, so the renderer only
// draws a list and never walks the widget tree.

#include "engine/render/UIDrawList.h"

namespace eng {

class UIDrawListBuilder {
public:
    /// The visible sprites and labels, bottom first (UIRect::VisibleInDrawOrder): a sprite with an
    /// atlas draws its atlas sprite (nothing when the atlas or the sprite is unknown; each unknown
    /// sprite is reported once, the atlas reports itself), one without draws its tint; a label with
    /// text draws its text.
    /// Items that share a texture are put next to each other wherever that changes no pixel (an item
    /// moves back only past items it cannot overlap), so they draw in one call; `groupByTexture`
    /// false keeps the plain order (for comparisons).
    static UIDrawList Build(bool groupByTexture = true);
    /// Makes Build the source of every frame's 2D drawing (RenderSystem::SetUiSource). Idempotent.
    static void Install();
};

}  // namespace eng
