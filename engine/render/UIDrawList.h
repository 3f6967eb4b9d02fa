#pragma once
// UIDrawList: the 2D drawing of one frame in screen pixels (sprites, filled sprites, text, each with an
// optional clipping rectangle), in drawing order. Plain data: the widget toolkit fills it
// (UIDrawListBuilder), any backend draws it.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

namespace eng {

/// Which part of a sprite is drawn when its fill amount is below 1.
enum class UIFillMode { Horizontal = 0, Vertical = 1, Radial360 = 2 };
enum class UITextAlignment { Left = 0, Center = 1, Right = 2 };

/// One item. Pixels count from the bottom-left corner of the screen, y up (the touch space).
struct UIDrawItem {
    enum class Kind { Sprite, Text };
    Kind kind = Kind::Sprite;
    glm::vec2 min{0.0f};  // the rectangle, pixels
    glm::vec2 size{0.0f};
    glm::vec4 color{1.0f};  // tint, alpha included (already multiplied by the widget tree's opacity)
    /// Only the part inside the clipping rectangle (pixels) is drawn.
    bool clipped = false;
    glm::vec2 clipMin{0.0f};
    glm::vec2 clipSize{0.0f};

    // ---- Sprite ------------------------------------------------------------------------------------
    /// The picture: a packaged image (asset path under the data folder) or a run-time texture; with
    /// neither, a plain rectangle of the tint.
    std::string texture;
    Texture2D runtimeTexture;
    /// The sprite's rectangle in texture pixels from the bottom-left corner; a zero size is the whole
    /// texture.
    glm::vec2 texelMin{0.0f};
    glm::vec2 texelSize{0.0f};
    UIFillMode fillMode = UIFillMode::Horizontal;
    float fillAmount = 1.0f;  // 0..1: from the left, from the bottom, or clockwise from the top

    // ---- Text --------------------------------------------------------------------------------------
    std::string text;          // UTF-8; '\n' starts a line
    std::string font;          // TrueType file under the data folder; empty: the renderer's default
    float fontPixels = 20.0f;  // height of a line
    UITextAlignment alignment = UITextAlignment::Center;  // within the rectangle; lines centred vertically
};

struct UIDrawList {
    std::vector<UIDrawItem> items;  // bottom first
};

}  // namespace eng
