#pragma once
// UIGrid: lays its object's children out in cells: rows (Horizontal) or columns (Vertical) of
// `maxPerLine` cells, the first cell at the grid's origin, columns to the right and rows downwards.

#include "engine/scene/Scene.h"

namespace eng {

/// Cell k of the laid-out children (transform order, or by name when sorted) has its local position
/// set to (column × cellWidth, −row × cellHeight); z is kept. Horizontal fills a row of maxPerLine
/// cells before the next row, Vertical a column; maxPerLine 0 is one endless line. With
/// hideInactive, inactive children are skipped and take no cell. The layout runs when the grid
/// starts, on Reposition (at once, so a screen can read the positions in the same call) and in the
/// next late update after `repositionNow` is set.
class UIGrid : public Component {
    ENG_COMPONENT(UIGrid);

    enum class Arrangement { Horizontal = 0, Vertical = 1 };
    enum class Sorting { None = 0, Alphabetic = 1 };

    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    int maxPerLine = 0;
    bool hideInactive = true;
    Sorting sorting = Sorting::None;
    bool repositionNow = false;

    void Reposition();

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace eng
