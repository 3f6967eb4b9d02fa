/*
 * Turns a level number into gangster and bomb counts by plain arithmetic.
 */
#include "missions/NumericalBreakBombModeManager.h"

#include <string>

#include "engine/log/Log.h"

ENG_DESCRIBE(NumericalBreakBombModeManager) {}

int NumericalBreakBombModeManager::getGangstersCount(int level) {
    if (level < 1) {
        eng::LogError("NumericalBreakBombModeManager: level " + std::to_string(level) +
                      " is not a level (levels start at 1); counted as level 1");
        level = 1;
    }
    const int slot = level % 9;
    // Level 10 gives slot 1 and the first value, 3; level 18 gives slot 0 and the ninth, 10.
    return slot == 0 ? gCount[8] : gCount[static_cast<size_t>(slot - 1)];
}

int NumericalBreakBombModeManager::getNeedBreakBombCount(int level) { return level % 2 == 0 ? 2 : 1; }
