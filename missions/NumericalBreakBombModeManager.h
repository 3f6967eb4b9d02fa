#pragma once
// Balance formulas of the bomb-defusal and level modes: gangsters and bombs per level. A scene
// component type, though nothing here keeps instance state.

#include <array>

#include "engine/scene/Scene.h"

class NumericalBreakBombModeManager : public eng::Component {
    ENG_COMPONENT(NumericalBreakBombModeManager);

    /// Gangsters of a level: the table, repeating every nine levels (level 9, 18 ... take its ninth value).
    /// A level below 1 is logged and counts as level 1.
    static int getGangstersCount(int level);
    /// Bombs to defuse: 1 on an odd level, 2 on an even one.
    static int getNeedBreakBombCount(int level);

    /// The level table; the tenth value is never read.
    static constexpr std::array<int, 10> gCount = {3, 4, 5, 5, 6, 6, 7, 7, 10, 10};
};
