/*
 * Places a grid's children by turning each one's index in a filtered, optionally sorted list into
 * a column and a row. Start, direct calls and LateUpdate all lead to the same Reposition, which
 * works from the children present at that moment.
 */
#include "engine/ui/UIGrid.h"

#include <algorithm>

namespace eng {

ENG_DESCRIBE(UIGrid) {
    d.Field("arrangement", &UIGrid::arrangement);
    d.Field("cellWidth", &UIGrid::cellWidth);
    d.Field("cellHeight", &UIGrid::cellHeight);
    d.Field("maxPerLine", &UIGrid::maxPerLine);
    d.Field("hideInactive", &UIGrid::hideInactive);
    d.Field("sorting", &UIGrid::sorting);
    d.Field("repositionNow", &UIGrid::repositionNow);
    d.Method("Reposition", &UIGrid::Reposition);
}

void UIGrid::Start() { Reposition(); }

void UIGrid::LateUpdate() {
    if (repositionNow) Reposition();
}

void UIGrid::Reposition() {
    // Cleared on every run, so a direct call also settles a pending request and LateUpdate does
    // not lay out again.
    repositionNow = false;
    std::vector<Transform*> cells;
    Transform* own = transform();
    for (size_t i = 0; i < own->childCount(); ++i) {
        Transform* child = own->GetChild(i);
        if (hideInactive && !child->gameObject()->activeSelf()) continue;
        cells.push_back(child);
    }
    // Names compare character by character, so "Row10" comes before "Row2"; equal names keep their
    // transform order.
    if (sorting == Sorting::Alphabetic)
        std::stable_sort(cells.begin(), cells.end(), [](const Transform* a, const Transform* b) {
            return a->gameObject()->name < b->gameObject()->name;
        });
    // A negative count is treated like 0, one endless line.
    const int perLine = std::max(maxPerLine, 0);
    for (size_t k = 0; k < cells.size(); ++k) {
        const int index = static_cast<int>(k);
        int along = perLine > 0 ? index % perLine : index;
        int across = perLine > 0 ? index / perLine : 0;
        // With 3 per line, index 5 gives along 2 and across 1. Horizontal puts it in column 2, row
        // 1, at (400, -200) with the default cells; Vertical swaps them, giving (200, -400).
        if (arrangement == Arrangement::Vertical) std::swap(along, across);
        glm::vec3& p = cells[k]->localPosition;
        p.x = cellWidth * static_cast<float>(along);
        p.y = -cellHeight * static_cast<float>(across);
    }
}

}  // namespace eng
