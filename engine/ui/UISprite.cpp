/*
 * Looks up a sprite's size in its atlas and keeps the fill amount within 0..1.
 */
#include "engine/ui/UISprite.h"

#include <algorithm>

#include "engine/ui/UIAtlas.h"

namespace eng {

ENG_DESCRIBE(UISprite) {
    d.Base<UIRect>();
    d.Field("atlas", &UISprite::atlas);
    d.Field("spriteName", &UISprite::spriteName);
    d.Field("fillAmount", &UISprite::fillAmount);
    d.Field("fillDirection", &UISprite::fillDirection);
}

void UISprite::Awake() {
    UIRect::Awake();
    // Puts the value from content through the same clamp as later calls: 1.5 becomes 1 on waking.
    SetFillAmount(fillAmount);
}

glm::vec2 UISprite::spriteSize() const {
    if (atlas.empty() || spriteName.empty()) return glm::vec2(0.0f);
    const UIAtlas* table = UIAtlas::Load(atlas.path);
    if (!table) return glm::vec2(0.0f);
    const auto sprite = table->Find(spriteName);
    return sprite ? sprite->size : glm::vec2(0.0f);
}

void UISprite::MakePixelPerfect() {
    const glm::vec2 s = spriteSize();
    // spriteSize reports each failure as (0, 0), so this test keeps the present size when the
    // sprite is unknown.
    if (s.x <= 0.0f || s.y <= 0.0f) return;
    size.x = s.x;
    size.y = s.y;
}

void UISprite::SetFillAmount(float amount) {
    // NaN fails every comparison: it reads as empty rather than reaching the renderer.
    fillAmount = amount >= 0.0f ? std::min(amount, 1.0f) : 0.0f;
}

}  // namespace eng
