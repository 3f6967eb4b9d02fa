/*
 * Supplies the gangsters' combat numbers, with the missions played so far switching from weak to
 * strong values.
 */
#include "missions/NumericalCompetitiveModeManager.h"

#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "engine/scene/Random.h"

namespace {
// Missions played; a process without the mission controller has played none.
int MissionsPlayed() { return GameR::gameManager ? GameR::gameManager->ydcount : 0; }
}  // namespace

int NumericalCompetitiveModeManager::getAtk() {
    // The integer upper bound is exclusive, so 9 + 1 lets 9 be drawn.
    return MissionsPlayed() > 1 ? eng::Random::Range(2, 9 + 1) : 1;
}

float NumericalCompetitiveModeManager::getHitRate(float ai) {
    // AI level 10 gives 0.21.
    return MissionsPlayed() < 5 ? 0.1f : 0.15f + ai * 0.006f;
}

float NumericalCompetitiveModeManager::getAttackTimeInterval() { return eng::Random::Range(0.15f, 0.2f); }
