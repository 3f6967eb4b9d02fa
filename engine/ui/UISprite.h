#pragma once
// UISprite: a widget that draws one sprite of an atlas (or a plain tinted rectangle), with a fill
// amount for bars and cool-down overlays. The renderer reads these fields; nothing is drawn here.

#include <string>

#include "engine/ui/UIRect.h"

namespace eng {

class UISprite : public UIRect {
    ENG_COMPONENT(UISprite);

    enum class FillDirection { Horizontal = 0, Vertical = 1, Radial360 = 2 };

    AssetPath atlas;          // atlas file (UIAtlas.h); empty: a plain rectangle of the tint
    std::string spriteName;   // sprite within the atlas
    float fillAmount = 1.0f;  // drawn part, 0..1, from the left, the bottom or clockwise from the top
    FillDirection fillDirection = FillDirection::Horizontal;

    /// The sprite's size in atlas pixels; (0, 0) when the atlas cannot be loaded (logged once per
    /// atlas) or has no sprite of that name.
    glm::vec2 spriteSize() const;
    /// Sets `size` to the sprite's size (nothing when it is unknown).
    void MakePixelPerfect();
    /// Clamps to 0..1.
    void SetFillAmount(float amount);

protected:
    void Awake() override;
};

}  // namespace eng
