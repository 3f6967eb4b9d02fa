#pragma once
// Small 2D helpers for the stand-in services' placeholders and dialogs: boxes and labels appended to a
// frame's UIDrawList, and hit tests for their buttons. Pixels from the bottom-left corner, y up.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace eng {

struct UIDrawList;

struct OverlayRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y;
    }
};

void AddOverlayBox(UIDrawList& list, const OverlayRect& rect, glm::vec4 color);
void AddOverlayLabel(UIDrawList& list, const OverlayRect& rect, const std::string& text, float pixels,
                     glm::vec4 color = glm::vec4(1.0f));
/// A box with a centred label (a button).
void AddOverlayButton(UIDrawList& list, const OverlayRect& rect, const std::string& label);
/// The whole screen, and a box of `size` centred on it.
OverlayRect OverlayScreen();
OverlayRect OverlayCentered(glm::vec2 size);

}  // namespace eng
