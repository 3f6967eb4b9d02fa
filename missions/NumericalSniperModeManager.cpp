/*
 * Draws the sniper damage; Range leaves out its upper bound, hence 54 + 1.
 */
#include "missions/NumericalSniperModeManager.h"

#include "engine/scene/Random.h"

int NumericalSniperModeManager::getAtk() { return eng::Random::Range(45, 54 + 1); }
