#include "engine/ui/UIDrawListBuilder.h"

#include <set>
#include <utility>

#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace eng {
namespace {

// (atlas, sprite) pairs already reported missing: a widget is drawn every frame, the line goes out once.
std::set<std::pair<std::string, std::string>>& Reported() {
    static std::set<std::pair<std::string, std::string>> reported;
    return reported;
}
const bool kResetHooked = (Engine::OnReset([] { Reported().clear(); }), true);

UIDrawItem ItemFor(const UIRect& rect) {
    UIDrawItem item;
    const UIScreenRect r = rect.screenRect();
    item.min = r.min;
    item.size = r.size;
    item.color = rect.finalColor();
    if (const std::optional<UIScreenRect> clip = rect.clipRect()) {
        item.clipped = true;
        item.clipMin = clip->min;
        item.clipSize = clip->size;
    }
    return item;
}

/// False when the sprite names an atlas sprite that cannot be drawn.
bool FillSprite(const UISprite& sprite, UIDrawItem& item) {
    item.fillMode = static_cast<UIFillMode>(sprite.fillDirection);
    item.fillAmount = sprite.fillAmount;
    if (sprite.atlas.empty()) return true;
    const UIAtlas* atlas = UIAtlas::Load(sprite.atlas.path);
    if (!atlas) return false;  // the atlas reported itself
    const auto found = atlas->Find(sprite.spriteName);
    if (!found) {
        if (Reported().emplace(sprite.atlas.path, sprite.spriteName).second)
            LogError("UISprite on \"" + sprite.gameObject()->name + "\": atlas " + sprite.atlas.path +
                     " has no sprite \"" + sprite.spriteName + "\"");
        return false;
    }
    item.texture = atlas->texture();
    item.texelMin = found->position;
    item.texelSize = found->size;
    return true;
}

/// False when the image names an atlas sprite that cannot be drawn.
bool FillImage(const Image& image, const UIRect& rect, UIDrawItem& item) {
    item.color = image.color;
    item.color.a *= rect.finalAlpha();
    if (image.type == Image::Type::Filled) {
        item.fillMode = static_cast<UIFillMode>(image.fillMethod);
        item.fillAmount = image.fillAmount;
    }
    if (image.runtimeTexture.IsValid()) {
        item.runtimeTexture = image.runtimeTexture;
        return true;
    }
    if (!image.atlas.empty()) {
        const UIAtlas* atlas = UIAtlas::Load(image.atlas.path);
        if (!atlas) return false;
        const auto found = atlas->Find(image.sprite);
        if (!found) {
            if (Reported().emplace(image.atlas.path, image.sprite).second)
                LogError("Image on \"" + image.gameObject()->name + "\": atlas " + image.atlas.path +
                         " has no sprite \"" + image.sprite + "\"");
            return false;
        }
        item.texture = atlas->texture();
        item.texelMin = found->position;
        item.texelSize = found->size;
        return true;
    }
    item.texture = image.texture.path;
    return true;
}

void FillText(const Text& text, const UIRect& rect, UIDrawItem& item) {
    item.kind = UIDrawItem::Kind::Text;
    item.text = text.text;
    item.font = text.font.path;
    item.fontPixels = static_cast<float>(text.fontSize) * rect.pixelsPerUnit().y;
    item.alignment = static_cast<UITextAlignment>(text.alignment);
    item.color = text.color;
    item.color.a *= rect.finalAlpha();
}

void FillLabel(const UILabel& label, UIDrawItem& item) {
    item.kind = UIDrawItem::Kind::Text;
    item.text = label.text;
    item.font = label.font.path;
    item.fontPixels = static_cast<float>(label.fontSize) * label.pixelsPerUnit().y;
    item.alignment = static_cast<UITextAlignment>(label.alignment);
}

}  // namespace

UIDrawList UIDrawListBuilder::Build() {
    UIDrawList list;
    for (const UIRect* rect : UIRect::VisibleInDrawOrder()) {
        if (const auto* sprite = dynamic_cast<const UISprite*>(rect)) {
            UIDrawItem item = ItemFor(*rect);
            if (FillSprite(*sprite, item)) list.items.push_back(std::move(item));
        } else if (const auto* label = dynamic_cast<const UILabel*>(rect)) {
            if (label->text.empty()) continue;
            UIDrawItem item = ItemFor(*rect);
            FillLabel(*label, item);
            list.items.push_back(std::move(item));
        } else {
            // A canvas rect draws the image and the text on its object, the image below.
            const GameObject& object = *rect->gameObject();
            const auto* image = object.GetComponent<Image>();
            if (image && image->enabled) {
                UIDrawItem item = ItemFor(*rect);
                if (FillImage(*image, *rect, item)) list.items.push_back(std::move(item));
            }
            const auto* text = object.GetComponent<Text>();
            if (text && text->enabled && !text->text.empty()) {
                UIDrawItem item = ItemFor(*rect);
                FillText(*text, *rect, item);
                list.items.push_back(std::move(item));
            }
        }
    }
    return list;
}

void UIDrawListBuilder::Install() { RenderSystem::SetUiSource(Build); }

}  // namespace eng
