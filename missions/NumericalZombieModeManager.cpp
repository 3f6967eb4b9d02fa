#include "missions/NumericalZombieModeManager.h"

int NumericalZombieModeManager::getEnemyCountUnBoss(int level) {
    // Level 20, 40 ... give (0 - 1) / 3 = 0 in truncating division, so they count like level 1.
    return (level % 20 - 1) / 3 * 3 + 4;
}
