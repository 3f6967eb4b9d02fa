/*
 * Draws the knife damage; Range leaves out its upper bound, hence 24 + 1.
 */
#include "missions/NumericalKnifeModeManager.h"

#include "engine/scene/Random.h"

int NumericalKnifeModeManager::getAtk() { return eng::Random::Range(10, 24 + 1); }
