// Boxes and labels for the services' placeholders.

#include "engine/services/OverlayDraw.h"

#include "engine/platform/Screen.h"
#include "engine/render/UIDrawList.h"

namespace eng {

void AddOverlayBox(UIDrawList& list, const OverlayRect& rect, glm::vec4 color) {
    UIDrawItem item;
    item.kind = UIDrawItem::Kind::Sprite;
    item.min = rect.min;
    item.size = rect.size;
    item.color = color;
    list.items.push_back(std::move(item));
}

void AddOverlayLabel(UIDrawList& list, const OverlayRect& rect, const std::string& text, float pixels,
                     glm::vec4 color) {
    UIDrawItem item;
    item.kind = UIDrawItem::Kind::Text;
    item.min = rect.min;
    item.size = rect.size;
    item.color = color;
    item.text = text;
    item.fontPixels = pixels;
    list.items.push_back(std::move(item));
}

void AddOverlayButton(UIDrawList& list, const OverlayRect& rect, const std::string& label) {
    // The box is appended before its label, so the list holds the background first and the text
    // second, both with the same rectangle.
    AddOverlayBox(list, rect, glm::vec4(0.2f, 0.45f, 0.85f, 1.0f));
    AddOverlayLabel(list, rect, label, 22.0f);
}

OverlayRect OverlayScreen() {
    // The size is read from Screen on each call and not cached, so a rectangle is only current for
    // the screen size at that moment.
    return {glm::vec2(0.0f),
            glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()))};
}

OverlayRect OverlayCentered(glm::vec2 size) {
    const OverlayRect screen = OverlayScreen();
    // Half of the leftover space goes on each side: a 400x200 box on a 1000x600 screen gets min
    // (300, 200).
    return {(screen.size - size) * 0.5f, size};
}

}  // namespace eng
