/*
 * Works out gangsters and seconds in cycles of eight levels, after a shared check that turns a
 * level below 1 into level 1.
 */
#include "missions/NumericalHostageRescueModeManager.h"

#include <string>

#include "engine/log/Log.h"

namespace {
int CheckedLevel(int level) {
    if (level >= 1) return level;
    eng::LogError("NumericalHostageRescueModeManager: level " + std::to_string(level) +
                  " is not a level (levels start at 1); counted as level 1");
    return 1;
}
}  // namespace

int NumericalHostageRescueModeManager::getGangstersCount(int level) {
    const int slot = CheckedLevel(level) % 8;
    return slot == 0 ? 8 : slot;
}

int NumericalHostageRescueModeManager::getNeedRescueHostageCount(int level) { return level % 2 == 0 ? 2 : 1; }

int NumericalHostageRescueModeManager::getTimeLimit(int level) {
    const int checked = CheckedLevel(level);
    const int base = checked % 2 == 0 ? 60 : 30;
    // Level 11 has base 30 and slot 3, so it allows 30 + 3 * 20 = 90 seconds.
    const int slot = checked % 8;
    return base + (slot == 0 ? 160 : slot * 20);
}
