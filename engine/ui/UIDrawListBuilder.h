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
    static UIDrawList Build();
    /// Makes Build the source of every frame's 2D drawing (RenderSystem::SetUiSource). Idempotent.
    static void Install();
};

}  // namespace eng
