#include "engine/ui/UIDrawListBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <set>
#include <unordered_map>
#include <utility>

#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace eng {
namespace {

// (atlas, sprite) pairs already reported missing: a widget is drawn every frame, the line goes out once.
std::set<std::pair<std::string, std::string>>& Reported() {
    static std::set<std::pair<std::string, std::string>> reported;
    return reported;
}
const bool kResetHooked = (Engine::OnReset([] { Reported().clear(); }), true);

/// What a rect's drawing needs from the tree above it, worked out once per rect and frame: a screen
/// of nested widgets would otherwise walk the same parents again for every widget and query.
struct Resolved {
    UIRect::Frame frame;                 // UIRect::LayoutFrame
    float alpha = 1.0f;                  // UIRect::finalAlpha
    std::optional<UIScreenRect> clip;    // UIRect::clipRect
    int layer = UIRect::kNoCanvasLayer;  // UIRect::drawLayer
};

class Resolver {
public:
    explicit Resolver(size_t rects) { known.reserve(rects); }

    const Resolved& Of(const UIRect& rect) {
        if (const auto it = known.find(&rect); it != known.end()) return it->second;
        Resolved r;
        const UIRect* parent = rect.parentRect();
        const Resolved* above = parent ? &Of(*parent) : nullptr;
        r.frame = rect.FrameIn(above ? above->frame : UIRoot::DesignFrame());
        const bool hidden = rect.hidesSubtreeWhenDisabled() && !rect.enabled;
        r.alpha =
            hidden || (above && above->alpha == 0.0f) ? 0.0f : rect.alpha * (above ? above->alpha : 1.0f);
        r.clip = rect.OwnClip(r.frame);
        if (above && above->clip) {
            if (!r.clip) {
                r.clip = above->clip;
            } else {
                const glm::vec2 lo = glm::max(r.clip->min, above->clip->min);
                const glm::vec2 hi = glm::max(lo, glm::min(r.clip->max(), above->clip->max()));
                r.clip = UIScreenRect{lo, hi - lo};
            }
        }
        const std::optional<int> order = rect.canvasSortingOrder();
        r.layer = order ? *order : above ? above->layer : UIRect::kNoCanvasLayer;
        return known.emplace(&rect, r).first->second;
    }

private:
    std::unordered_map<const UIRect*, Resolved> known;
};

/// A rect wholly outside its clip rectangle (a scroll list's rows beyond the panel) leaves nothing
/// to draw: it gets no item, so long lists cost only their visible rows.
bool OutsideClip(const Resolved& at) {
    if (!at.clip) return false;
    const UIScreenRect& r = at.frame.rect;
    const UIScreenRect& c = *at.clip;
    if (!(c.size.x > 0.0f && c.size.y > 0.0f)) return false;  // an empty clip is drawn as such
    return r.max().x <= c.min.x || r.max().y <= c.min.y || r.min.x >= c.max().x || r.min.y >= c.max().y;
}

UIDrawItem ItemFor(const UIRect& rect, const Resolved& at) {
    UIDrawItem item;
    item.min = at.frame.rect.min;
    item.size = at.frame.rect.size;
    item.color = {rect.color.r, rect.color.g, rect.color.b, rect.color.a * at.alpha};
    if (const std::optional<UIScreenRect>& clip = at.clip) {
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
bool FillImage(const Image& image, const Resolved& at, UIDrawItem& item) {
    item.color = image.color;
    item.color.a *= at.alpha;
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

void FillText(const Text& text, const Resolved& at, UIDrawItem& item) {
    item.kind = UIDrawItem::Kind::Text;
    item.text = text.text;
    item.font = text.font.path;
    item.fontPixels = static_cast<float>(text.fontSize) * at.frame.scale.y;
    item.alignment = static_cast<UITextAlignment>(text.alignment);
    item.color = text.color;
    item.color.a *= at.alpha;
}

void FillLabel(const UILabel& label, const Resolved& at, UIDrawItem& item) {
    item.kind = UIDrawItem::Kind::Text;
    item.text = label.text;
    item.font = label.font.path;
    item.fontPixels = static_cast<float>(label.fontSize) * at.frame.scale.y;
    item.alignment = static_cast<UITextAlignment>(label.alignment);
}

// ---- Batching ------------------------------------------------------------------------------------

struct Box {
    glm::vec2 lo, hi;
    bool Overlaps(const Box& o) const {
        return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y;
    }
    void Add(const Box& o) {
        lo = glm::min(lo, o.lo);
        hi = glm::max(hi, o.hi);
    }
};

/// Where an item may put pixels, never less: a sprite stays in its rect, while a text's glyphs may run
/// past its rect, so a text is bounded by 1.5 line heights per character and per line around the
/// place its alignment starts from. A clip cuts either down.
Box BoundsOf(const UIDrawItem& item) {
    Box b{item.min, item.min + item.size};
    if (item.kind == UIDrawItem::Kind::Text) {
        size_t lines = 1, longest = 0, current = 0;
        for (const char c : item.text) {
            if (c == '\n') {
                ++lines;
                current = 0;
            } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
                longest = std::max(longest, ++current);
            }
        }
        const float px = std::isfinite(item.fontPixels) ? std::abs(item.fontPixels) : 1e9f;
        const float width = 1.5f * px * static_cast<float>(longest) + 2.0f * px;
        const float height = 1.5f * px * static_cast<float>(lines) + 2.0f * px;
        const glm::vec2 centre = item.min + item.size * 0.5f;
        switch (item.alignment) {
            case UITextAlignment::Left:
                b.lo.x -= px;
                b.hi.x = std::max(b.hi.x, item.min.x + width);
                break;
            case UITextAlignment::Right:
                b.lo.x = std::min(b.lo.x, b.hi.x - width);
                b.hi.x += px;
                break;
            default:
                b.lo.x = std::min(b.lo.x, centre.x - width * 0.5f);
                b.hi.x = std::max(b.hi.x, centre.x + width * 0.5f);
                break;
        }
        b.lo.y = std::min(b.lo.y, centre.y - height * 0.5f);
        b.hi.y = std::max(b.hi.y, centre.y + height * 0.5f);
    }
    if (item.clipped) {
        b.lo = glm::max(b.lo, item.clipMin);
        b.hi = glm::min(b.hi, item.clipMin + item.clipSize);
        b.hi = glm::max(b.hi, b.lo);
    }
    return b;
}

/// Items that draw from the same texture under the same clip can share one draw call.
bool SameBatch(const UIDrawItem& a, const UIDrawItem& b) {
    if (a.kind != b.kind || a.clipped != b.clipped) return false;
    if (a.clipped && (a.clipMin != b.clipMin || a.clipSize != b.clipSize)) return false;
    if (a.kind == UIDrawItem::Kind::Text)
        return a.font == b.font && std::lround(a.fontPixels) == std::lround(b.fontPixels);
    return a.texture == b.texture && a.runtimeTexture.IsValid() == b.runtimeTexture.IsValid() &&
           (!a.runtimeTexture.IsValid() || a.runtimeTexture == b.runtimeTexture);
}

/// Puts the items that share a texture next to each other where that changes no pixel: an item moves
/// back to the last group of its kind only past items it does not overlap, so whatever overlaps
/// still draws in its order. The renderer then draws each group in one call.
void GroupByTexture(std::vector<UIDrawItem>& items) {
    struct Group {
        std::vector<size_t> members;
        std::vector<Box> boxes;
        Box bounds;
    };
    std::vector<Group> groups;
    groups.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const Box box = BoundsOf(items[i]);
        Group* target = nullptr;
        for (size_t g = groups.size(); g-- > 0;) {
            Group& group = groups[g];
            if (SameBatch(items[group.members.front()], items[i])) {
                target = &group;
                break;
            }
            if (!group.bounds.Overlaps(box)) continue;
            const bool blocked = std::any_of(group.boxes.begin(), group.boxes.end(),
                                             [&](const Box& other) { return other.Overlaps(box); });
            if (blocked) break;
        }
        if (!target) {
            groups.push_back({{}, {}, box});
            target = &groups.back();
        }
        target->members.push_back(i);
        target->boxes.push_back(box);
        target->bounds.Add(box);
    }
    if (groups.size() == items.size()) return;  // nothing moves
    std::vector<UIDrawItem> ordered;
    ordered.reserve(items.size());
    for (const Group& group : groups)
        for (const size_t i : group.members) ordered.push_back(std::move(items[i]));
    items = std::move(ordered);
}

}  // namespace

UIDrawList UIDrawListBuilder::Build(bool groupByTexture) {
    const std::vector<UIRect*> rects = UIRect::AllRects();
    Resolver resolver(rects.size());
    // The order of UIRect::VisibleInDrawOrder, from the resolved values.
    struct Entry {
        int layer;
        int depth;
        uint64_t order;
        const UIRect* rect;
        const Resolved* at;
    };
    std::vector<Entry> visible;
    visible.reserve(rects.size());
    for (const UIRect* rect : rects) {
        if (!rect->isActiveAndEnabled()) continue;
        const Resolved& at = resolver.Of(*rect);
        if (at.alpha <= UIRect::kMinVisibleAlpha || OutsideClip(at)) continue;
        visible.push_back({at.layer, rect->depth, rect->wakeOrder(), rect, &at});
    }
    std::sort(visible.begin(), visible.end(), [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.order < b.order;
    });

    UIDrawList list;
    list.items.reserve(visible.size());
    for (const Entry& entry : visible) {
        const UIRect* rect = entry.rect;
        const Resolved& at = *entry.at;
        if (const auto* sprite = dynamic_cast<const UISprite*>(rect)) {
            UIDrawItem item = ItemFor(*rect, at);
            if (FillSprite(*sprite, item)) list.items.push_back(std::move(item));
        } else if (const auto* label = dynamic_cast<const UILabel*>(rect)) {
            if (label->text.empty()) continue;
            UIDrawItem item = ItemFor(*rect, at);
            FillLabel(*label, at, item);
            list.items.push_back(std::move(item));
        } else {
            // A canvas rect draws the image and the text on its object, the image below.
            const GameObject& object = *rect->gameObject();
            const auto* image = object.GetComponent<Image>();
            if (image && image->enabled) {
                UIDrawItem item = ItemFor(*rect, at);
                if (FillImage(*image, at, item)) list.items.push_back(std::move(item));
            }
            const auto* text = object.GetComponent<Text>();
            if (text && text->enabled && !text->text.empty()) {
                UIDrawItem item = ItemFor(*rect, at);
                FillText(*text, at, item);
                list.items.push_back(std::move(item));
            }
        }
    }
    if (groupByTexture) GroupByTexture(list.items);
    return list;
}

void UIDrawListBuilder::Install() {
    RenderSystem::SetUiSource([] { return Build(); });
}

}  // namespace eng
