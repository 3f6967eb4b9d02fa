#pragma once
// UILabel: a widget that shows one text in the canvas's font, tinted by the rect's colour. The
// renderer reads these fields; nothing is drawn here.

#include <string>

#include "engine/ui/UIRect.h"

namespace eng {

class UILabel : public UIRect {
    ENG_COMPONENT(UILabel);

    enum class Alignment { Left = 0, Center = 1, Right = 2 };

    std::string text;
    int fontSize = 20;  // design units (the parent's units), the height of a line
    AssetPath font;     // empty: the game's one UI font
    Alignment alignment = Alignment::Center;
};

}  // namespace eng
